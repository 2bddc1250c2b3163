// The exact reference: its rounding of quotients, its double sums against
// the evaluator's, and its bounds against the exact parts of the error.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the test sums as the evaluator does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Bits.h"
#include "PrzypadkiMetod.h"
#include "evaluator/Series.h"
#include "evaluator/Sumy.h"
#include "evaluator/Taylor.h"
#include "reference/Dokladne.h"
#include "reference/Srodek.h"

namespace {

using taylor::Forma;
using taylor::reference::Calkowita;

Calkowita potegaDwojki(int k) { return Calkowita(1) << k; }

struct Iloraz {
    Calkowita licznik;
    Calkowita mianownik;
    double najblizsza;
    double wGore;
};

const double kNajmniejsza = std::numeric_limits<double>::denorm_min();
const double kNajwieksza = std::numeric_limits<double>::max();
const double kInf = std::numeric_limits<double>::infinity();

// Quotients next to the places where rounding turns: halfway cases (ties to
// even), the subnormals and the edge of the range.
std::vector<Iloraz> ilorazy() {
    const Calkowita d53 = potegaDwojki(53);
    return {
        {Calkowita(1), Calkowita(3), 1.0 / 3.0, std::nextafter(1.0 / 3.0, 2.0)},
        {Calkowita(-1), Calkowita(3), -1.0 / 3.0, -1.0 / 3.0},
        {d53 + 1, d53, 1.0, std::nextafter(1.0, 2.0)},          // a tie, to even: down
        {d53 + 3, d53, 1.0 + 0x1p-51, 1.0 + 0x1p-51},           // a tie, to even: up
        {Calkowita(1), potegaDwojki(1075), 0.0, kNajmniejsza},  // half the least: to 0
        {Calkowita(3), potegaDwojki(1076), kNajmniejsza, kNajmniejsza},
        {Calkowita(3), potegaDwojki(1075), 2 * kNajmniejsza, 2 * kNajmniejsza},  // tie: up to even
        {Calkowita(-1), potegaDwojki(2000), -0.0, -0.0},
        {Calkowita(1), potegaDwojki(2000), 0.0, kNajmniejsza},
        {potegaDwojki(1024) - potegaDwojki(970), Calkowita(1), kInf,
         kInf},  // a tie past the largest
        {potegaDwojki(1024) - potegaDwojki(970) - 1, Calkowita(1), kNajwieksza, kInf},
        {potegaDwojki(1024) - potegaDwojki(971), Calkowita(1), kNajwieksza, kNajwieksza},
        {-potegaDwojki(1100), Calkowita(7), -kInf, -kInf},
        {Calkowita(0), Calkowita(5), 0.0, 0.0},
        // Ties to even that carry out of the significand into the next
        // binade: from an odd exponent field (2^52's, 2^-4's) and an even one
        // (2^53's), and from the largest subnormal to the least normal.
        {d53 * 2 - 1, Calkowita(2), 0x1p53, 0x1p53},
        {d53 * 2 - 1, potegaDwojki(57), 0x1p-3, 0x1p-3},
        {d53 * 2 - 1, Calkowita(1), 0x1p54, 0x1p54},
        {d53 - 1, potegaDwojki(1075), 0x1p-1022, 0x1p-1022},
    };
}

TEST(Reference, QuotientsRoundNearestAndUp) {
    for (const Iloraz& p : ilorazy()) {
        SCOPED_TRACE(p.licznik.str() + " / " + p.mianownik.str());
        EXPECT_TRUE(
            takieSameBity(taylor::reference::najblizsza(p.licznik, p.mianownik), p.najblizsza));
        if (p.licznik >= 0) {
            EXPECT_TRUE(takieSameBity(taylor::reference::wGore(p.licznik, p.mianownik), p.wGore));
        }
    }
}

TEST(Reference, EveryDoubleIsItsOwnNearest) {
    for (const double v : {1.0, -0.1, kNajmniejsza, 0x1p-1022, -kNajwieksza, 745.0, 1e-300}) {
        const taylor::reference::Dwojkowa d = taylor::reference::dwojkowa(v);
        const Calkowita licznik = d.e >= 0 ? Calkowita(d.m << d.e) : d.m;
        const Calkowita mianownik = d.e >= 0 ? Calkowita(1) : potegaDwojki(-d.e);
        EXPECT_TRUE(takieSameBity(taylor::reference::najblizsza(licznik, mianownik), v)) << v;
    }
}

const std::vector<double> kPunkty = {-745.0, -100.0, -20.0, -1.0, -0.5,  -1e-5, 0.0,  1e-5,
                                     0.5,    1.0,    3.0,   20.0, 100.0, 709.0, 745.0};

// The program's form is bit for bit the evaluator's sum; the textbook form
// the plain sum of the same terms.
TEST(Reference, SumsAreTheEvaluators) {
    for (const double x : kPunkty) {
        const taylor::KolejneSumy sumy(x);
        for (int n = 0; n <= 400; ++n) {
            ASSERT_TRUE(takieSameBity(sumy.suma(Forma::Programu, n), taylor::detail::suma(x, n)))
                << "x = " << x << ", n = " << n;
            double T = 1.0;
            for (int i = 1; i <= std::min(n, taylor::detail::kNajwiekszaSkonczonaSilnia); ++i) {
                T = T + taylor::detail::kSilnie.odwrotnosc[i] * taylor::pow(x, i);
            }
            ASSERT_TRUE(takieSameBity(sumy.suma(Forma::Podrecznikowa, n), T))
                << "x = " << x << ", n = " << n;
            ASSERT_TRUE(takieSameBity(taylor::sumaPodrecznikowa(x, n), T));
        }
    }
}

struct Punkt {
    double x;
    Forma forma;
};

class Bounds : public testing::TestWithParam<Punkt> {};

// |e^x - P| and |P - S|, each exact and rounded once, within their bounds,
// which are rounded up, for every step count where the rounding bound holds
// (and the truncation bound everywhere).
TEST_P(Bounds, Hold) {
    const Punkt p = GetParam();
    // The most steps the commands take, at the ends of their points too.
    const int maksKrokow = p.x == -20.0 || p.x == 1.0 || std::fabs(p.x) == 745.0 ? 1000 : 200;
    taylor::reference::Anatomia anatomia(p.x, p.forma);
    int sprawdzone = 0;
    for (int n = 0; n <= maksKrokow; ++n) {
        const taylor::reference::Wiersz w = anatomia.nastepny();
        ASSERT_LE(std::fabs(w.obciecie), w.granicaObciecia) << "n = " << n;
        if (w.zakres == taylor::Zakres::Normalny) {
            ASSERT_LE(std::fabs(w.zaokraglenie), w.granicaZaokraglenia) << "n = " << n;
            ++sprawdzone;
        }
    }
    // Up to 169 steps (170 for the textbook form) the factorials are finite.
    if (p.x != 0.0 && std::fabs(p.x) <= 100.0 && std::fabs(p.x) >= 1e-5) {
        EXPECT_GE(sprawdzone, 20);
    }
}

std::vector<Punkt> punktyObuForm() {
    std::vector<Punkt> wynik;
    for (const double x : kPunkty) {
        wynik.push_back({x, Forma::Programu});
        wynik.push_back({x, Forma::Podrecznikowa});
    }
    return wynik;
}

// "m20_program", "0p00001_textbook", ...
std::string nazwa(const testing::TestParamInfo<Punkt>& info) {
    std::string x = std::to_string(info.param.x);
    x.erase(x.find_last_not_of('0') + 1);
    if (!x.empty() && x.back() == '.') {
        x.pop_back();
    }
    for (char& c : x) {
        if (c == '.' || c == '-') {
            c = c == '.' ? 'p' : 'm';
        }
    }
    return x + (info.param.forma == Forma::Programu ? "_program" : "_textbook");
}

INSTANTIATE_TEST_SUITE_P(Steps, Bounds, testing::ValuesIn(punktyObuForm()), nazwa);

// Neighbouring doubles: at the first a term is exactly the least normal
// double, at the second just below it; the textbook sum's (1/3!) x^3 and
// the program's correction x^11 / 11! (searched for, and checked, apart).
constexpr double kWyrazNormalny = 5.110913851014446e-103;
constexpr double kWyrazPonizej = 5.110913851014445e-103;
constexpr double kPoprawkaNormalna = 5.279477248699917e-28;
constexpr double kPoprawkaPonizej = 5.279477248699916e-28;

struct Granica {
    double x;
    Forma forma;
    int n;
    taylor::Zakres zakres;
};

void PrintTo(const Granica& g, std::ostream* os) {
    *os << "x = " << g.x << (g.forma == Forma::Programu ? ", program" : ", textbook")
        << ", n = " << g.n;
}

class RangeTurns : public testing::TestWithParam<Granica> {};

// The step count where the rounding bound stops holding, on both sides:
// the bound is a number exactly where the operations stay normal and
// finite, and then holds.
TEST_P(RangeTurns, WhereNormalEnds) {
    const Granica g = GetParam();
    taylor::reference::Anatomia anatomia(g.x, g.forma);
    taylor::reference::Wiersz w{};
    for (int n = 0; n <= g.n; ++n) {
        w = anatomia.nastepny();
    }
    EXPECT_EQ(taylor::KolejneSumy(g.x).zakres(g.forma, g.n), g.zakres);
    ASSERT_EQ(w.zakres, g.zakres);
    if (g.zakres == taylor::Zakres::Normalny) {
        EXPECT_LE(std::fabs(w.zaokraglenie), w.granicaZaokraglenia);
    } else {
        EXPECT_TRUE(std::isnan(w.granicaZaokraglenia));
    }
}

using taylor::Zakres;
INSTANTIATE_TEST_SUITE_P(Edges, RangeTurns,
                         testing::Values(
                             // At 66 the power of degree 169 is finite and that of degree 170 not.
                             Granica{66.0, Forma::Podrecznikowa, 169, Zakres::Normalny},
                             Granica{66.0, Forma::Podrecznikowa, 170, Zakres::Nadmiar},
                             Granica{66.0, Forma::Programu, 168, Zakres::Normalny},
                             Granica{66.0, Forma::Programu, 169, Zakres::Nadmiar},
                             // At 1 every term is normal: only the factorials end the bound.
                             Granica{1.0, Forma::Programu, 169, Zakres::Normalny},
                             Granica{1.0, Forma::Programu, 170, Zakres::Nadmiar},
                             Granica{1.0, Forma::Podrecznikowa, 170, Zakres::Normalny},
                             Granica{1.0, Forma::Podrecznikowa, 171, Zakres::Nadmiar},
                             Granica{kWyrazNormalny, Forma::Podrecznikowa, 3, Zakres::Normalny},
                             Granica{kWyrazPonizej, Forma::Podrecznikowa, 3, Zakres::Niedomiar},
                             Granica{kWyrazNormalny, Forma::Podrecznikowa, 4, Zakres::Niedomiar},
                             Granica{kPoprawkaNormalna, Forma::Programu, 10, Zakres::Normalny},
                             Granica{kPoprawkaPonizej, Forma::Programu, 10, Zakres::Niedomiar}));

taylor::reference::Wiersz wiersz(double x, Forma forma, int n) {
    taylor::reference::Anatomia anatomia(x, forma);
    taylor::reference::Wiersz w{};
    for (int i = 0; i <= n; ++i) {
        w = anatomia.nastepny();
    }
    return w;
}

// The textbook sum of degree 170 at 66: the last power overflows, the sum
// is infinite, and the error and the rounding are -inf; the row before is
// finite.
TEST(Reference, TextbookLastPowerOverflows) {
    const taylor::reference::Wiersz przed = wiersz(66.0, Forma::Podrecznikowa, 169);
    EXPECT_TRUE(std::isfinite(przed.S));
    EXPECT_TRUE(std::isfinite(przed.blad));
    const taylor::reference::Wiersz w = wiersz(66.0, Forma::Podrecznikowa, 170);
    EXPECT_EQ(w.S, kInf);
    EXPECT_EQ(w.blad, -kInf);
    EXPECT_EQ(w.wzgledny, -kInf);
    EXPECT_EQ(w.zaokraglenie, -kInf);
    EXPECT_TRUE(std::isfinite(w.obciecie));
    EXPECT_LE(std::fabs(w.obciecie), w.granicaObciecia);
}

// The program's sum with no steps at -0 is 0 + (-0) / 1, +0; so is its
// rounding, and the largest term |-0|.
TEST(Reference, ExactZeroSumIsPlusZero) {
    const taylor::reference::Wiersz w = wiersz(-0.0, Forma::Programu, 0);
    EXPECT_TRUE(takieSameBity(w.S, 0.0));
    EXPECT_TRUE(takieSameBity(w.zaokraglenie, 0.0));
    EXPECT_TRUE(takieSameBity(w.najwiekszy, 0.0));
    EXPECT_TRUE(takieSameBity(w.obciecie, 1.0));
    EXPECT_TRUE(takieSameBity(w.blad, 1.0));
}

// At 2.5 the terms are 1, 2.5, 3.125 and 125/48: the program with 2 steps
// skips 3.125, the largest, and adds 125/48 in its place.
TEST(Reference, LargestOfTheTermsAddedOnly) {
    EXPECT_TRUE(takieSameBity(wiersz(2.5, Forma::Programu, 2).najwiekszy, 125.0 / 48.0));
    EXPECT_TRUE(takieSameBity(wiersz(2.5, Forma::Podrecznikowa, 2).najwiekszy, 3.125));
    EXPECT_TRUE(takieSameBity(wiersz(2.5, Forma::Programu, 3).najwiekszy, 3.125));
}

// e^a rounded to double and to float, as methods.py rounds mpmath's value.
TEST(Reference, ExpOfCentreRoundedOnce) {
    for (const przypadki::Przypadek& s : przypadki::kMetody) {
        EXPECT_TRUE(
            takieSameBity(taylor::reference::wykladnikSrodka(s.srodek, s.typ), s.wykladnikSrodka))
            << s.srodek << " " << taylor::nazwa(s.typ);
    }
}

}  // namespace
