// Whether sums reach a relative error at one point: decided with the
// double-word e^x where its error bound allows, exactly elsewhere. The
// double-word comparison is inline, as it is made for every step count.
#ifndef TAYLOR_REFERENCE_TOLERANCJA_H
#define TAYLOR_REFERENCE_TOLERANCJA_H

#include "evaluator/FloatingPoint.h"
// The guard above comes first: the comparison below must round as its
// margins assume.
#include <cmath>
#include <optional>

#include "reference/Dokladne.h"

namespace taylor::reference {

class Tolerancja {
public:
    // At the point punkt, with the tolerance finite and above 0.
    Tolerancja(double punkt, double tolerancja);

    // Whether |e^x - S| <= T e^x, exactly, for a finite S. The exact e^x
    // is made only for a comparison that lies too close for the double-word
    // one, or for every comparison where |x| > kZasiegPrzyblizonej.
    bool osiaga(double S) {
        const int rozstrzygniecie = przyblizenie(S);
        return rozstrzygniecie >= 0 ? rozstrzygniecie == 1 : dokladnie(S);
    }

private:
    // 1 or 0 where the double-word e^x decides, -1 where it lies too close.
    int przyblizenie(double S) const;
    bool dokladnie(double S);  // the comparison with the exact e^x

    double x;
    double T;
    bool przyblizona;
    PrzyblizonaWykladnicza V{};
    // 2^-k as two factors, each a double, for e^x = V 2^k.
    double skala1 = 1.0;
    double skala2 = 1.0;
    std::optional<Wykladnicza> wykladnicza;
};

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
inline int Tolerancja::przyblizenie(double S) const {
    constexpr double u = 0x1p-53;  // the unit roundoff of double
    // Beyond it, a scaled sum that overflows may still reach T.
    constexpr double kNajwiekszaRozstrzygana = 0x1p1021;
    if (!przyblizona) {
        return -1;
    }
    // An s' that overflows makes d undefined, which neither margin passes.
    const double s = (S * skala1) * skala2;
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
    // Beside T = 1 the margins cannot tell 1 - s / e or 1 + |s| / e from T
    // where s is far below e, but the sign of S can: 0 <= s <= s' + 2^-1074
    // < e gives a relative error 1 - s / e <= 1, and s < 0 one above 1.
    if (S >= 0.0 && s <= 0.5) {
        return T >= 1.0 ? 1 : -1;
    }
    if (S < 0.0 && T <= 1.0) {
        return 0;
    }
    if (s - s != 0.0) {
        return T <= kNajwiekszaRozstrzygana ? 0 : -1;
    }
    return -1;
}

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_TOLERANCJA_H
