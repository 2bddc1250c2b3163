// The explorer's commands, once their arguments have been checked. Each
// returns the exit status: 0, or 1 after a message on standard error when
// the console or a results file failed.
#ifndef TAYLOR_EXPLORE_POLECENIA_H
#define TAYLOR_EXPLORE_POLECENIA_H

#include <cstdio>
#include <string>
#include <vector>

#include "evaluator/Sumy.h"

namespace taylor::explore {

using taylor::Forma;

namespace tekst {
// The name the commands' failures are reported under, and how a failure of
// standard output begins.
inline constexpr const char* kProgram = "taylor-explore";
inline constexpr const char* kBladKonsoli = "cannot write the trace: ";
}  // namespace tekst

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
// one.

// The traced sweep: for each point the trace of ObliczycWartoscEdoX on
// standard output and its record in the results file, the points made by
// repeated addition of the increment. The bytes are those of the evaluator;
// only the flushes are fewer. A note on standard error, after the failures
// if any, where a result is inf or nan (Nieliczby.h).
int przebieg(const Przebieg& p);

// The sum with n steps (n >= 0) in either form: the program's gives the
// very bits of the evaluator's sum.
double sumaWFormie(Forma forma, double x, int n);

// One line "x n S exp(x)-S", every number with 17 significant digits, S the
// sum in the given form; a note on standard error where a result is inf or
// nan (Nieliczby.h).
int wartosc(double x, int iloscKrokow, Forma forma, std::FILE* wyjscie = stdout);

// For each point the lines of `wartosc` for 0 to maksKrokow steps, with one
// more column, the error in units in the last place of exp(x); a header line
// first, and two blank lines between the points; the same note.
int zbieznosc(const std::vector<double>& punkty, int maksKrokow, Forma forma,
              std::FILE* wyjscie = stdout);

// What ZsumowanieDlaX writes.
int sladPojedynczejPrecyzji();

// What MaksymalnaIloscKrokow(x) writes.
int sumaPojedynczejPrecyzji(int x);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_POLECENIA_H
