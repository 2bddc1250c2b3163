// The sums of every method worked out apart (golden/reference/methods.py),
// for the tests of the methods and of e^a.
#ifndef TAYLOR_TESTS_PRZYPADKIMETOD_H
#define TAYLOR_TESTS_PRZYPADKIMETOD_H

#include <limits>

#include "evaluator/Metody.h"

namespace przypadki {

constexpr double kInf = std::numeric_limits<double>::infinity();
[[maybe_unused]] const double kNan = std::numeric_limits<double>::quiet_NaN();

struct Przypadek {
    taylor::Metoda metoda;
    taylor::Typ typ;
    taylor::Forma forma;
    double srodek;
    double wykladnikSrodka;  // e^a in the type
    double x;
    int n;
    double suma;
};

inline const Przypadek kMetody[] = {
#include "golden/reference/methods.inc"
};

}  // namespace przypadki

#endif  // TAYLOR_TESTS_PRZYPADKIMETOD_H
