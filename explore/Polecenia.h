// The explorer's commands, once their arguments have been checked. Each
// returns the exit status: 0, or 1 after a message on standard error when
// the console or a results file failed.
#ifndef TAYLOR_EXPLORE_POLECENIA_H
#define TAYLOR_EXPLORE_POLECENIA_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "evaluator/Metody.h"
#include "evaluator/Sumy.h"

namespace taylor::explore {

using taylor::Forma;
using taylor::Metoda;
using taylor::Sposob;
using taylor::Typ;

// Points as the sweep makes them: od, then each previous point plus co.
struct Punkty {
    double od;
    double co;
    long long ile;  // at least 1
};

struct Przebieg {
    int iloscKrokow;
    Punkty punkty;
    std::string plik;  // the results file
};

// The commands write to standard output, or to `wyjscie` where they take
// one. Beside each, the lines it writes (all its files together), which
// the bound on a call counts.

// The traced sweep: for each point the trace of ObliczycWartoscEdoX on
// standard output and its record in the results file, the points made by
// repeated addition of the increment. The bytes are those of the evaluator;
// only the flushes are fewer. A note on standard error, after the failures
// if any, where a result is inf or nan (Nieliczby.h).
int przebieg(const Przebieg& p);
// The trace of each point (3 + max(n - 1, 0) lines) and its record.
inline long long liniePrzebiegu(const Przebieg& p) {
    return p.punkty.ile * (3 + (p.iloscKrokow > 1 ? p.iloscKrokow - 1 : 0) + 1);
}

// The sum with n steps (n >= 0) in either form: the program's gives the
// very bits of the evaluator's sum.
double sumaWFormie(Forma forma, double x, int n);

// The sum with n steps by the method, type, form and centre: with the
// defaults the program's own, by its own code.
double sumaSposobem(const Sposob& s, double x, int n);

// One line "x n S exp(x)-S", every number with 17 significant digits, S the
// sum in the given form; a note on standard error where a result is inf or
// nan (Nieliczby.h).
int wartosc(double x, int iloscKrokow, const Sposob& sposob, std::FILE* wyjscie = stdout);
inline int wartosc(double x, int iloscKrokow, Forma forma, std::FILE* wyjscie = stdout) {
    Sposob s;
    s.forma = forma;
    return wartosc(x, iloscKrokow, s, wyjscie);
}
inline long long linieWartosci() { return 1; }

// For each point the lines of `wartosc` for 0 to maksKrokow steps, with one
// more column, the error in units in the last place of exp(x); a header line
// first, and two blank lines between the points; the same note.
int zbieznosc(const std::vector<double>& punkty, int maksKrokow, const Sposob& sposob,
              std::FILE* wyjscie = stdout);
inline int zbieznosc(const std::vector<double>& punkty, int maksKrokow, Forma forma,
                     std::FILE* wyjscie = stdout) {
    Sposob s;
    s.forma = forma;
    return zbieznosc(punkty, maksKrokow, s, wyjscie);
}
// A header, maksKrokow + 1 lines a point, two blank lines between points.
inline long long linieZbieznosci(std::size_t punkty, int maksKrokow) {
    const auto ile = static_cast<long long>(punkty);
    return 1 + ile * (maksKrokow + 1LL) + 2 * (ile - 1);
}

// What ZsumowanieDlaX writes.
int sladPojedynczejPrecyzji();
inline long long linieSladuPojedynczego() { return 14; }

// What MaksymalnaIloscKrokow(x) writes.
int sumaPojedynczejPrecyzji(int x);
inline long long linieSumyPojedynczej() { return 3; }

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_POLECENIA_H
