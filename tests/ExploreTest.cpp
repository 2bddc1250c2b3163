#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Bits.h"
#include "ScratchDir.h"
#include "explore/Polecenia.h"
#include "explore/Wyjscie.h"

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
TEST_F(ExploreTest, ValueReadsBackToTheSilentEvaluation) {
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

// A header line, then one block a point, two blank lines between blocks,
// each row the line of `value` with the error in ulps of exp(x) after it.
TEST_F(ExploreTest, ConvergenceTable) {
    const std::vector<double> punkty = {-1.0, 0.5, 2.0};
    constexpr int kMaks = 25;
    std::istringstream tabela(wypisz([&](std::FILE* f) {
        return taylor::explore::zbieznosc(punkty, kMaks, taylor::explore::Forma::Programu, f);
    }));
    std::string linia;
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

// A device that refuses every write: the failure is kept with its reason,
// and nothing more is written after it, even once the same stream would
// take it (reopened on a file of its own).
TEST(WyjscieTest, FailedWriteIsKept) {
    std::FILE* pelne = std::fopen("/dev/full", "w");
    if (pelne == nullptr) {
        GTEST_SKIP() << "needs /dev/full, a device that refuses every write";
    }
    const ScratchDir dir;
    const std::string potem = (dir / "after.txt").string();
    {
        taylor::explore::Wyjscie wyjscie(pelne, "cannot write the trace: ");
        wyjscie.tekst("Badany punkt: ").ogolnie(-1.0).koniecLinii();
        EXPECT_FALSE(wyjscie.oproznij());
        EXPECT_EQ(wyjscie.blad(), "cannot write the trace: No space left on device");
        pelne = std::freopen(potem.c_str(), "w", pelne);
        ASSERT_NE(pelne, nullptr);
        // Less than a buffer: a writer gone wrong must not fill the disk.
        wyjscie.tekst("more").koniecLinii().ogolnie(0.5).dokladnie(0.5).calkowita(1);
        EXPECT_FALSE(wyjscie.oproznij());
        EXPECT_EQ(wyjscie.blad(), "cannot write the trace: No space left on device");
    }
    std::fclose(pelne);
    EXPECT_EQ(dir.czytaj("after.txt"), "");
}

}  // namespace
