// Rigorous bounds of truncation and rounding for every way of summing.
#include "reference/Granice.h"

#include <limits>

namespace taylor::reference {

Granice::Granice(const Sposob& sposob, double x) : s(sposob), x(x) {}

// Infinite bounds hold for everything; the derivations replace them.
GraniceWiersza Granice::nastepny() {
    ++n;
    constexpr double kWszystko = std::numeric_limits<double>::infinity();
    return {kWszystko, Zakres::Normalny, kWszystko};
}

}  // namespace taylor::reference
