// Uses the installed evaluator: one traced evaluation, whose trace and
// result it checks, and the array form. Exit status 0 when all is right.
#include <iostream>
#include <sstream>

#include "evaluator/Taylor.h"

int main() {
    std::ostringstream slad;
    taylor::Taylor taylor(slad);
    const double S = taylor.ObliczycWartoscEdoX(-1.0, 4);
    const double punkty[3] = {-1.0, 0.0, 1.0};
    double wyniki[3] = {};
    taylor.Optymalizacja(punkty, wyniki, 3, 4);
    const bool dobrze = S == 0.325 && wyniki[0] == S && wyniki[1] == 1.0 && wyniki[2] == 2.675 &&
                        slad.str().rfind("Badany punkt: -1, ilosc krokow: 4\n", 0) == 0;
    std::cout << (dobrze ? "the installed evaluator works" : "the installed evaluator is wrong")
              << std::endl;
    return dobrze ? 0 : 1;
}
