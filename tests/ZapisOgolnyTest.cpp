// The explorer's %g formatter against printf's %g: a table of hard cases,
// every binary exponent, the powers of ten, and a seeded random sweep.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "explore/ZapisOgolny.h"

namespace {

using taylor::explore::kMiejsceNaZapisOgolny;

double zBitow(std::uint64_t b) {
    double v = 0.0;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// The formatter's text, written into a buffer of exactly the room it asks
// for, so that a longer text overruns it (the sanitizers see that).
std::string zapis(double v) {
    std::vector<char> bufor(kMiejsceNaZapisOgolny);
    char* koniec = taylor::explore::zapiszOgolnie(bufor.data(), v);
    return std::string(bufor.data(), koniec);
}

std::string printfG(double v) {
    char bufor[64];
    const int n = std::snprintf(bufor, sizeof bufor, "%g", v);
    return std::string(bufor, static_cast<std::size_t>(n));
}

// The value with all its bits, for a message.
std::string opis(double v) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.17g (%a)", v, v);
    return bufor;
}

struct TrudnyPrzypadek {
    double v;
    const char* tekst;
};

// The texts are Python's '%g' % v, which rounds the exact binary value.
const TrudnyPrzypadek kTrudne[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-1.0, "-1"},
    {0.5, "0.5"},
    {2.675, "2.675"},
    {0.30000000000000004, "0.3"},
    {-1.3877787807814457e-16, "-1.38778e-16"},
    // Exact ties in the sixth digit go to the even neighbour.
    {1.015625, "1.01562"},
    {-1.015625, "-1.01562"},
    {1.046875, "1.04688"},
    {123456.5, "123456"},
    {123457.5, "123458"},
    {100000.5, "100000"},
    {100001.5, "100002"},
    {999998.5, "999998"},
    {1234565.0, "1.23456e+06"},
    {1234575.0, "1.23458e+06"},
    {12345650000.0, "1.23456e+10"},
    {1.000005e18, "1e+18"},
    {1.000015e18, "1.00002e+18"},
    {0.001953125, "0.00195312"},
    {0.005859375, "0.00585938"},
    // Near a tie but not on it: the digits after the seventh decide.
    {123.4565, "123.457"},
    {0.1234565, "0.123456"},
    {99999.95, "99999.9"},
    // Carries through all six digits, into the next decade or notation.
    {9.999995, "10"},
    {-9.999995, "-10"},
    {9.9999949, "9.99999"},
    {9.9999951, "10"},
    {999999.4, "999999"},
    {999999.5, "1e+06"},
    {9.999995e-05, "0.0001"},
    {9.9999949e-05, "9.99999e-05"},
    {9.999995e-06, "1e-05"},
    // The switch between fixed and exponent notation.
    {1e-5, "1e-05"},
    {1.000005e-05, "1e-05"},
    {9.99999e-06, "9.99999e-06"},
    {5e-05, "5e-05"},
    {0.0001, "0.0001"},
    {123456.7, "123457"},
    {999999.0, "999999"},
    {100000.0, "100000"},
    {1e6, "1e+06"},
    // Powers of ten far out, and the ends of the range.
    {1e22, "1e+22"},
    {1e23, "1e+23"},
    {1e100, "1e+100"},
    {1e-100, "1e-100"},
    {DBL_MAX, "1.79769e+308"},
    {-DBL_MAX, "-1.79769e+308"},
    {DBL_MIN, "2.22507e-308"},
    // Subnormals.
    {2.225073858507201e-308, "2.22507e-308"},
    {1e-310, "1e-310"},
    {2.4703282292062328e-323, "2.47033e-323"},
    {9.8813129168249309e-324, "9.88131e-324"},
    {4.9406564584124654e-324, "4.94066e-324"},
    {-4.9406564584124654e-324, "-4.94066e-324"},
    // Neither finite nor a number.
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {zBitow(0x7ff8000000000000u), "nan"},
    {zBitow(0xfff8000000000000u), "-nan"},
    {zBitow(0x7ff0000000000001u), "nan"},
};

// Named in the test's name by its text.
void PrintTo(const TrudnyPrzypadek& p, std::ostream* os) { *os << '"' << p.tekst << '"'; }

class Ogolny : public testing::TestWithParam<TrudnyPrzypadek> {};

