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
#include "explore/Budzet.h"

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
// one. Beside each, the lines it writes (all its files together) and the
// most bytes a line of it can take, which the bound on a call counts.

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
// The record "x S x exp(x)-S" is the widest: the header "Badany punkt: x,
// ilosc krokow: n" takes 14 + 16 characters beside its numbers, the result
// line "Wynik: S, Wynik klasy math: E" 7 + 20.
inline constexpr long long kNajdluzszaLiniaPrzebiegu =
    4 * szerokosc::kOgolna + 3 + szerokosc::kKoniecLinii;

// The tables (convergence and those of Analiza.h) open with their call, a
// line "# taylor-explore ..." (wywolanie, Argumenty.h), then a header line
// "# x n ..." naming the columns. The call's bytes, with its line's end, are
// counted apart from the widest of the other lines (Budzet.h).
inline long long szerokoscWywolania(const std::string& wywolanie) {
    return static_cast<long long>(wywolanie.size()) + szerokosc::kKoniecLinii;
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
    return wartosc(x, iloscKrokow, wFormie(forma), wyjscie);
}
inline long long linieWartosci() { return 1; }
inline constexpr long long kNajdluzszaLiniaWartosci =
    3 * szerokosc::kDokladna + szerokosc::kCalkowita + 3 + szerokosc::kKoniecLinii;

// For each point the lines of `wartosc` for 0 to maksKrokow steps, with one
// more column, the error in units in the last place of exp(x); the call and
// a header line first, and two blank lines between the points; the same note.
int zbieznosc(const std::vector<double>& punkty, int maksKrokow, const Sposob& sposob,
              const std::string& wywolanie, std::FILE* wyjscie = stdout);
inline int zbieznosc(const std::vector<double>& punkty, int maksKrokow, Forma forma,
                     const std::string& wywolanie, std::FILE* wyjscie = stdout) {
    return zbieznosc(punkty, maksKrokow, wFormie(forma), wywolanie, wyjscie);
}
// The call, a header, maksKrokow + 1 lines a point, two blank lines between
// points.
inline long long linieZbieznosci(std::size_t punkty, int maksKrokow) {
    const auto ile = static_cast<long long>(punkty);
    return 2 + ile * (maksKrokow + 1LL) + 2 * (ile - 1);
}
inline constexpr long long kNajdluzszaLiniaZbieznosci =
    kNajdluzszaLiniaWartosci + 1 + szerokosc::kOgolna;

// What ZsumowanieDlaX writes.
int sladPojedynczejPrecyzji();
inline long long linieSladuPojedynczego() { return 14; }
// "Krok: i, wynik: S, silnia: i!", the factorial a double.
inline constexpr long long kNajdluzszaLiniaSladuPojedynczego =
    6 + szerokosc::kCalkowita + 9 + szerokosc::kOgolna + 10 + szerokosc::kOgolna +
    szerokosc::kKoniecLinii;

// What MaksymalnaIloscKrokow(x) writes.
int sumaPojedynczejPrecyzji(int x);
inline long long linieSumyPojedynczej() { return 3; }
// "Wynik dla: x wynosi: S".
inline constexpr long long kNajdluzszaLiniaSumyPojedynczej =
    11 + szerokosc::kCalkowita + 9 + szerokosc::kOgolna + szerokosc::kKoniecLinii;

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_POLECENIA_H
