// The explorer's <charconv> wrapper (explore/Znaki.h): its own conversions,
// which a library without the floating-point ones gets, and the ones it
// chooses, against libstdc++'s results for the texts the explorer gives
// them (the syntax already checked: digits, a point and an exponent).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "explore/Znaki.h"
#include "tests/Bits.h"

namespace {

namespace znaki = taylor::znaki;

// No row of the table reads as -7, so finding it after a call shows that a failed conversion
// stored nothing in its output.
constexpr double kUntouched = -7.0;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
const std::errc kOk{};
const std::errc kRange = std::errc::result_out_of_range;

// One text with everything a reading must report. The characters taken count on failure too:
// "1e400" is out of range, yet all 5 are consumed.
struct Czytanie {
    const char* tekst;
    std::errc ec;
    int zuzyte;      // characters taken
    double wartosc;  // the value, or kUntouched on failure
};

class FromChars : public ::testing::TestWithParam<Czytanie> {};

TEST_P(FromChars, OwnAndChosenAsLibstdcxx) {
    const Czytanie& c = GetParam();
    using Czytaj = std::from_chars_result (*)(const char*, const char*, double&);
    // The casts pick the overload that matches the pointer type, so both readers go through the
    // same checks.
    for (const Czytaj czytaj : {static_cast<Czytaj>(znaki::wlasne::zeZnakow),
                                static_cast<Czytaj>(znaki::zeZnakow)}) {
        // Set afresh for each reader, or a value left by the first could hide that the second
        // stored nothing.
        double v = kUntouched;
        const std::from_chars_result r = czytaj(c.tekst, c.tekst + std::strlen(c.tekst), v);
        EXPECT_EQ(r.ec, c.ec);
        EXPECT_EQ(r.ptr - c.tekst, c.zuzyte);
        // Bits rather than values, since == takes 0.0 and -0.0 as equal.
        EXPECT_EQ(bity(v), bity(c.wartosc));
    }
}

// An exponent without digits is given back, so "1e+" takes 1 character. At the low end the border
// is half of the least subnormal, about 2.47e-324: 3e-324 rounds up to it, 2e-324 is out of range.
// At the top, ...158e308 still rounds to the largest double and ...159e308 lies past the halfway
// point. The last exponent does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromChars,
    ::testing::Values(
        Czytanie{"0.1", kOk, 3, 0.1}, Czytanie{"00.1", kOk, 4, 0.1}, Czytanie{".5", kOk, 2, 0.5},
        Czytanie{"5.", kOk, 2, 5.0}, Czytanie{"1e", kOk, 1, 1.0}, Czytanie{"1e+", kOk, 1, 1.0},
        Czytanie{"1e-310", kOk, 6, 1e-310}, Czytanie{"4.9e-324", kOk, 8, kDenormMin},
        Czytanie{"3e-324", kOk, 6, kDenormMin}, Czytanie{"0e999999", kOk, 8, 0.0},
        Czytanie{"1.7976931348623158e308", kOk, 22, std::numeric_limits<double>::max()},
        Czytanie{"1e400", kRange, 5, kUntouched}, Czytanie{"1e-400", kRange, 6, kUntouched},
        Czytanie{"2e-324", kRange, 6, kUntouched},
        Czytanie{"1.7976931348623159e308", kRange, 22, kUntouched},
        Czytanie{"1e-4000000000000000", kRange, 19, kUntouched}));

using Ogolnie = std::to_chars_result (*)(char*, char*, double, int);
using Najkrocej = std::to_chars_result (*)(char*, char*, double);

// The text, or "error".
std::string tekst(char* b, const std::to_chars_result& r) {
    // The end pointer bounds the text, as to_chars writes no terminating zero.
    return r.ec == std::errc() ? std::string(b, r.ptr) : "error";
}

// The notation depends on the exponent after rounding: 999999.5 becomes 1000000 at six digits,
// whose exponent 6 reaches the precision, hence "1e+06". Exponent -4 is still fixed, -5 is not.
TEST(ToChars, GeneralIsPrintfsG) {
    const struct {
        double v;
        int cyfry;
        const char* tekst;
    } tabela[] = {
        {-1.0, 6, "-1"},
        {0.5, 6, "0.5"},
        {-1.3877787807814457e-16, 6, "-1.38778e-16"},
        {999999.5, 6, "1e+06"},
        {123456.7, 6, "123457"},
        {0.0001, 6, "0.0001"},
        {0.00001, 6, "1e-05"},
        {std::exp(-0.5), 17, "0.60653065971263342"},
        {kInf, 6, "inf"},
        {-kInf, 17, "-inf"},
        {kNaN, 6, "nan"},
        {-0.0, 17, "-0"},
        {-2.2250738585072014e-308, 17, "-2.2250738585072014e-308"},
    };
    for (const Ogolnie zapisz : {static_cast<Ogolnie>(znaki::wlasne::doZnakow),
                                 static_cast<Ogolnie>(znaki::doZnakow)}) {
        for (const auto& t : tabela) {
            char b[64];
            EXPECT_EQ(tekst(b, zapisz(b, b + sizeof b, t.v, t.cyfry)), t.tekst);
        }
        // "0.123456" needs 8 characters and has 4: the error must come with the end of the buffer
        // as its pointer.
        char krotki[4];
        const std::to_chars_result r = zapisz(krotki, krotki + sizeof krotki, 0.123456, 6);
        EXPECT_EQ(r.ec, std::errc::value_too_large);
        EXPECT_EQ(r.ptr, krotki + sizeof krotki);
    }
}

// The shorter notation wins: "1e-04" has 5 characters against 6 for "0.0001", while "0.001" and
// "1e-03" both have 5.
TEST(ToChars, ShortestReadsBack) {
    const struct {
        double v;
        const char* tekst;
    } tabela[] = {
        {0.1, "0.1"},       {-0.5, "-0.5"},   {1e20, "1e+20"},     {123456.0, "123456"},
        {1e-4, "1e-04"},    {1e-5, "1e-05"},  {0.30000000000000004, "0.30000000000000004"},
        {kDenormMin, "5e-324"}, {0.0, "0"},   {kInf, "inf"},       {1e16, "1e+16"},
        {9007199254740992.0, "9007199254740992"}, {123.456, "123.456"},
        {0.001, "0.001"}, {100000.0, "1e+05"},  // a tie goes to the plain notation
    };
    for (const Najkrocej zapisz : {static_cast<Najkrocej>(znaki::wlasne::doZnakow),
                                   static_cast<Najkrocej>(znaki::doZnakow)}) {
        for (const auto& t : tabela) {
            char b[64];
            EXPECT_EQ(tekst(b, zapisz(b, b + sizeof b, t.v)), t.tekst) << t.tekst;
        }
    }
}

}  // namespace
