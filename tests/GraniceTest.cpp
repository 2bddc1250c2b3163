// The bounds of truncation and rounding of every way of summing: against the
// exact parts of the error worked out apart (golden/reference/bounds.py).
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums compared round as the evaluator's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "Bits.h"
#include "evaluator/Metody.h"
#include "reference/Dokladne.h"
#include "reference/Granice.h"

namespace {

using taylor::Forma;
using taylor::Metoda;
using taylor::Sposob;
using taylor::Typ;
using taylor::Zakres;
using taylor::reference::Granice;
using taylor::reference::GraniceWiersza;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// One row: the way, the point, the steps, the sum, and the exact truncation
// |e^x - P| and rounding |P - S|, each between two doubles.
struct Dokladny {
    Metoda metoda;
    Typ typ;
    Forma forma;
    double srodek;
    double wykladnikSrodka;
    double x;
    int n;
    double S;
    double obciecieOd, obciecieDo;
    double zaokraglenieOd, zaokraglenieDo;
};

const Dokladny kDokladne[] = {
#include "golden/reference/bounds.inc"
};

std::string opis(const Dokladny& d) {
    return std::string(taylor::nazwa(d.metoda)) + " " + taylor::nazwa(d.typ) +
           (d.forma == Forma::Programu ? " program" : " textbook") +
           " a=" + std::to_string(d.srodek) + " x=" + std::to_string(d.x) +
           " n=" + std::to_string(d.n);
}

Sposob sposob(const Dokladny& d) { return {d.metoda, d.typ, d.forma, d.srodek, d.wykladnikSrodka}; }

bool taSama(const Dokladny& a, const Dokladny& b) {
    return a.metoda == b.metoda && a.typ == b.typ && a.forma == b.forma &&
           takieSameBity(a.srodek, b.srodek) && takieSameBity(a.x, b.x);
}

std::string klucz(const Dokladny& d) {
    return std::string(taylor::nazwa(d.metoda)) + " " + taylor::nazwa(d.typ) +
           (d.forma == Forma::Programu ? " program" : " textbook");
}

// How far above the exact value a bound is, at best, over the rows where
// that says something (the point not the centre, the steps enough for a
// few roundings): a bound of the classical kind attains its exact value
// within a small factor where a few roundings each come near half an ulp.
struct Najblizej {
    double obciecia = kInf;
    double zaokraglenia = kInf;
};
// Lagrange's e^xi against max(e^a, e^x): near 1 where |x - a| is small.
constexpr double kCzynnikObciecia = 2.0;
// A few roundings of nearly half an ulp each against the count of all the
// roundings: the worst best row of every method, type and form is 4.31.
constexpr double kCzynnikZaokraglenia = 5.0;

TEST(Granice, HoldAtEveryRowWorkedOutApart) {
    int zle = 0;
    // Rows where the rounding bound holds, by method and type: none would
    // make the test empty.
    std::map<std::string, int> wZakresie;
    std::map<std::string, Najblizej> najblizej;
    const Dokladny* poprzedni = nullptr;
    Granice* g = nullptr;
    int wiersz = 0;
    GraniceWiersza w{};
    for (const Dokladny& d : kDokladne) {
        if (poprzedni == nullptr || !taSama(*poprzedni, d)) {
            delete g;
            g = new Granice(sposob(d), d.x);
            wiersz = 0;
        }
        poprzedni = &d;
        for (; wiersz <= d.n; ++wiersz) {
            w = g->nastepny();
        }
        const double S = taylor::suma(sposob(d), d.x, d.n);
        ASSERT_TRUE(takieSameBity(S, d.S) || (S != S && d.S != d.S)) << opis(d);
        // A bound holds where it is at or above the upper end of the exact
        // value's enclosure.
        if (!(w.obciecia >= d.obciecieDo) && ++zle <= 20) {
            ADD_FAILURE() << opis(d) << ": truncation bound " << w.obciecia << " below "
                          << d.obciecieDo;
        }
        const bool mowi = d.x != d.srodek && std::fabs(d.x) > 1e-200;
        Najblizej& b = najblizej[klucz(d)];
        if (mowi && d.n >= 1 && d.obciecieOd > 0) {
            b.obciecia = std::min(b.obciecia, w.obciecia / d.obciecieOd);
        }
        if (w.zakres == Zakres::Normalny) {
            if (mowi && d.n >= 2 && d.zaokraglenieOd > 0) {
                b.zaokraglenia = std::min(b.zaokraglenia, w.zaokraglenia / d.zaokraglenieOd);
            }
            ++wZakresie[std::string(taylor::nazwa(d.metoda)) + " " + taylor::nazwa(d.typ)];
            if (!(w.zaokraglenia >= d.zaokraglenieDo) && ++zle <= 20) {
                ADD_FAILURE() << opis(d) << ": rounding bound " << w.zaokraglenia << " below "
                              << d.zaokraglenieDo;
            }
        }
    }
    delete g;
    EXPECT_EQ(zle, 0);
    EXPECT_EQ(najblizej.size(), std::size_t{2} * 2 * taylor::kIleMetod);
    for (const auto& [k, b] : najblizej) {
        EXPECT_LE(b.obciecia, kCzynnikObciecia) << k;
        EXPECT_LE(b.zaokraglenia, kCzynnikZaokraglenia) << k;
    }
    for (Metoda m : taylor::kMetody) {
        for (Typ t : {Typ::Double, Typ::Float}) {
            EXPECT_GT((wZakresie[std::string(taylor::nazwa(m)) + " " + taylor::nazwa(t)]), 20)
                << taylor::nazwa(m) << " " << taylor::nazwa(t);
        }
    }
}

// The classical bound of the sums about 0, its counts found by following
// every operation of the method (golden/reference/counts.py).
struct Klasyczna {
    Metoda metoda;
    Typ typ;
    Forma forma;
    double x;
    int n;
    double S;
    double od, doGranicy;
};

const Klasyczna kKlasyczne[] = {
#include "golden/reference/counts.inc"
};

// The rounding bound is at least that sum: no count is too small. (It may
// be larger: an operation that can round may happen to be exact, and the
// traced count then leaves it out.)
TEST(Granice, CountEveryRounding) {
    int wZakresie = 0;
    for (const Klasyczna& k : kKlasyczne) {
        const Sposob s{k.metoda, k.typ, k.forma, 0.0, 1.0};
        ASSERT_TRUE(takieSameBity(taylor::suma(s, k.x, k.n), k.S));
        Granice g(s, k.x);
        GraniceWiersza w{};
        for (int i = 0; i <= k.n; ++i) {
            w = g.nastepny();
        }
        if (w.zakres != Zakres::Normalny) {
            continue;
        }
        ++wZakresie;
        const std::string opis = std::string(taylor::nazwa(k.metoda)) + " " + taylor::nazwa(k.typ) +
                                 " x=" + std::to_string(k.x) + " n=" + std::to_string(k.n) +
                                 (k.forma == Forma::Programu ? " program" : " textbook");
        EXPECT_GE(w.zaokraglenia, k.doGranicy) << opis;
    }
    EXPECT_GT(wZakresie, 300);
}

// The default way (forward, double, about 0) has today's bounds, worked out
// by the exact reference from the same formulas: the truncation bound is the
// same within the few ulps the bounds' own outward rounding adds (10^-12,
// some 5000 ulps), and the rounding bound at most that above today's, whose
// gamma takes 2n + 4 for the largest rounding count.
TEST(Granice, DefaultKeepsTodaysBounds) {
    constexpr double kUlpy = 1e-12;
    // Below the normal range a step out is a whole subnormal: a few of them.
    constexpr double kPodnormalne = 8 * std::numeric_limits<double>::denorm_min();
    for (const double x : {-20.0, -1.0, 0.5, 20.0, 700.0}) {
        for (const Forma forma : {Forma::Programu, Forma::Podrecznikowa}) {
            Sposob s;
            s.forma = forma;
            Granice g(s, x);
            taylor::reference::Anatomia anatomia(x, forma);
            for (int n = 0; n <= 175; ++n) {
                const GraniceWiersza w = g.nastepny();
                const taylor::reference::Wiersz a = anatomia.nastepny();
                EXPECT_GE(w.obciecia, a.granicaObciecia) << x << " " << n;
                EXPECT_LE(w.obciecia, a.granicaObciecia * (1 + kUlpy) + kPodnormalne)
                    << x << " " << n;
                EXPECT_EQ(w.zakres, a.zakres) << x << " " << n;
                if (w.zakres == Zakres::Normalny) {
                    EXPECT_LE(w.zaokraglenia, a.granicaZaokraglenia * (1 + kUlpy)) << x << " " << n;
                    EXPECT_GE(w.zaokraglenia, a.granicaZaokraglenia * (1 - 1e-9)) << x << " " << n;
                }
            }
        }
    }
}

}  // namespace
