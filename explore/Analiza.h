// The explorer's commands that look at where the error of either form of
// the sum comes from: anatomy, terms, needed and curves. Each returns the
// exit status, as the other commands do (Polecenia.h).
#ifndef TAYLOR_EXPLORE_ANALIZA_H
#define TAYLOR_EXPLORE_ANALIZA_H

#include <cstddef>
#include <cstdio>
#include <vector>

#include "evaluator/Sumy.h"
#include "explore/Polecenia.h"

namespace taylor::explore {

// For each point the rows n = 0 to maksKrokow (at most 1000) of
// "x n S exact error relative truncation rounding truncation_bound
// rounding_bound largest", exact (reference/Dokladne.h); one block a point.
int anatomia(const std::vector<double>& punkty, int maksKrokow, Forma forma,
             std::FILE* wyjscie = stdout);
inline long long linieAnatomii(std::size_t punkty, int maksKrokow) {
    return linieZbieznosci(punkty, maksKrokow);
}

// "i t S" for each term the sum with n steps adds, in order.
int wyrazy(double x, int n, Forma forma, std::FILE* wyjscie = stdout);
// A header, then n + 1 terms in either form.
inline long long linieWyrazow(int n) { return n + 2LL; }

// For each point "x n", the least n <= maksKrokow whose exact relative
// error is at most tolerancja, or "x none".
int potrzebne(const Punkty& punkty, double tolerancja, int maksKrokow, const Sposob& sposob,
              std::FILE* wyjscie = stdout);
inline int potrzebne(const Punkty& punkty, double tolerancja, int maksKrokow, Forma forma,
                     std::FILE* wyjscie = stdout) {
    Sposob s;
    s.forma = forma;
    return potrzebne(punkty, tolerancja, maksKrokow, s, wyjscie);
}
inline long long liniePotrzebnych(const Punkty& punkty) { return 1 + punkty.ile; }

// For each point "x exp(x) S_k1 S_k2 ...", one sum for each step count.
int krzywe(const Punkty& punkty, const std::vector<int>& kroki, const Sposob& sposob,
           std::FILE* wyjscie = stdout);
inline int krzywe(const Punkty& punkty, const std::vector<int>& kroki, Forma forma,
                  std::FILE* wyjscie = stdout) {
    Sposob s;
    s.forma = forma;
    return krzywe(punkty, kroki, s, wyjscie);
}
inline long long linieKrzywych(const Punkty& punkty) { return 1 + punkty.ile; }

// For each point "x r_1 r_2 ...", r the exact relative error (e^x - S) / e^x
// of each method's sum, rounded once; a header naming the methods.
int porownanie(const Punkty& punkty, int n, const Sposob& sposob, const std::vector<Metoda>& metody,
               std::FILE* wyjscie = stdout);
inline long long liniePorownania(const Punkty& punkty) { return 1 + punkty.ile; }

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ANALIZA_H
