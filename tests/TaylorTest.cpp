#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Bits.h"
#include "ScratchDir.h"
#include "evaluator/Series.h"
#include "evaluator/Taylor.h"

namespace {

using taylor::Taylor;

const std::string kSeparator = "________________________________\n";

// An evaluator writing its trace to a string and its records to a scratch
// directory.
class TaylorTest : public testing::Test {
protected:
    std::string plik() const { return (dir / "filemoje.txt").string(); }
    std::string rekordy() const { return dir.czytaj("filemoje.txt"); }

    ScratchDir dir;
    std::ostringstream konsola;
};

struct TraceCase {
    const char* name;
    double x;
    int iloscKrokow;
    double expected;
    std::string trace;  // without the separator line that ends every trace
    const char* record;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class Trace : public TaylorTest, public testing::WithParamInterface<TraceCase> {};

TEST_P(Trace, AndRecord) {
    const TraceCase& c = GetParam();
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.ObliczycWartoscEdoX(c.x, c.iloscKrokow), c.expected);
    EXPECT_EQ(konsola.str(), c.trace + kSeparator);
    EXPECT_EQ(rekordy(), c.record);
    EXPECT_EQ(taylor.BladPliku(), "");
}

INSTANTIATE_TEST_SUITE_P(Taylor, Trace,
                         testing::ValuesIn(std::vector<TraceCase>{
                             {"MinusOne", -1.0, 4, 0.325,
                              "Badany punkt: -1, ilosc krokow: 4\n"
                              "Krok 1 - 0\n"
                              "Krok 2 - 0.5\n"
                              "Krok 3 - 0.333333\n"
                              "Wynik: 0.325, Wynik klasy math: 0.367879\n",
                              "-1 0.325 -1 0.0428794\n"},
                             {"Zero", 0.0, 4, 1.0,
                              "Badany punkt: 0, ilosc krokow: 4\n"
                              "Krok 1 - 1\n"
                              "Krok 2 - 1\n"
                              "Krok 3 - 1\n"
                              "Wynik: 1, Wynik klasy math: 1\n",
                              "0 1 0 0\n"},
                             // 1 + x^2 / 2: step 0 alone, then the correction of degree 2, and no
                             // step line.
                             {"OneStep", 0.3, 1, 1.045,
                              "Badany punkt: 0.3, ilosc krokow: 1\n"
                              "Wynik: 1.045, Wynik klasy math: 1.34986\n",
                              "0.3 1.045 0.3 0.304859\n"},
                             // The correction term alone: x / 1!.
                             {"ZeroSteps", 0.3, 0, 0.3,
                              "Badany punkt: 0.3, ilosc krokow: 0\n"
                              "Wynik: 0.3, Wynik klasy math: 1.34986\n",
                              "0.3 0.3 0.3 1.04986\n"},
                         }),
                         [](const testing::TestParamInfo<TraceCase>& c) {
                             return std::string(c.param.name);
                         });

struct BitsCase {
    double x;
    int iloscKrokow;
    double expected;
};

void PrintTo(const BitsCase& c, std::ostream* os) {
    *os << "x=" << c.x << " steps=" << c.iloscKrokow;
}

class Bits : public TaylorTest, public testing::WithParamInterface<BitsCase> {};

// The expected values were computed apart from this program, in IEEE double
// arithmetic one operation at a time, with 1/i! formed as the quotient of
// the factorial (exact up to 22!, then the running product rounded after
// each multiplication, +inf from 171! on, where the term is 0). Each case up
// to 21 steps breaks if the quotient is taken in float;
// x = 0.1 and 0.001 also if the power is; x = 1.3, -1.6 and -1.7 also if
// the term and the running sum are fused into one multiply-add; x = -5.99
// and -5.95 also if the correction term divides before it multiplies.
TEST_P(Bits, ExactResult) {
    const BitsCase& c = GetParam();
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.ObliczycWartoscEdoX(c.x, c.iloscKrokow), c.expected)
        << "x = " << c.x << ", steps = " << c.iloscKrokow;
}

