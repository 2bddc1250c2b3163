// The explorer's commands value and convergence, read back from what they
// write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

#include "Bits.h"
#include "ScratchDir.h"
#include "explore/Analiza.h"
#include "explore/Polecenia.h"

namespace {

// What a command writes, through a file in a scratch folder.
class ExploreTest : public testing::Test {
protected:
    template <typename Polecenie>
    std::string wypisz(Polecenie polecenie) {
        const std::string sciezka = (dir / "out.txt").string();
        std::FILE* plik = std::fopen(sciezka.c_str(), "w");
        EXPECT_NE(plik, nullptr);
        EXPECT_EQ(polecenie(plik), 0);
        std::fclose(plik);
        return dir.czytaj("out.txt");
    }

    ScratchDir dir;
};

// A table's first line, as the command line would make it (Argumenty.h).
const std::string kWywolanie = "# taylor-explore table --option 1";

std::vector<std::string> pola(const std::string& linia) {
    std::istringstream s(linia);
    std::vector<std::string> wynik;
    for (std::string pole; s >> pole;) {
        wynik.push_back(pole);
    }
    return wynik;
}

// The 17 digits of `value` read back to the sums of a table worked out
// apart, in Python's double arithmetic one operation at a time
// (golden/explore/expected.py), for points and step counts where the terms
// of degree 169 to 171 still count (x = -60) and where they do not.
TEST_F(ExploreTest, ValueReadsBackSilentSum) {
    const struct {
        double x;
        int n;
        double S;
    } tabela[] = {
#include "tests/golden/explore/value-sums.inc"
    };
    for (const auto& w : tabela) {
        const std::string linia = wypisz([&](std::FILE* f) {
            return taylor::explore::wartosc(w.x, w.n, taylor::explore::Forma::Programu, f);
        });
        const std::vector<std::string> p = pola(linia);
        ASSERT_EQ(p.size(), 4u) << linia;
        EXPECT_TRUE(takieSameBity(std::strtod(p[0].c_str(), nullptr), w.x)) << linia;
        EXPECT_EQ(p[1], std::to_string(w.n));
        EXPECT_TRUE(takieSameBity(std::strtod(p[2].c_str(), nullptr), w.S)) << linia;
        EXPECT_TRUE(takieSameBity(std::strtod(p[3].c_str(), nullptr), std::exp(w.x) - w.S))
            << linia;
        EXPECT_EQ(linia.back(), '\n');
    }
}

// The unit in the last place of a positive normal double, from its exponent
// (not as the command finds it, from the next double up).
double ulpZWykladnika(double y) { return std::ldexp(1.0, std::ilogb(y) - 52); }

// The call and a header line, then one block a point, two blank lines between blocks,
// each row the line of `value` with the error in ulps of exp(x) after it.
TEST_F(ExploreTest, ConvergenceTable) {
    const std::vector<double> punkty = {-1.0, 0.5, 2.0};
    constexpr int kMaks = 25;
    std::istringstream tabela(wypisz([&](std::FILE* f) {
        return taylor::explore::zbieznosc(punkty, kMaks, taylor::explore::Forma::Programu,
                                          kWywolanie, f);
    }));
    std::string linia;
    std::getline(tabela, linia);
    EXPECT_EQ(linia, kWywolanie);
    std::getline(tabela, linia);
    EXPECT_EQ(linia, "# x n S exp(x)-S ulp");
    for (std::size_t k = 0; k < punkty.size(); ++k) {
        if (k > 0) {
            for (int pusta = 0; pusta < 2; ++pusta) {
                std::getline(tabela, linia);
                EXPECT_EQ(linia, "") << "before block " << k;
            }
        }
        for (int n = 0; n <= kMaks; ++n) {
            ASSERT_TRUE(std::getline(tabela, linia));
            const std::string wartosc = wypisz([&](std::FILE* f) {
                return taylor::explore::wartosc(punkty[k], n, taylor::explore::Forma::Programu, f);
            });
            EXPECT_EQ(linia.rfind(wartosc.substr(0, wartosc.size() - 1) + " ", 0), 0u)
                << linia << " against " << wartosc;
            const std::vector<std::string> p = pola(linia);
            ASSERT_EQ(p.size(), 5u) << linia;
            const double blad = std::strtod(p[3].c_str(), nullptr);
            char wUlp[32];
            std::snprintf(wUlp, sizeof wUlp, "%g", blad / ulpZWykladnika(std::exp(punkty[k])));
            EXPECT_EQ(p[4], wUlp) << linia;
        }
    }
    EXPECT_FALSE(std::getline(tabela, linia)) << linia;
}

// `value -0`: the point keeps its sign; the sum and error are 1 and 0.
TEST(WartoscTest, NegativeZero) {
    const ScratchDir dir;
    const std::string sciezka = (dir / "value.txt").string();
    std::FILE* plik = std::fopen(sciezka.c_str(), "w");
    ASSERT_NE(plik, nullptr);
    EXPECT_EQ(taylor::explore::wartosc(-0.0, 4, taylor::explore::Forma::Programu, plik), 0);
    std::fclose(plik);
    EXPECT_EQ(dir.czytaj("value.txt"), "-0 4 1 0\n");
}

// The lines a writer writes are as many as the count it exports for the
// bound on a call: one test for each command, with a few calls, the edges
// of its count (no steps, one point) among them.
long long linie(const std::string& t) {
    long long n = 0;
    for (const char c : t) {
        n += c == '\n' ? 1 : 0;
    }
    return n;
}

using taylor::Forma;
namespace e = taylor::explore;
const std::vector<std::vector<double>> kPunkty = {{1.0}, {-1.0, 0.5, 2.0}};
const e::Punkty kSweepy[] = {{-1.0, 0.5, 1}, {-1.0, 0.5, 5}};

TEST_F(ExploreTest, ValueLineCount) {
    for (const int n : {0, 1, 5}) {
        EXPECT_EQ(
            linie(wypisz([n](std::FILE* f) { return e::wartosc(0.5, n, Forma::Programu, f); })),
            e::linieWartosci());
    }
}

TEST_F(ExploreTest, ConvergenceLineCount) {
    for (const auto& p : kPunkty) {
        for (const int n : {0, 3}) {
            EXPECT_EQ(linie(wypisz([&](std::FILE* f) {
                          return e::zbieznosc(p, n, Forma::Programu, kWywolanie, f);
                      })),
                      e::linieZbieznosci(p.size(), n));
        }
    }
}

TEST_F(ExploreTest, CurvesLineCount) {
    for (const e::Punkty& p : kSweepy) {
        EXPECT_EQ(linie(wypisz([&](std::FILE* f) {
                      return e::krzywe(p, {1, 4}, Forma::Podrecznikowa, kWywolanie, f);
                  })),
                  e::linieKrzywych(p));
    }
}

// The longest line of a text, its end counted as on Windows ("\r\n").
long long najdluzsza(const std::string& t) {
    long long najwiecej = 0;
    long long biezaca = 0;
    for (const char c : t) {
        biezaca = c == '\n' ? 0 : biezaca + 1;
        najwiecej = std::max(najwiecej, c == '\n' ? biezaca : biezaca + 2);
    }
    return najwiecej;
}

// At points whose every number takes many digits, a line stays within the
// width the bound on bytes counts: the negative number nearest to 0 of
// double's normal range, its subnormal neighbour, and the ends of e^x.
const std::vector<double> kSzerokie = {-2.2250738585072014e-308, -4.9406564584124654e-324,
                                       -745.13321910194111, 709.78271289338397};

TEST_F(ExploreTest, LinesWithinCountedWidth) {
    const e::Punkty punkty{-2.2250738585072014e-308, 1.2345678901234567e-300, 3};
    for (const double x : kSzerokie) {
        EXPECT_LE(
            najdluzsza(wypisz([x](std::FILE* f) { return e::wartosc(x, 7, Forma::Programu, f); })),
            e::kNajdluzszaLiniaWartosci);
    }
    EXPECT_LE(najdluzsza(wypisz([](std::FILE* f) {
                  return e::zbieznosc(kSzerokie, 40, Forma::Programu, kWywolanie, f);
              })),
              e::kNajdluzszaLiniaZbieznosci);
    EXPECT_LE(najdluzsza(wypisz([&](std::FILE* f) {
                  return e::krzywe(punkty, {1, 1000000}, Forma::Programu, kWywolanie, f);
              })),
              e::najdluzszaLiniaKrzywych(2));
#ifdef TAYLOR_EXPLORE_DOKLADNE
    EXPECT_LE(najdluzsza(wypisz([](std::FILE* f) {
                  return e::anatomia(kSzerokie, 40, Forma::Programu, kWywolanie, f);
              })),
              e::kNajdluzszaLiniaAnatomii);
    for (const double x : kSzerokie) {
        EXPECT_LE(najdluzsza(wypisz([x](std::FILE* f) {
                      return e::wyrazy(x, 40, Forma::Programu, kWywolanie, f);
                  })),
                  e::kNajdluzszaLiniaWyrazow);
    }
    EXPECT_LE(najdluzsza(wypisz([&](std::FILE* f) {
                  return e::potrzebne(punkty, 1e-15, 1000, Forma::Programu, kWywolanie, f);
              })),
              e::kNajdluzszaLiniaPotrzebnych);
#endif
}

#ifdef TAYLOR_EXPLORE_DOKLADNE
TEST_F(ExploreTest, AnatomyLineCount) {
    for (const auto& p : kPunkty) {
        EXPECT_EQ(linie(wypisz([&](std::FILE* f) {
                      return e::anatomia(p, 2, Forma::Programu, kWywolanie, f);
                  })),
                  e::linieAnatomii(p.size(), 2));
    }
}

TEST_F(ExploreTest, TermsLineCount) {
    for (const Forma forma : {Forma::Programu, Forma::Podrecznikowa}) {
        for (const int n : {0, 1, 4}) {
            EXPECT_EQ(linie(wypisz(
                          [&](std::FILE* f) { return e::wyrazy(2.0, n, forma, kWywolanie, f); })),
                      e::linieWyrazow(n))
                << n;
        }
    }
}

TEST_F(ExploreTest, NeededLineCount) {
    for (const e::Punkty& p : kSweepy) {
        EXPECT_EQ(linie(wypisz([&](std::FILE* f) {
                      return e::potrzebne(p, 1e-6, 30, Forma::Programu, kWywolanie, f);
                  })),
                  e::liniePotrzebnych(p));
    }
}
#endif

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
// The commands that write to standard output: it goes to a file while each
// runs, and back to the terminal after.
class ExploreStdout : public ExploreTest {
protected:
    // The lines that `polecenie` writes to standard output, and to `rekordy`
    // where given.
    long long zapisane(const std::function<int()>& polecenie, const std::string& rekordy = "") {
        const std::string sciezka = (dir / "stdout.txt").string();
        std::fflush(stdout);
        const int konsola = dup(1);
        EXPECT_GE(konsola, 0);
        EXPECT_NE(std::freopen(sciezka.c_str(), "w", stdout), nullptr);
        polecenie();
        std::fflush(stdout);
        dup2(konsola, 1);
        close(konsola);
        return linie(dir.czytaj("stdout.txt")) + (rekordy.empty() ? 0 : linie(dir.czytaj(rekordy)));
    }
};

TEST_F(ExploreStdout, SweepLineCount) {
    const std::string rekordy = (dir / "records.txt").string();
    for (const int n : {0, 1, 2, 7}) {
        for (const long long ile : {1LL, 3LL}) {
            const e::Przebieg p{n, {-1.0, 0.5, ile}, rekordy};
            EXPECT_EQ(zapisane([&p] { return e::przebieg(p); }, "records.txt"),
                      e::liniePrzebiegu(p))
                << n << " steps, " << ile << " points";
        }
    }
}

TEST_F(ExploreStdout, FloatTraceLineCount) {
    EXPECT_EQ(zapisane([] { return e::sladPojedynczejPrecyzji(); }), e::linieSladuPojedynczego());
}

TEST_F(ExploreStdout, FloatSumLineCount) {
    for (const int x : {2, -2147483647 - 1}) {
        EXPECT_EQ(zapisane([x] { return e::sumaPojedynczejPrecyzji(x); }),
                  e::linieSumyPojedynczej());
    }
}
#endif

}  // namespace
