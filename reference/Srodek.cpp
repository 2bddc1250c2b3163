// e^a rounded to the type of a sum: through the double nearest to it, which
// rounds to the nearest float but where it lies halfway between two floats.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the halfway point is worked out in double.
#include <cmath>
#include <limits>

#include "reference/Dokladne.h"
#include "reference/Srodek.h"

namespace taylor::reference {

namespace {

// -1, 0 or 1 as the enclosure of e^a lies below, around or above v >= 0.
int porownaj(const Przedzial& p, double v) {
    const Dwojkowa d = dwojkowa(v);
    // v = m 2^e against [dol, gora] 2^-skala, both at the scale 2^-(skala + s).
    const int s = std::max(0, -(d.e + p.skala));
    const Calkowita V = d.m << (d.e + p.skala + s);
    if ((p.gora << s) < V) {
        return -1;
    }
    if ((p.dol << s) > V) {
        return 1;
    }
    return 0;
}

}  // namespace

double wykladnikSrodka(double a, Typ typ) {
    if (a == 0.0) {
        return 1.0;
    }
    Wykladnicza e(a, skalaDecyzji(a));
    const double D = e.najblizsza();
    if (typ == Typ::Double) {
        return D;
    }
    constexpr double kNajwiekszaFloat = static_cast<double>(std::numeric_limits<float>::max());
    // The floats on either side of D, and the halfway point between them.
    float dol = 0.0f;
    float gora = 0.0f;
    double polowa = 0.0;
    if (D > kNajwiekszaFloat) {
        dol = std::numeric_limits<float>::max();
        gora = std::numeric_limits<float>::infinity();
        polowa = 0x1p128 - 0x1p103;
    } else {
        dol = static_cast<float>(D);
        if (static_cast<double>(dol) > D) {
            dol = std::nextafter(dol, 0.0f);
        }
        if (static_cast<double>(dol) == D) {
            return D;
        }
        gora = std::nextafter(dol, std::numeric_limits<float>::infinity());
        polowa =
            static_cast<double>(dol) + (static_cast<double>(gora) - static_cast<double>(dol)) / 2.0;
    }
    if (D != polowa) {
        return static_cast<double>(D < polowa ? dol : gora);
    }
    // e^a is transcendental: it is never the halfway point itself.
    for (;;) {
        const int strona = porownaj(e.przedzial(), polowa);
        if (strona != 0) {
            return static_cast<double>(strona < 0 ? dol : gora);
        }
        e.dokladniej();
    }
}

}  // namespace taylor::reference