INSTANTIATE_TEST_SUITE_P(Taylor, Bits,
                         testing::ValuesIn(std::vector<BitsCase>{
                             {0.1, 4, 0x1.1aec3547e0696p+0},
                             {0.001, 4, 0x1.0041919b7ed78p+0},
                             {1.3, 4, 0x1.c563c968943e2p+1},
                             {-0.7, 11, 0x1.fc80dba65e786p-2},
                             {-1.6, 11, 0x1.9d7e442af3593p-3},
                             {-1.7, 20, 0x1.7622c78a987a8p-3},
                             {2.5, 20, 0x1.85d6fd9318d46p+3},
                             {5.0, 20, 0x1.28d384190b3bbp+7},
                             {5.0, 21, 0x1.28d3884a5a50ap+7},
                             {5.0, 30, 0x1.28d389970330fp+7},
                             // The last step count of the unrolled code and the first of the
                             // general loop.
                             {-7.5, 32, 0x1.21f4646e8cec9p-11},
                             {-7.5, 33, 0x1.21faf00574a0dp-11},
                             {5.0, 33, 0x1.28d389970338ep+7},
                             {-7.5, 60, 0x1.21f9ba409d38fp-11},
                             // Far enough out that the last terms change the sum: at -60 it
                             // is near -4e8 (all rounding, the largest term being near 1e25),
                             // with an ulp of 6e-8, below the degree-170 term's 3e-5. 169 steps
                             // end with the correction of degree 170, 170 steps with none, 171
                             // add the degree-170 term, and every larger count sums as 171.
                             {-60.0, 168, -0x1.743c7a66ce7f9p+28},
                             {-60.0, 169, -0x1.743c7a66cd360p+28},
                             {-60.0, 170, -0x1.743c7a66cda0fp+28},
                             {-60.0, 171, -0x1.743c7a66cd851p+28},
                             {-60.0, 1000, -0x1.743c7a66cd851p+28},
                             // The sum stops changing at degree 170.
                             {20.0, 169, 0x1.ceb088b68e802p+28},
                             {20.0, 1000, 0x1.ceb088b68e802p+28},
                             {-30.0, 1000, 0x1.edfe79bfab4a0p-16},
                             // x^i overflows before i! does: the terms reach +inf.
                             {100.0, 1000, HUGE_VAL},
                             {-5.99, 4, -0x1.5c87374925c39p+6},
                             {-5.95, 13, 0x1.0e95fb3a8ae7ap+1},
                         }));

// The evaluation builds its powers up degree by degree and takes its
// factorials and their reciprocals from a table; each must be the value
// pow and Silnia give, so the sum is the one they give.
TEST_F(TaylorTest, EqualsSumOfPowAndSilnia) {
    Taylor taylor(konsola, plik());
    for (const double x : {-3.7, -1.3, -0.1, 0.3, 1.1, 2.9, 7.5, 30.0}) {
        for (int n = 0; n <= 175; ++n) {
            double S = n > 0 ? 1.0 : 0.0;
            for (int i = 1; i < n && std::isfinite(Taylor::Silnia(i)); ++i) {
                const double q = 1.0 / Taylor::Silnia(i);
                const double t = q * taylor::pow(x, i);
                S = S + t;
            }
            if (std::isfinite(Taylor::Silnia(n + 1))) {
                S = S + taylor::pow(x, n + 1) / Taylor::Silnia(n + 1);
            }
            EXPECT_EQ(taylor.ObliczycWartoscEdoX(x, n), S) << "x = " << x << ", steps = " << n;
        }
    }
}

class NegativeSteps : public TaylorTest, public testing::WithParamInterface<int> {};

// No step lines, a NaN result, and the record still written.
TEST_P(NegativeSteps, GiveNaN) {
    Taylor taylor(konsola, plik());
    EXPECT_TRUE(std::isnan(taylor.ObliczycWartoscEdoX(0.5, GetParam())));
    const std::string header = "Badany punkt: 0.5, ilosc krokow: " + std::to_string(GetParam());
    EXPECT_EQ(konsola.str().rfind(header + "\nWynik: nan, Wynik klasy math: 1.64872\n", 0), 0u)
        << konsola.str();
    EXPECT_EQ(rekordy(), "0.5 nan 0.5 nan\n");
}

INSTANTIATE_TEST_SUITE_P(Taylor, NegativeSteps, testing::Values(-1, -2, INT_MIN));

