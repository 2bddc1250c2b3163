// The methods of summation, in double and float, about any centre: against
// sums worked out apart (golden/reference/methods.py), and the default
// against the program's own sums.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the test compares with sums that round as
// the evaluator's.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Bits.h"
#include "PrzypadkiMetod.h"
#include "evaluator/Metody.h"
#include "evaluator/Series.h"
#include "evaluator/Sumy.h"

namespace {

using taylor::Forma;
using taylor::Metoda;
using taylor::Sposob;
using taylor::Typ;

constexpr double kInf = std::numeric_limits<double>::infinity();
using przypadki::Przypadek;

// Where a method's sum is NaN, any NaN will do; everything else to the bit.
bool zgodne(double oczekiwana, double otrzymana) {
    return oczekiwana != oczekiwana ? otrzymana != otrzymana : takieSameBity(oczekiwana, otrzymana);
}

TEST(Metody, EverySumAsWorkedOutApart) {
    int zle = 0;
    for (const Przypadek& p : przypadki::kMetody) {
        const Sposob s{p.metoda, p.typ, p.forma, p.srodek, p.wykladnikSrodka};
        const double S = taylor::suma(s, p.x, p.n);
        if (!zgodne(p.suma, S) && ++zle <= 20) {
            ADD_FAILURE() << taylor::nazwa(p.metoda) << " " << taylor::nazwa(p.typ)
                          << (p.forma == Forma::Programu ? " program" : " textbook")
                          << " a=" << p.srodek << " x=" << p.x << " n=" << p.n << ": expected "
                          << p.suma << ", got " << S;
        }
    }
    EXPECT_EQ(zle, 0);
}

// The default is the program's sum in either form, to the bit, at the step
// counts where the loops turn (171 factorials, the 32 unrolled ones).
TEST(Metody, TheDefaultIsTheProgramsSum) {
    const double punkty[] = {-745.0, -20.0, -1.5, -1.0,  -0.0,  0.0,   1e-300, 5e-324,
                             0.3,    1.0,   20.0, 700.0, 710.0, 1e300, -1e300};
    for (const double x : punkty) {
        for (const int n : {0, 1, 2, 5, 31, 32, 33, 100, 169, 170, 171, 172, 1000}) {
            Sposob s;
            EXPECT_TRUE(takieSameBity(taylor::suma(s, x, n), taylor::detail::suma(x, n)))
                << x << " " << n;
            s.forma = Forma::Podrecznikowa;
            EXPECT_TRUE(takieSameBity(taylor::suma(s, x, n), taylor::sumaPodrecznikowa(x, n)))
                << x << " " << n;
        }
    }
}

// The loops that stop early (a term 0, a sum NaN) give what the whole loop
// gives: the program's form at counts beyond every table.
TEST(Metody, LongLoopsAsTheirOwnShortcuts) {
    for (const Metoda m : {Metoda::Recurrence, Metoda::Horner}) {
        for (const Typ t : {Typ::Double, Typ::Float}) {
            const Sposob s{m, t, Forma::Podrecznikowa, 0.0, 1.0};
            EXPECT_EQ(taylor::suma(s, 1.0, 100000), taylor::suma(s, 1.0, 1000)) << taylor::nazwa(m);
            EXPECT_TRUE(std::isnan(taylor::suma(s, -1e30, 3000)) ||
                        std::isinf(taylor::suma(s, -1e30, 3000)));
        }
    }
}

TEST(Metody, FloatFactorialsEndAt34) {
    EXPECT_EQ(taylor::najwiekszaSkonczonaSilnia(Typ::Float), 34);
    EXPECT_EQ(taylor::najwiekszaSkonczonaSilnia(Typ::Double), 170);
}

// The reduction's k and r at the ends of the scaling: 2^k leaving the range
// rounds once (to a subnormal, to 0 or to infinity), as ldexp would.
TEST(Metody, ReducedScalesOnceAtTheEnds) {
    const Sposob s{Metoda::Reduced, Typ::Double, Forma::Podrecznikowa, 0.0, 1.0};
    EXPECT_EQ(taylor::suma(s, 800.0, 30), kInf);
    EXPECT_TRUE(takieSameBity(taylor::suma(s, -800.0, 30), 0.0));
    const double S = taylor::suma(s, -740.0, 30);
    const taylor::Zredukowany z = taylor::zredukuj(Typ::Double, -740.0);
    Sposob r = s;
    r.metoda = Metoda::Forward;
    EXPECT_EQ(S, std::ldexp(taylor::suma(r, z.r, 30), z.k));
    EXPECT_LT(S, std::numeric_limits<double>::min());
    EXPECT_GT(S, 0.0);
}

}  // namespace
