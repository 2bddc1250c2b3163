// Rigorous bounds of the two parts of the error of every way of summing:
// the truncation |e^x - P| and the rounding |P - S|, P the exact value of
// the polynomial the way evaluates and S its sum in the way's type.
#ifndef TAYLOR_REFERENCE_GRANICE_H
#define TAYLOR_REFERENCE_GRANICE_H

#include <vector>

#include "evaluator/Metody.h"

namespace taylor::reference {

namespace detail {

// A nonnegative real m * 2^e, held as an upper (or a lower) bound, its
// exponent unbounded: no step of a bound overflows or underflows where the
// bound itself would not.
struct Rzeczywista {
    double m = 0.0;  // 0, +inf, or 1/2 <= m < 1
    long long e = 0;
};

// The terms rho^i / i! and their running sums, from above (or below),
// grown as the rows need them.
struct Szereg {
    Rzeczywista rho;
    bool wGore = true;
    std::vector<Rzeczywista> wyrazy;
    std::vector<Rzeczywista> sumy;  // sumy[i]: the terms of degree 0 to i
    // For the recurrence and Horner's rule, from degree 1 to i: the terms
    // weighted by the method's own count of degree i, the terms, their
    // running sums summed, and the least term and the largest i t_i from
    // degree 2 on.
    std::vector<Rzeczywista> wazone;
    std::vector<Rzeczywista> odJedynki;
    std::vector<Rzeczywista> sumySum;
    std::vector<Rzeczywista> najmniejszy;
    std::vector<Rzeczywista> najwiekszy;
};

}  // namespace detail

// The bounds of one row, both rounded up: zakres is Normalny where the
// rounding bound holds, else the end of the type's range its operations
// leave (and zaokraglenia is not to be printed).
struct GraniceWiersza {
    double obciecia;
    Zakres zakres;
    double zaokraglenia;
};

// The bounds for n = 0, 1, 2, ... steps at one point x, one row after the
// other, for any way of summing (method, type, form, centre with its E_a).
class Granice {
public:
    Granice(const Sposob& sposob, double punkt);
    GraniceWiersza nastepny();

private:
    using Rzeczywista = detail::Rzeczywista;
    using Szereg = detail::Szereg;

    // |Q - M(d)| for the method's own value Q at d^, with its range.
    struct Metody {
        Zakres zakres;
        Rzeczywista granica;
    };
    Metody metody(int kroki) const;
    Rzeczywista obciecie(int kroki) const;

    Sposob s;
    double x;
    int n = 0;
    // Of the point, worked out once (every bound an upper one unless named
    // a lower one):
    double dDaszek = 0.0;    // d^, the method's rounded x - a
    double E = 1.0;          // E_a in the type
    Rzeczywista bladD;       // |d^ - d|
    Rzeczywista modulD;      // |d|
    Rzeczywista modulDDol;   // |d|, a lower bound
    Rzeczywista wykladnikA;  // e^a
    Rzeczywista wykladnikX;  // e^x
    Rzeczywista bladE;       // |E_a - e^a|
    int k = 0;               // the reduction's k
    double rDaszek = 0.0;    // the reduction's r^
    Rzeczywista bladR;       // |r^ - r|, r = d - k ln 2 exactly
    // The terms of the truncation (at |d|, or |r| for the reduction), of
    // the derivative (at the largest |d| or |r| between the exact and the
    // rounded one) and of the reciprocal's T_n(-d) from below.
    mutable Szereg szeregObciecia;
    mutable Szereg pochodnej;
    mutable Szereg odwrotnej;
    mutable Szereg szeregMetody;  // at |d^|, for the recurrence and Horner's rule
};

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_GRANICE_H