// Past 170!, the largest finite factorial, every step still has its line,
// and the sum no longer changes. The silent evaluation and the array form
// stop at 171 steps instead of running on; at -60, where the last terms
// change the sum, they give the traced evaluation's sum, which runs every
// step (the largest count, whose trace would be 2^31 lines, against 1000).
TEST_F(TaylorTest, StepsPastLargestFactorial) {
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.ObliczycWartoscEdoX(1.0, 1000), 0x1.5bf0a8b14576ap+1);  // computed apart
    std::vector<std::string> linie;
    std::istringstream trace(konsola.str());
    for (std::string linia; std::getline(trace, linia);) {
        linie.push_back(linia);
    }
    ASSERT_EQ(linie.size(), 1u + 999u + 2u);
    EXPECT_EQ(linie.front(), "Badany punkt: 1, ilosc krokow: 1000");
    EXPECT_EQ(linie[1], "Krok 1 - 2");
    EXPECT_EQ(linie[999], "Krok 999 - 2.71828");
    EXPECT_EQ(linie[1000], "Wynik: 2.71828, Wynik klasy math: 2.71828");

    constexpr double x = -60.0;
    for (const int n : {170, 171, 172, 500, 1000, INT_MAX}) {
        const double traced = taylor.ObliczycWartoscEdoX(x, std::min(n, 1000));
        double tablica = 0.0;
        taylor.Optymalizacja(&x, &tablica, 1, n);
        EXPECT_TRUE(takieSameBity(taylor.Optymalizacja(x, n), traced)) << n;
        EXPECT_TRUE(takieSameBity(tablica, traced)) << n;
    }
}

TEST_F(TaylorTest, CreationEmptiesTheFile) {
    {
        std::ofstream earlier(plik());
        earlier << "an earlier run's records, longer than anything written here\n";
    }
    Taylor taylor(konsola, plik());
    EXPECT_EQ(rekordy(), "");
    taylor.ObliczycWartoscEdoX(0.0, 4);
    EXPECT_EQ(rekordy(), "0 1 0 0\n");
}

TEST_F(TaylorTest, RecordsFollowTheCalls) {
    Taylor taylor(konsola, plik());
    taylor.ObliczycWartoscEdoX(-1.0, 4);
    EXPECT_EQ(rekordy(), "-1 0.325 -1 0.0428794\n");  // flushed at once
    taylor.ObliczycWartoscEdoX(0.0, 4);
    EXPECT_EQ(rekordy(), "-1 0.325 -1 0.0428794\n0 1 0 0\n");
}

TEST_F(TaylorTest, UnopenableFileTraceGoesOn) {
    std::filesystem::create_directory(plik());
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.BladPliku().rfind("cannot open \"" + plik() + "\" for writing: ", 0), 0u)
        << taylor.BladPliku();

    std::ostringstream expected;
    Taylor reference(expected, (dir / "reference.txt").string());
    EXPECT_EQ(taylor.ObliczycWartoscEdoX(-1.0, 4), reference.ObliczycWartoscEdoX(-1.0, 4));
    EXPECT_EQ(konsola.str(), expected.str());
}

TEST_F(TaylorTest, FailedWriteIsReportedOnce) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full, a device that refuses every write";
    }
    std::filesystem::create_symlink("/dev/full", plik());
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.BladPliku(), "");
    taylor.ObliczycWartoscEdoX(-1.0, 4);
    const std::string first = taylor.BladPliku();
    EXPECT_EQ(first, "cannot write to \"" + plik() + "\": No space left on device");
    taylor.ObliczycWartoscEdoX(0.0, 4);
    EXPECT_EQ(taylor.BladPliku(), first);
}

TEST_F(TaylorTest, FailedTraceRecordsGoOn) {
    konsola.setstate(std::ios::badbit);
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.BladKonsoli(), "");
    taylor.ObliczycWartoscEdoX(-1.0, 4);
    EXPECT_EQ(taylor.BladKonsoli().rfind("cannot write the trace: ", 0), 0u);
    EXPECT_EQ(rekordy(), "-1 0.325 -1 0.0428794\n");
    EXPECT_EQ(taylor.BladPliku(), "");
}