TEST_P(Ogolny, GivesTheTextOfG) {
    const TrudnyPrzypadek& p = GetParam();
    EXPECT_EQ(zapis(p.v), p.tekst) << opis(p.v);
    // The table's own source, checked where printf agrees on the spelling
    // of NaN (its sign is the platform's).
    if (!std::isnan(p.v)) {
        EXPECT_EQ(printfG(p.v), p.tekst) << "the table, for " << opis(p.v);
    }
}

INSTANTIATE_TEST_SUITE_P(Trudne, Ogolny, testing::ValuesIn(kTrudne));

// Runs through `wartosci`, comparing each with printf's %g; stops after a
// few differences, naming them.
template <typename Wartosci>
void porownajZPrintf(Wartosci&& wartosci) {
    int roznice = 0;
    wartosci([&roznice](double v) {
        // NaN's sign is spelled as the platform likes; the table has both.
        if (roznice >= 5 || std::isnan(v)) {
            return;
        }
        const std::string nasz = zapis(v);
        const std::string wzor = printfG(v);
        if (nasz != wzor) {
            ADD_FAILURE() << opis(v) << ": \"" << nasz << "\", %g gives \"" << wzor << "\"";
            ++roznice;
        }
    });
}

// The least and the greatest mantissa at every binary exponent, subnormal
// ones too: every first guess of the decimal exponent is taken once.
TEST(ZapisOgolny, EveryBinaryExponent) {
    porownajZPrintf([](auto sprawdz) {
        for (std::uint64_t w = 0; w < 0x7ff; ++w) {
            for (const std::uint64_t m :
                 {std::uint64_t{0}, std::uint64_t{1}, (std::uint64_t{1} << 52) - 1}) {
                if (w == 0 && m == 0) {
                    continue;
                }
                sprawdz(zBitow((w << 52) | m));
                sprawdz(-zBitow((w << 52) | m));
            }
        }
        for (std::uint64_t m = 1; m < (std::uint64_t{1} << 52); m <<= 1) {
            sprawdz(zBitow(m));  // a subnormal of every length
        }
    });
}

// Every power of ten from 1e-323 to 1e308 as read by strtod, and the two
// doubles beside it: the boundaries of the decades.
TEST(ZapisOgolny, NearPowersOfTen) {
    porownajZPrintf([](auto sprawdz) {
        for (int k = -323; k <= 308; ++k) {
            const std::string t = "1e" + std::to_string(k);
            const double p = std::strtod(t.c_str(), nullptr);
            sprawdz(p);
            sprawdz(std::nextafter(p, 0.0));
            sprawdz(std::nextafter(p, HUGE_VAL));
        }
    });
}

// Ten million doubles from fixed seeds, in ten parts that the test runner
// can run side by side: any bit pattern, values spread over the decades
// where the trace lives, and values a few units from a tie.
class Losowe : public testing::TestWithParam<int> {};

TEST_P(Losowe, RandomSweep) {
    constexpr int kIle = 1'000'000;
    std::mt19937_64 los(20261220u + static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<double> dekada(-8.0, 9.0);
    std::uniform_int_distribution<int> cyfry(1000000, 9999999);
    std::uniform_int_distribution<int> wykladnik(-30, 30);
    std::uniform_int_distribution<int> krok(-3, 3);
    porownajZPrintf([&](auto sprawdz) {
        for (int k = 0; k < kIle; ++k) {
            const std::uint64_t bity = los();
            switch (bity % 3) {
                case 0:
                    sprawdz(zBitow(los()));
                    break;
                case 1:
                    sprawdz(((bity >> 8) & 1u) != 0 ? -std::pow(10.0, dekada(los))
                                                    : std::pow(10.0, dekada(los)));
                    break;
                default: {
                    // d.dddddd5 * 10^w, the tie of the sixth digit within
                    // a unit in the last place, give or take a few more.
                    const int d = cyfry(los) / 10 * 10 + 5;
                    double v = static_cast<double>(d) * std::pow(10.0, wykladnik(los) - 6);
                    for (int s = krok(los); s != 0; s += s < 0 ? 1 : -1) {
                        v = std::nextafter(v, s < 0 ? 0.0 : HUGE_VAL);
                    }
                    sprawdz(v);
                }
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(ZapisOgolny, Losowe, testing::Range(0, 10));

}  // namespace
