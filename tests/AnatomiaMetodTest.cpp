// The anatomy of every way of summing against golden/reference/expected.py,
// which works it out apart (mpmath and fractions); the program's own sum
// through it against the analysis of the forward sum; and the values each
// way adds against its sum.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

#include "Bits.h"
#include "PrzypadkiMetod.h"
#include "evaluator/Metody.h"
#include "reference/AnatomiaSposobu.h"
#include "reference/Dokladne.h"
#include "reference/Srodek.h"

namespace {

using przypadki::kInf;
using przypadki::kNan;
using taylor::Forma;
using taylor::Metoda;
using taylor::Sposob;
using taylor::Typ;

struct Rzad {
    Metoda metoda;
    Typ typ;
    Forma forma;
    double srodek;
    double x;
    int n;
    double S, dokladna, blad, wzgledny, obciecie, zaokraglenie, najwiekszy;
};

const Rzad kRzedy[] = {
#include "golden/reference/anatomy-ways.inc"
};

Sposob sposob(Metoda m, Typ t, Forma f, double a) {
    Sposob s;
    s.metoda = m;
    s.typ = t;
    s.forma = f;
    s.srodek = a;
    s.wykladnikSrodka = taylor::reference::wykladnikSrodka(a, t);
    return s;
}

bool tenSamPunkt(const Rzad& a, const Rzad& b) {
    return a.metoda == b.metoda && a.typ == b.typ && a.forma == b.forma &&
           takieSameBity(a.srodek, b.srodek) && takieSameBity(a.x, b.x);
}

// Equal bits, or both NaN.
bool rowne(double a, double b) { return takieSameBity(a, b) || (a != a && b != b); }

// The exact columns of a row: S, exact, error, relative, truncation,
// rounding and largest.
std::array<double, 7> kolumny(const taylor::reference::Wiersz& w) {
    return {w.S, w.dokladna, w.blad, w.wzgledny, w.obciecie, w.zaokraglenie, w.najwiekszy};
}

class Sposoby : public testing::TestWithParam<Metoda> {};

// Every exact column, for every type, form, centre and point of the table.
TEST_P(Sposoby, Golden) {
    int sprawdzone = 0;
    for (std::size_t i = 0; i < std::size(kRzedy);) {
        const Rzad& pierwszy = kRzedy[i];
        std::size_t koniec = i;
        while (koniec < std::size(kRzedy) && tenSamPunkt(kRzedy[koniec], pierwszy)) {
            ++koniec;
        }
        if (pierwszy.metoda == GetParam()) {
            taylor::reference::AnatomiaSposobu anatomia(
                sposob(pierwszy.metoda, pierwszy.typ, pierwszy.forma, pierwszy.srodek), pierwszy.x);
            taylor::reference::Wiersz w{};
            int n = -1;
            for (std::size_t j = i; j < koniec; ++j) {
                const Rzad& r = kRzedy[j];
                while (n < r.n) {
                    w = anatomia.nastepny();
                    ++n;
                }
                const std::array<double, 7> policzone = kolumny(w);
                const std::array<double, 7> oczekiwane = {
                    r.S, r.dokladna, r.blad, r.wzgledny, r.obciecie, r.zaokraglenie, r.najwiekszy};
                for (std::size_t c = 0; c < std::size(policzone); ++c) {
                    EXPECT_TRUE(rowne(policzone[c], oczekiwane[c]))
                        << taylor::nazwa(r.typ) << " form " << static_cast<int>(r.forma)
                        << " a = " << r.srodek << " x = " << r.x << " n = " << r.n << " column "
                        << c << ": " << policzone[c] << " against " << oczekiwane[c];
                }
                ++sprawdzone;
            }
        }
        i = koniec;
    }
    EXPECT_GT(sprawdzone, 0);
}

INSTANTIATE_TEST_SUITE_P(Metody, Sposoby, testing::ValuesIn(taylor::kMetody));

// The program's own sum, analysed as any way, gives the exact columns of
// the analysis of the forward sum, wherever its rules turn.
TEST(SposobDomyslny, AsTheForwardAnalysis) {
    for (const Forma forma : {Forma::Programu, Forma::Podrecznikowa}) {
        for (const double x :
             {-20.0, -1.0, -0.0, 2.5, 1e-300, -2.5e-308, 5e-324, 66.0, 709.75, -745.0}) {
            taylor::reference::Anatomia stara(x, forma);
            taylor::reference::AnatomiaSposobu nowa(
                sposob(Metoda::Forward, Typ::Double, forma, 0.0), x);
            for (int n = 0; n <= 175; ++n) {
                const std::array<double, 7> lewe = kolumny(stara.nastepny());
                const std::array<double, 7> prawe = kolumny(nowa.nastepny());
                for (std::size_t c = 0; c < std::size(lewe); ++c) {
                    EXPECT_TRUE(rowne(lewe[c], prawe[c]))
                        << "x = " << x << " n = " << n << " column " << c << ": " << lewe[c]
                        << " against " << prawe[c];
                }
            }
        }
    }
}

// What terms shows ends in the very sum: its result is suma's, and where no
// last operation follows it is the last running value.
TEST(Rozpisz, EndsInTheSum) {
    for (const auto& p : przypadki::kMetody) {
        Sposob s;
        s.metoda = p.metoda;
        s.typ = p.typ;
        s.forma = p.forma;
        s.srodek = p.srodek;
        s.wykladnikSrodka = p.wykladnikSrodka;
        const taylor::Rozpisana r = taylor::rozpisz(s, p.x, p.n);
        ASSERT_FALSE(r.skladniki.empty());
        EXPECT_TRUE(rowne(r.wynik, p.suma)) << taylor::nazwa(p.metoda) << " x = " << p.x;
        if (!r.osobnyWynik) {
            EXPECT_TRUE(rowne(r.skladniki.back().suma, p.suma))
                << taylor::nazwa(p.metoda) << " x = " << p.x << " n = " << p.n;
        }
    }
}

}  // namespace
