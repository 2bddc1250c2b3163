// Rigorous bounds of the two parts of the error of every way of summing:
// the truncation |e^x - P| and the rounding |P - S|, P the exact value of
// the polynomial the way evaluates and S its sum in the way's type.
#ifndef TAYLOR_REFERENCE_GRANICE_H
#define TAYLOR_REFERENCE_GRANICE_H

#include "evaluator/Metody.h"

namespace taylor::reference {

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
    Granice(const Sposob& sposob, double x);
    GraniceWiersza nastepny();

private:
    Sposob s;
    [[maybe_unused]] double x;
    int n = 0;
};

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_GRANICE_H
