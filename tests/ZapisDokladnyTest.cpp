// The explorer's %.17g formatter against printf's %.17g: a table of hard
// cases, every binary exponent, the powers of ten, and a seeded random
// sweep (bench/formatter-check.sh runs a longer one).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "explore/ZapisOgolny.h"

namespace {

using taylor::explore::kMiejsceNaZapisDokladny;

double zBitow(std::uint64_t b) {
    double v = 0.0;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// The formatter's text, written into a buffer of exactly the room it asks
// for, so that a longer text overruns it (the sanitizers see that).
std::string zapis(double v) {
    std::vector<char> bufor(kMiejsceNaZapisDokladny);
    char* koniec = taylor::explore::zapiszDokladnie(bufor.data(), v);
    return std::string(bufor.data(), koniec);
}

std::string printf17(double v) {
    char bufor[64];
    const int n = std::snprintf(bufor, sizeof bufor, "%.17g", v);
    return std::string(bufor, static_cast<std::size_t>(n));
}

// The value with all its bits, for a message.
std::string opis(double v) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%a", v);
    return bufor;
}

struct TrudnyPrzypadek {
    double v;
    const char* tekst;
};

// The texts are Python's '%.17g' % v, which rounds the exact binary value.
const TrudnyPrzypadek kTrudne[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-1.0, "-1"},
    {0.5, "0.5"},
    {100.0, "100"},
    {0.1, "0.10000000000000001"},
    {0.3, "0.29999999999999999"},
    {0.3333333333333333, "0.33333333333333331"},
    {-0.6666666666666666, "-0.66666666666666663"},
    // Exact ties in the seventeenth digit go to the even neighbour.
    {0x1p-25, "2.9802322387695312e-08"},
    {1234567890123456.25, "1234567890123456.2"},
    {1234567890123456.75, "1234567890123456.8"},
    {1234567890123457.25, "1234567890123457.2"},
    {-1234567890123455.25, "-1234567890123455.2"},
    {0x1p-27, "7.4505805969238281e-09"},
    {1000000000000000.5, "1000000000000000.5"},
    // Carries through all seventeen digits into the next decade, from below.
    {1e-305, "1e-305"},
    {1e-243, "1e-243"},
    {1e-176, "1e-176"},
    {9.9999999999999982, "9.9999999999999982"},
    {99999.999999999985, "99999.999999999985"},
    {1e23, "9.9999999999999992e+22"},
    // The switch between fixed and exponent notation.
    {1e-5, "1.0000000000000001e-05"},
    {0.0001, "0.0001"},
    {0.00012345678901234567, "0.00012345678901234567"},
    {1e16, "10000000000000000"},
    {12345678901234568.0, "12345678901234568"},
    {1e17, "1e+17"},
    {123456789012345678.0, "1.2345678901234568e+17"},
    {9007199254740992.0, "9007199254740992"},
    {0x1p63, "9.2233720368547758e+18"},
    {1e21, "1e+21"},
    // The ends of the range, and subnormals.
    {DBL_MAX, "1.7976931348623157e+308"},
    {-DBL_MAX, "-1.7976931348623157e+308"},
    {DBL_MIN, "2.2250738585072014e-308"},
    {1e-310, "9.9999999999999694e-311"},
    {4.9406564584124654e-324, "4.9406564584124654e-324"},
    {-4.9406564584124654e-324, "-4.9406564584124654e-324"},
    // Neither finite nor a number.
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {zBitow(0x7ff8000000000000u), "nan"},
    {zBitow(0xfff8000000000000u), "-nan"},
};

// Named in the test's name by its text.
void PrintTo(const TrudnyPrzypadek& p, std::ostream* os) { *os << '"' << p.tekst << '"'; }

class Dokladny : public testing::TestWithParam<TrudnyPrzypadek> {};

TEST_P(Dokladny, GivesTheTextOf17G) {
    const TrudnyPrzypadek& p = GetParam();
    EXPECT_EQ(zapis(p.v), p.tekst) << opis(p.v);
    if (!std::isnan(p.v)) {
        EXPECT_EQ(printf17(p.v), p.tekst) << "the table, for " << opis(p.v);
        EXPECT_EQ(std::strtod(p.tekst, nullptr), p.v) << "reading back " << p.tekst;
    }
}

INSTANTIATE_TEST_SUITE_P(Trudne, Dokladny, testing::ValuesIn(kTrudne));

