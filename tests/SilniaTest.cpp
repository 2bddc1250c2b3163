#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "evaluator/Series.h"
#include "evaluator/Taylor.h"

namespace {

using taylor::Taylor;

class SilniaExactTest : public testing::TestWithParam<std::pair<int, double>> {};

// Every factorial up to 22! is a double; the literals are the exact values.
TEST_P(SilniaExactTest, Positive) {
    EXPECT_EQ(Taylor::Silnia(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Silnia, SilniaExactTest,
                         testing::ValuesIn(std::vector<std::pair<int, double>>{
                             {0, 1.0},
                             {1, 1.0},
                             {5, 120.0},
                             {12, 479001600.0},
                             {13, 6227020800.0},  // the first beyond 32 bits
                             {20, 2432902008176640000.0},
                             {21, 51090942171709440000.0},  // the first beyond 64 bits
                             {22, 1124000727777607680000.0},
                         }));

TEST(SilniaTest, Negative) {
    EXPECT_TRUE(std::isnan(Taylor::Silnia(-1)));
    EXPECT_TRUE(std::isnan(Taylor::Silnia(INT_MIN)));
}

TEST(SilniaTest, BeyondTheLargestDouble) {
    EXPECT_TRUE(std::isfinite(Taylor::Silnia(170)));
    EXPECT_EQ(Taylor::Silnia(171), HUGE_VAL);
    EXPECT_EQ(Taylor::Silnia(INT_MAX), HUGE_VAL);
}

// The evaluations take i! and 1 / i! from a table the compiler built; it
// must hold what the processor computes at run time.
TEST(SilniaTest, TableHoldsRunTimeValues) {
    for (int i = 0; i <= taylor::detail::kNajwiekszaSkonczonaSilnia; ++i) {
        const double silnia = Taylor::Silnia(i);
        EXPECT_EQ(taylor::detail::kSilnie.silnia[i], silnia) << i;
        EXPECT_EQ(taylor::detail::kSilnie.odwrotnosc[i], 1.0 / silnia) << i;
    }
}

}  // namespace
