// The comparison with T in the scale of the double-word e^x, V 2^k with V
// near 1: S 2^-k against V, so that neither side leaves double's range.
#include "reference/Tolerancja.h"

#include <cmath>

namespace taylor::reference {

namespace {

constexpr double u = 0x1p-53;  // the unit roundoff of double
// Beyond it, a scaled sum that overflows may still reach T.
constexpr double kNajwiekszaRozstrzygana = 0x1p1021;

}  // namespace

Tolerancja::Tolerancja(double punkt, double tolerancja)
    : x(punkt),
      T(tolerancja),
      przyblizona(punkt >= -kZasiegPrzyblizonej && punkt <= kZasiegPrzyblizonej) {
    if (przyblizona) {
        V = przyblizonaWykladnicza(x);
        const int polowa = -V.k / 2;
        skala1 = std::ldexp(1.0, polowa);
        skala2 = std::ldexp(1.0, -V.k - polowa);
    }
}

// With s = S 2^-k and e = e^x 2^-k, the relative error is |e - s| / e, e
// within kBladPrzyblizonej of V = hi + lo, 1 <= hi <= 2. The scaled sum
// s' = fl(fl(S 2^-a) 2^-b), a + b = k, is s itself except where a product
// falls below the normal range: within 2^-1074 of s, below 2^-1074 of e.
// With d the computed V - s' (two-sum, then the low words added: within
// u |d| + 2u^2 (|a| + V) of V - s', a its first word) and r = fl(|d| / hi),
// the exact relative error lies within r (1 +- 4u) +- (4u^2 (|a| / hi + 1) +
// 2 kBladPrzyblizonej); the margins below are twice that, for the roundings
// of their own arithmetic, and cover the 2^-1074 as well. Where s'
// overflows, |s| >= 2^1023 (it is a double times a power of two, or more
// where the first product overflows), so the relative error is above
// 2^1023 / 2.01 - 1 > 2^1021.
int Tolerancja::przyblizenie(double S) const {
    if (!przyblizona) {
        return -1;
    }
    const double s = (S * skala1) * skala2;
    if (s - s != 0.0) {
        return T <= kNajwiekszaRozstrzygana ? 0 : -1;
    }
    const DwaSlowa& v = V.v;
    const double a = v.hi - s;
    const double bb = a - v.hi;
    const double b = (v.hi - (a - bb)) + (-s - bb);  // a + b = v.hi - s exactly
    const double d = a + (b + v.lo);
    const double r = std::fabs(d) / v.hi;
    const double eta = 8.0 * u * u * (std::fabs(a) / v.hi + 2.0) + 4.0 * kBladPrzyblizonej;
    if (r * (1.0 + 8.0 * u) + eta <= T) {
        return 1;
    }
    if (r * (1.0 - 8.0 * u) - eta > T) {
        return 0;
    }
    return -1;
}

bool Tolerancja::osiaga(double S) {
    const int rozstrzygniecie = przyblizenie(S);
    if (rozstrzygniecie >= 0) {
        return rozstrzygniecie == 1;
    }
    if (!wykladnicza) {
        wykladnicza.emplace(x, skalaDecyzji(x));
    }
    return wykladnicza->osiaga(S, T);
}

}  // namespace taylor::reference
