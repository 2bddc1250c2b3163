// The floating-point <charconv> of the WebAssembly build against what
// libstdc++ gives for the same calls (these expectations pass with
// libstdc++ natively too): from_chars' grammar, ranges and untouched value
// on failure, to_chars' printf texts and shortest forms.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "tests/Bits.h"

namespace {

constexpr double kUntouched = -7.0;

struct Czytanie {
    const char* tekst;
    std::errc ec;
    int zuzyte;      // characters taken
    double wartosc;  // the value, or kUntouched on failure
};

class FromChars : public ::testing::TestWithParam<Czytanie> {};

TEST_P(FromChars, AsLibstdcxx) {
    const Czytanie& c = GetParam();
    double v = kUntouched;
    const std::from_chars_result r = std::from_chars(c.tekst, c.tekst + std::strlen(c.tekst), v);
    EXPECT_EQ(r.ec, c.ec);
    EXPECT_EQ(r.ptr - c.tekst, c.zuzyte);
    if (std::isnan(c.wartosc)) {
        EXPECT_TRUE(std::isnan(v));
    } else {
        EXPECT_EQ(bity(v), bity(c.wartosc));
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
const std::errc kOk{};
const std::errc kRange = std::errc::result_out_of_range;
const std::errc kInvalid = std::errc::invalid_argument;

INSTANTIATE_TEST_SUITE_P(
    Cases, FromChars,
    ::testing::Values(
        Czytanie{"0.1", kOk, 3, 0.1}, Czytanie{"-0", kOk, 2, -0.0}, Czytanie{"00.1", kOk, 4, 0.1},
        Czytanie{".5", kOk, 2, 0.5}, Czytanie{"5.", kOk, 2, 5.0}, Czytanie{"1e", kOk, 1, 1.0},
        Czytanie{"1e+", kOk, 1, 1.0}, Czytanie{"0x1p3", kOk, 1, 0.0},
        Czytanie{"1e-310", kOk, 6, 1e-310}, Czytanie{"4.9e-324", kOk, 8, kDenormMin},
        Czytanie{"3e-324", kOk, 6, kDenormMin}, Czytanie{"0e999999", kOk, 8, 0.0},
        Czytanie{"1.7976931348623158e308", kOk, 22, std::numeric_limits<double>::max()},
        Czytanie{"inf", kOk, 3, kInf}, Czytanie{"infx", kOk, 3, kInf},
        Czytanie{"-infinity", kOk, 9, -kInf}, Czytanie{"nan", kOk, 3, kNaN},
        Czytanie{"nanq", kOk, 3, kNaN}, Czytanie{"nan(12)", kOk, 7, kNaN},
        Czytanie{"1e400", kRange, 5, kUntouched}, Czytanie{"-1e400", kRange, 6, kUntouched},
        Czytanie{"1e-400", kRange, 6, kUntouched}, Czytanie{"2e-324", kRange, 6, kUntouched},
        Czytanie{"1.7976931348623159e308", kRange, 22, kUntouched},
        Czytanie{"1e-4000000000000000", kRange, 19, kUntouched},
        Czytanie{".", kInvalid, 0, kUntouched}, Czytanie{"", kInvalid, 0, kUntouched},
        Czytanie{"+1", kInvalid, 0, kUntouched}, Czytanie{" 1", kInvalid, 0, kUntouched},
        Czytanie{"-", kInvalid, 0, kUntouched}));

std::string general(double v, int cyfry) {
    char b[64];
    const std::to_chars_result r =
        std::to_chars(b, b + sizeof b, v, std::chars_format::general, cyfry);
    return r.ec == std::errc() ? std::string(b, r.ptr) : "error";
}

std::string shortest(double v) {
    char b[64];
    const std::to_chars_result r = std::to_chars(b, b + sizeof b, v);
    return r.ec == std::errc() ? std::string(b, r.ptr) : "error";
}

TEST(ToChars, GeneralIsPrintfsG) {
    EXPECT_EQ(general(-1.0, 6), "-1");
    EXPECT_EQ(general(0.5, 6), "0.5");
    EXPECT_EQ(general(-1.3877787807814457e-16, 6), "-1.38778e-16");
    EXPECT_EQ(general(999999.5, 6), "1e+06");
    EXPECT_EQ(general(123456.7, 6), "123457");
    EXPECT_EQ(general(0.0001, 6), "0.0001");
    EXPECT_EQ(general(0.00001, 6), "1e-05");
    EXPECT_EQ(general(std::exp(-0.5), 17), "0.60653065971263342");
    EXPECT_EQ(general(kInf, 6), "inf");
    EXPECT_EQ(general(-kInf, 17), "-inf");
    EXPECT_EQ(general(kNaN, 6), "nan");
    EXPECT_EQ(general(-0.0, 17), "-0");
}

TEST(ToChars, ShortestReadsBack) {
    EXPECT_EQ(shortest(0.1), "0.1");
    EXPECT_EQ(shortest(-0.5), "-0.5");
    EXPECT_EQ(shortest(1e20), "1e+20");
    EXPECT_EQ(shortest(123456.0), "123456");
    EXPECT_EQ(shortest(1e-4), "1e-04");
    EXPECT_EQ(shortest(1e-5), "1e-05");
    EXPECT_EQ(shortest(0.30000000000000004), "0.30000000000000004");
    EXPECT_EQ(shortest(kDenormMin), "5e-324");
    EXPECT_EQ(shortest(0.0), "0");
    EXPECT_EQ(shortest(kInf), "inf");
}

TEST(ToChars, TooSmallABuffer) {
    char b[4];
    const std::to_chars_result r =
        std::to_chars(b, b + sizeof b, 0.123456, std::chars_format::general, 6);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, b + sizeof b);
}

}  // namespace
