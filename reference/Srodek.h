// e^a for the centre of a series, rounded once to double or to float.
#ifndef TAYLOR_REFERENCE_SRODEK_H
#define TAYLOR_REFERENCE_SRODEK_H

#include "evaluator/Metody.h"

namespace taylor::reference {

// The double, or the float (as a double), nearest to e^a, ties to even:
// 1 for a = 0, infinite above the type's range, 0 below it.
double wykladnikSrodka(double a, Typ typ);

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_SRODEK_H
