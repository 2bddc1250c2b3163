// The exact relative error (e^x - S) / e^x of sums at one point, each
// rounded once, e^x worked out once for them all.
#ifndef TAYLOR_REFERENCE_WZGLEDNY_H
#define TAYLOR_REFERENCE_WZGLEDNY_H

#include "reference/Dokladne.h"

namespace taylor::reference {

class BladWzgledny {
public:
    explicit BladWzgledny(double x);

    // The double nearest to (e^x - S) / e^x: 1 for S = 0, -inf for S = +inf,
    // +inf for S = -inf, NaN for a NaN S.
    double operator()(double S);

private:
    Wykladnicza e;
};

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_WZGLEDNY_H
