#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "evaluator/Taylor.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PowCase {
    double b;
    int k;
    double expected;  // exact in float and in double
};

void PrintTo(const PowCase& c, std::ostream* os) { *os << "pow(" << c.b << ", " << c.k << ")"; }

class PowExactTest : public testing::TestWithParam<PowCase> {};

// Small cases whose every product is exact, so both overloads must agree
// with the true power.
TEST_P(PowExactTest, BothOverloads) {
    const PowCase& c = GetParam();
    EXPECT_EQ(taylor::pow(c.b, c.k), c.expected);
    EXPECT_EQ(taylor::pow(static_cast<float>(c.b), c.k), static_cast<float>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Pow, PowExactTest,
                         testing::ValuesIn(std::vector<PowCase>{
                             {2.0, 3, 8.0},
                             {2.0, -2, 0.25},
                             {-2.0, 3, -8.0},
                             {-2.0, -1, -0.5},
                             {0.5, -1, 2.0},
                             {3.0, 1, 3.0},
                             {0.0, 3, 0.0},
                             {1.0, INT_MAX, 1.0},
                             {-1.0, INT_MAX, -1.0},
                             {-1.0, INT_MIN, 1.0},
                             {2.0, INT_MIN, 0.0},
                             {2.0, INT_MAX, kInf},
                         }));

TEST(PowTest, ZeroExponentIsAlwaysOne) {
    for (const double b : {0.0, -0.0, 2.5, -7.0, kInf, kNaN}) {
        EXPECT_EQ(taylor::pow(b, 0), 1.0) << b;
        EXPECT_EQ(taylor::pow(static_cast<float>(b), 0), 1.0f) << b;
    }
}

TEST(PowTest, FirstPowerIsTheBase) {
    EXPECT_EQ(taylor::pow(0.1, 1), 0.1);
    EXPECT_EQ(taylor::pow(0.1f, 1), 0.1f);
}

TEST(PowTest, MinusOneIsTheReciprocal) {
    EXPECT_EQ(taylor::pow(3.0, -1), 1.0 / 3.0);
    EXPECT_EQ(taylor::pow(3.0f, -1), 1.0f / 3.0f);
    EXPECT_EQ(taylor::pow(0.0, -1), kInf);
}

TEST(PowTest, SquaresBeforeMultiplying) {
    // 1.1^4 as (1.1 * 1.1)^2; multiplying by 1.1 three times ends one ulp
    // higher, at 0x1.76cf41f212d7ap+0.
    EXPECT_EQ(taylor::pow(1.1, 4), 0x1.76cf41f212d79p+0);
}

TEST(PowTest, FloatRoundsEveryProduct) {
    // 1.1f^5 with each product rounded to float; the same products kept in
    // double and rounded once at the end give 0x1.9c4a66p+0f.
    EXPECT_EQ(taylor::pow(1.1f, 5), 0x1.9c4a64p+0f);
}

}  // namespace
