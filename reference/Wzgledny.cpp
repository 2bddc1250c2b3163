// The relative error by the ends of e^x's enclosure: (e - S) / e falls or
// rises with e, so where both ends round to one double that double is the
// exact quotient's nearest; where they do not, the enclosure is made finer.
#include "reference/Wzgledny.h"

#include <limits>

namespace taylor::reference {

namespace {

// The bits of e^x's enclosure beyond double's 53 that settle most
// quotients at once, the sum's error being a few units in e^x's last place.
constexpr int kDodatkoweBity = 128;

// The double nearest to (D 2^-W - S) / (D 2^-W), S = m 2^k.
double koniec(const Calkowita& D, int W, const Dwojkowa& s) {
    const int przesuniecie = s.e + W;
    if (przesuniecie >= 0) {
        return najblizsza(D - (s.m << przesuniecie), D);
    }
    const Calkowita Dq = D << -przesuniecie;
    return najblizsza(Dq - s.m, Dq);
}

}  // namespace

BladWzgledny::BladWzgledny(double x) : e(x, skalaDecyzji(x) + kDodatkoweBity) {}

double BladWzgledny::operator()(double S) {
    if (S != S) {
        return S;
    }
    if (S - S != 0.0) {
        return S > 0.0 ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    }
    if (S == 0.0) {
        return 1.0;
    }
    const Dwojkowa s = dwojkowa(S);
    for (;;) {
        const Przedzial& p = e.przedzial();
        const double dol = koniec(p.dol, p.skala, s);
        if (dol == koniec(p.gora, p.skala, s)) {
            return dol;
        }
        e.dokladniej();
    }
}

}  // namespace taylor::reference