// A console stream that formats otherwise than by default keeps its own
// formatting for the trace's numbers, as operator<< gives it; the records
// file is the evaluator's own and formats by default.
TEST_F(TaylorTest, TraceKeepsConsoleFormat) {
    const struct {
        const char* name;
        std::ios_base& (*ustaw)(std::ios_base&);
        std::streamsize precyzja;
        const char* naglowek;
    } przypadki[] = {
        {"precision 3", nullptr, 3, "Badany punkt: 0.333, ilosc krokow: 1\n"},
        {"scientific", std::scientific, 6, "Badany punkt: 3.333333e-01, ilosc krokow: 1\n"},
        {"showpos", std::showpos, 6, "Badany punkt: +0.333333, ilosc krokow: +1\n"},
    };
    for (const auto& p : przypadki) {
        std::ostringstream inna;
        inna.precision(p.precyzja);
        if (p.ustaw != nullptr) {
            p.ustaw(inna);
        }
        Taylor taylor(inna, plik());
        taylor.ObliczycWartoscEdoX(1.0 / 3.0, 1);
        const std::string slad = inna.str();
        EXPECT_EQ(slad.substr(0, slad.find('\n') + 1), p.naglowek) << p.name;
        EXPECT_EQ(rekordy().substr(0, rekordy().find(' ')), "0.333333") << p.name;
    }
}

// The trace alone: the same lines as with a results file, no file made
// where it runs, and no failure of a file it never had.
TEST_F(TaylorTest, TraceAloneHasNoFileError) {
    const std::filesystem::path wczesniej = std::filesystem::current_path();
    std::filesystem::current_path(dir / "");
    {
        Taylor taylor(konsola);
        EXPECT_EQ(taylor.BladPliku(), "");
        std::ostringstream expected;
        Taylor reference(expected, (dir / "reference.txt").string());
        for (const double x : {-1.0, 0.0, 2.5}) {
            EXPECT_EQ(taylor.ObliczycWartoscEdoX(x, 4), reference.ObliczycWartoscEdoX(x, 4));
        }
        EXPECT_EQ(konsola.str(), expected.str());
        EXPECT_EQ(taylor.BladPliku(), "");
        EXPECT_EQ(taylor.BladKonsoli(), "");
    }
    std::filesystem::current_path(wczesniej);
    EXPECT_FALSE(std::filesystem::exists(dir / Taylor::NazwaPliku));
}

using OptymalizacjaTest = TaylorTest;

TEST_F(OptymalizacjaTest, MinusOneIsSilent) {
    const Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.Optymalizacja(-1.0, 4), 0.325);
    EXPECT_EQ(konsola.str(), "");
    EXPECT_EQ(rekordy(), "");
}