// Runs through `wartosci`, comparing each with printf's %.17g; stops after
// a few differences, naming them.
template <typename Wartosci>
void porownajZPrintf(Wartosci&& wartosci) {
    int roznice = 0;
    wartosci([&roznice](double v) {
        // NaN's sign is spelled as the platform likes; the table has both.
        if (roznice >= 5 || std::isnan(v)) {
            return;
        }
        const std::string nasz = zapis(v);
        const std::string wzor = printf17(v);
        if (nasz != wzor) {
            ADD_FAILURE() << opis(v) << ": \"" << nasz << "\", %.17g gives \"" << wzor << "\"";
            ++roznice;
        }
    });
}

// The least and the greatest mantissa and one between at every binary
// exponent, subnormal ones too: every first guess of the decimal exponent.
TEST(ZapisDokladny, EveryBinaryExponent) {
    porownajZPrintf([](auto sprawdz) {
        for (std::uint64_t w = 0; w < 0x7ff; ++w) {
            for (const std::uint64_t m :
                 {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x5555555555555u},
                  (std::uint64_t{1} << 52) - 1}) {
                if (w == 0 && m == 0) {
                    continue;
                }
                sprawdz(zBitow((w << 52) | m));
                sprawdz(-zBitow((w << 52) | m));
            }
        }
        for (std::uint64_t m = 1; m < (std::uint64_t{1} << 52); m <<= 1) {
            sprawdz(zBitow(m));
            sprawdz(zBitow(m * 3));
        }
    });
}

// Every power of ten from 1e-323 to 1e308 as read by strtod, and the two
// doubles beside it: the boundaries of the decades.
TEST(ZapisDokladny, NearPowersOfTen) {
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

// A row of a table: every length up to past two groups of the numbers the
// writer works on together, each a number of a mixed pool, in a buffer of
// exactly the room it asks for; the same text as the numbers one by one,
// one space apart, any NaN as "nan".
TEST(ZapisDokladny, RowAsTheNumbersJoined) {
    const double pula[] = {0.0,
                           -0.0,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min(),
                           -2.2250738585072009e-308,
                           DBL_MAX,
                           0.1,
                           -1.0,
                           12345678901234568.0,
                           1e-5,
                           2.0611536224385579e-09,
                           -8.5875503450321435};
    constexpr std::size_t kIle = sizeof pula / sizeof pula[0];
    constexpr std::size_t kNajdluzszy = 40;
    for (std::size_t n = 1; n <= kNajdluzszy; ++n) {
        std::vector<double> rzad(n);
        std::string oczekiwany;
        for (std::size_t j = 0; j < n; ++j) {
            rzad[j] = pula[(j * 7 + n) % kIle];
            oczekiwany += (j > 0 ? " " : "") + (std::isnan(rzad[j]) ? "nan" : zapis(rzad[j]));
        }
        std::vector<char> bufor(n * (kMiejsceNaZapisDokladny + 1));
        char* koniec = taylor::explore::zapiszDokladnieRzad(bufor.data(), rzad.data(), n);
        EXPECT_EQ(std::string(bufor.data(), koniec), oczekiwany) << n << " numbers";
    }
}

// The number of random doubles: 10^5, or TAYLOR_LOSOWE_DOKLADNE where the
// longer check sets it.
long long ileLosowych() {
    constexpr long long kDomyslnie = 100'000;
    const char* ile = std::getenv("TAYLOR_LOSOWE_DOKLADNE");
    return ile != nullptr ? std::atoll(ile) : kDomyslnie;
}

// Doubles from a fixed seed: any bit pattern, values spread over the
// decades, integers and halves around 2^53, and binary fractions of
// 17 to 19 significant digits, whose ties are exact.
TEST(ZapisDokladny, SeededRandomSweep) {
    std::mt19937_64 los(20261220u);
    std::uniform_real_distribution<double> dekada(-30.0, 30.0);
    std::uniform_int_distribution<std::uint64_t> calkowita(0, std::uint64_t{1} << 55);
    std::uniform_int_distribution<int> potega(0, 40);
    const long long ile = ileLosowych();
    porownajZPrintf([&](auto sprawdz) {
        for (long long k = 0; k < ile; ++k) {
            const std::uint64_t bity = los();
            const bool ujemna = ((bity >> 8) & 1u) != 0;
            double v = 0.0;
            switch (bity % 4) {
                case 0:
                    v = zBitow(los());
                    break;
                case 1:
                    v = std::pow(10.0, dekada(los));
                    break;
                case 2:
                    v = static_cast<double>(calkowita(los)) * 0.5;
                    break;
                default:
                    v = std::ldexp(static_cast<double>(calkowita(los) >> 3), -potega(los));
            }
            sprawdz(ujemna ? -v : v);
        }
    });
}

}  // namespace
