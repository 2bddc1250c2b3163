// The double-word e^x of a point as V 2^k with V near 1, and the exact e^x
// made on the first comparison that needs it.
#include "evaluator/FloatingPoint.h"
// The guard above comes first, as in every source that computes.
#include <cstdint>
#include <cstring>

#include "reference/Tolerancja.h"

namespace taylor::reference {

namespace {

// 2^e for a normal power, -1022 <= e <= 1023, from its bits.
double potegaDwojki(int e) {
    const auto b = static_cast<std::uint64_t>(e + 1023) << 52U;
    double v = 0.0;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

}  // namespace

Tolerancja::Tolerancja(double punkt, double tolerancja)
    : x(punkt),
      T(tolerancja),
      przyblizona(punkt >= -kZasiegPrzyblizonej && punkt <= kZasiegPrzyblizonej) {
    if (przyblizona) {
        V = przyblizonaWykladnicza(x);
        const int polowa = -V.k / 2;
        skala1 = potegaDwojki(polowa);
        skala2 = potegaDwojki(-V.k - polowa);
    }
}

bool Tolerancja::dokladnie(double S) {
    if (!wykladnicza) {
        wykladnicza.emplace(x, skalaDecyzji(x));
    }
    return wykladnicza->osiaga(S, T);
}

}  // namespace taylor::reference