// The points every form is compared over: a walk by repeated addition of
// 0.01 across [-4, 4], the multiples of 1/64 there, points far enough out
// that the terms of degree 169 to 171 change the sum (at -60 the largest
// term is near 1e25 and the sum's rounding near 1e9, whose ulp is far below
// the degree-170 term, 3e-5), and the special values.
std::vector<double> punktyPorownania() {
    std::vector<double> punkty;
    for (double x = -4.0; x <= 4.0; x = x + 0.01) {
        punkty.push_back(x);
    }
    for (int k = -256; k <= 256; ++k) {
        punkty.push_back(k / 64.0);
    }
    for (const double x : {-0.0, -1.3877787807814457e-16, 20.0, -20.0, -45.0, -60.0, -60.5, 60.0,
                           100.0, -100.0, 1e300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        punkty.push_back(x);
    }
    return punkty;
}

struct FormsCase {
    int iloscKrokow;
    taylor::detail::Wariant wariant;
};

void PrintTo(const FormsCase& c, std::ostream* os) {
    *os << "steps=" << c.iloscKrokow << " " << taylor::detail::nazwa(c.wariant);
}

class Forms : public TaylorTest, public testing::WithParamInterface<FormsCase> {};

// The traced evaluation, the silent one and the array form, in each of its
// processor variants, agree bit for bit, NaN for NaN. The baseline runs
// everywhere: were it ever unavailable, its cases fail instead of skipping.
TEST_P(Forms, SameBits) {
    const FormsCase& c = GetParam();
    if (c.wariant == taylor::detail::Wariant::Podstawowy) {
        ASSERT_TRUE(taylor::detail::dostepny(c.wariant));
    } else if (!taylor::detail::dostepny(c.wariant)) {
        GTEST_SKIP() << "this processor or build has no such variant";
    }
    const std::vector<double> punkty = punktyPorownania();
    std::vector<double> tablica(punkty.size());
    const taylor::detail::Wykonanie wykonanie = taylor::detail::sumyTablicy(
        punkty.data(), tablica.data(), punkty.size(), c.iloscKrokow, c.wariant);
    // The variant's own code, not a narrower one's, which would give the
    // same bits more slowly.
    EXPECT_EQ(wykonanie.wariant, c.wariant);
    if (c.wariant != taylor::detail::Wariant::Podstawowy) {
        EXPECT_EQ(wykonanie.pasy, c.wariant == taylor::detail::Wariant::Avx512 ? 8u : 4u);
    }
    std::ostringstream slad;
    Taylor taylor(slad, plik());
    for (std::size_t k = 0; k < punkty.size(); ++k) {
        const double traced = taylor.ObliczycWartoscEdoX(punkty[k], c.iloscKrokow);
        const double silent = taylor.Optymalizacja(punkty[k], c.iloscKrokow);
        slad.str("");
        ASSERT_TRUE(takieSameBity(traced, silent) && takieSameBity(traced, tablica[k]))
            << "x = " << punkty[k] << ": traced " << traced << ", silent " << silent << ", array "
            << tablica[k];
    }
}

// Every step count with code of its own (up to 32) and the first of the
// general loop's; the general loop where its runs of powers begin and end
// (63 to 65, 127 to 129) and where the largest factorial ends the sum (168
// to 172).
std::vector<FormsCase> przypadkiForm() {
    std::vector<FormsCase> przypadki;
    for (const auto wariant : taylor::detail::kWarianty) {
        for (int n = 0; n <= taylor::detail::kNajwiekszaStalaIlosc + 2; ++n) {
            przypadki.push_back({n, wariant});
        }
        for (const int n :
             {-1, INT_MIN, 50, 63, 64, 65, 100, 127, 128, 129, 168, 169, 170, 171, 172, 1000}) {
            przypadki.push_back({n, wariant});
        }
    }
    return przypadki;
}

// Named "Avx512_1000": the variant, then the step count.
INSTANTIATE_TEST_SUITE_P(Sums, Forms, testing::ValuesIn(przypadkiForm()),
                         [](const testing::TestParamInfo<FormsCase>& c) {
                             const int n = c.param.iloscKrokow;
                             return std::string(taylor::detail::nazwa(c.param.wariant)) + "_" +
                                    (n == INT_MIN ? std::string("IntMin")
                                     : n < 0      ? "Minus" + std::to_string(-n)
                                                  : std::to_string(n));
                         });

// The evaluator asks the processor itself, on the first use of the array
// form; the compiler's own query, made at start-up, must agree. The widest
// variant there is runs.
TEST(WariantTest, AsTheProcessorHasThem) {
    using taylor::detail::Wariant;
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
    EXPECT_EQ(taylor::detail::dostepny(Wariant::Avx2), __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(taylor::detail::dostepny(Wariant::Avx512), __builtin_cpu_supports("avx512f") != 0);
#else
    EXPECT_FALSE(taylor::detail::dostepny(Wariant::Avx2));
    EXPECT_FALSE(taylor::detail::dostepny(Wariant::Avx512));
#endif
    EXPECT_TRUE(taylor::detail::dostepny(Wariant::Podstawowy));
    const Wariant najszerszy = taylor::detail::dostepny(Wariant::Avx512) ? Wariant::Avx512
                               : taylor::detail::dostepny(Wariant::Avx2) ? Wariant::Avx2
                                                                         : Wariant::Podstawowy;
    EXPECT_EQ(taylor::detail::najlepszyWariant(), najszerszy);
}

// The array form as the class offers it: any length, the tail included, in
// place too.
TEST_F(OptymalizacjaTest, ArrayOfAnyLength) {
    const Taylor taylor(konsola, plik());
    for (std::size_t ile = 0; ile <= 19; ++ile) {
        std::vector<double> x(ile);
        for (std::size_t k = 0; k < ile; ++k) {
            x[k] = -1.0 + 0.1 * static_cast<double>(k);
        }
        std::vector<double> wynik(ile);
        taylor.Optymalizacja(x.data(), wynik.data(), ile, 4);
        std::vector<double> wMiejscu = x;
        taylor.Optymalizacja(wMiejscu.data(), wMiejscu.data(), ile, 4);
        for (std::size_t k = 0; k < ile; ++k) {
            EXPECT_TRUE(takieSameBity(wynik[k], taylor.Optymalizacja(x[k], 4))) << ile << " " << k;
            EXPECT_TRUE(takieSameBity(wMiejscu[k], wynik[k])) << ile << " " << k;
        }
    }
    EXPECT_EQ(konsola.str(), "");
}

using ZsumowanieDlaXTest = TaylorTest;

TEST_F(ZsumowanieDlaXTest, Traces13Steps) {
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.ZsumowanieDlaX(), 0);
    EXPECT_EQ(konsola.str(),
              "Badany punkt: 0\n"
              "Krok: 1, wynik: 1.785, silnia: 1\n"
              "Krok: 2, wynik: 2.09311, silnia: 2\n"
              "Krok: 3, wynik: 2.17374, silnia: 6\n"
              "Krok: 4, wynik: 2.18956, silnia: 24\n"
              "Krok: 5, wynik: 2.19204, silnia: 120\n"
              "Krok: 6, wynik: 2.19237, silnia: 720\n"
              "Krok: 7, wynik: 2.1924, silnia: 5040\n"
              "Krok: 8, wynik: 2.19241, silnia: 40320\n"
              "Krok: 9, wynik: 2.19241, silnia: 362880\n"
              "Krok: 10, wynik: 2.19241, silnia: 3628800\n"
              "Krok: 11, wynik: 2.19241, silnia: 39916800\n"
              "Krok: 12, wynik: 2.19241, silnia: 479001600\n"
              "Krok: 13, wynik: 2.19241, silnia: 6227020800\n");
    EXPECT_EQ(rekordy(), "");
}

struct MaksymalnaCase {
    int x;
    const char* printed;
    double expected;
};

void PrintTo(const MaksymalnaCase& c, std::ostream* os) { *os << "x=" << c.x; }

class Maksymalna : public TaylorTest, public testing::WithParamInterface<MaksymalnaCase> {};

// The expected floats were computed apart from this program, rounding to
// float after each term and each sum. From |x| = 2 on they need the exact
// 13!: a factorial wrapped to 32 bits prints 0.135326 for x = -2.
TEST_P(Maksymalna, PrintsTheFloatSum) {
    const MaksymalnaCase& c = GetParam();
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.MaksymalnaIloscKrokow(c.x), c.expected);
    EXPECT_EQ(konsola.str(), kSeparator + "Wynik dla: " + std::to_string(c.x) +
                                 " wynosi: " + c.printed + "\nMaksymalna ilosc krokow: 13\n");
    EXPECT_EQ(rekordy(), "");
}

INSTANTIATE_TEST_SUITE_P(Ints, Maksymalna,
                         testing::ValuesIn(std::vector<MaksymalnaCase>{
                             {0, "1", 1.0},
                             {1, "2.71828", 0x1.5bf0aap+1},
                             {2, "7.38906", 0x1.d8e64ep+2},
                             {-2, "0.135335", 0x1.152a9p-3},
                             {20, "3.20828e+07", 0x1.e98b9p+24},
                             {-20, "-7.8755e+06", -0x1.e0aea4p+22},
                         }));

TEST_F(Maksymalna, BeyondTheFloatRange) {
    Taylor taylor(konsola, plik());
    EXPECT_EQ(taylor.MaksymalnaIloscKrokow(100000), HUGE_VAL);
    EXPECT_EQ(taylor.MaksymalnaIloscKrokow(INT_MAX), HUGE_VAL);
    EXPECT_TRUE(std::isnan(taylor.MaksymalnaIloscKrokow(INT_MIN)));
}

}  // namespace
