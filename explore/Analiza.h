// The explorer's commands that look at where the error of either form of
// the sum comes from: anatomy, terms, needed and curves. Each returns the
// exit status, as the other commands do (Polecenia.h).
#ifndef TAYLOR_EXPLORE_ANALIZA_H
#define TAYLOR_EXPLORE_ANALIZA_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "evaluator/Metody.h"
#include "evaluator/Series.h"
#include "evaluator/Sumy.h"
#include "explore/Polecenia.h"

namespace taylor::explore {

// For each point the rows n = 0 to maksKrokow (at most 1000) of
// "x n S exact error relative truncation rounding truncation_bound
// rounding_bound largest", exact (reference/Dokladne.h); one block a point.
// The lines of convergence: the call and a header first.
int anatomia(const std::vector<double>& punkty, int maksKrokow, const Sposob& sposob,
             const std::string& wywolanie, std::FILE* wyjscie = stdout);
inline int anatomia(const std::vector<double>& punkty, int maksKrokow, Forma forma,
                    const std::string& wywolanie, std::FILE* wyjscie = stdout) {
    return anatomia(punkty, maksKrokow, wFormie(forma), wywolanie, wyjscie);
}
// Whether a way is the program's own sum (forward, double, centre 0), which
// keeps the analysis of the forward sum.
bool domyslny(const Sposob& s);
inline long long linieAnatomii(std::size_t punkty, int maksKrokow) {
    return linieZbieznosci(punkty, maksKrokow);
}
// x, n and nine numbers; a bound may be the word "underflow" instead.
inline constexpr long long kNajdluzszaLiniaAnatomii =
    10 * (szerokosc::kDokladna + 1) + szerokosc::kCalkowita + szerokosc::kKoniecLinii;
// Each row is worked out exactly, at a few microseconds a row here: the
// bound keeps a call within minutes.
inline constexpr long long kNajwiecejWierszyDokladnych = 10000000;
inline long long wierszeAnatomii(std::size_t punkty, int maksKrokow) {
    return static_cast<long long>(punkty) * (maksKrokow + 1LL);
}

// "i t S" for each value the way's sum with n steps adds, in order, then
// "# result V" where a last operation follows (rozpisz, evaluator/Metody.h).
int wyrazy(double x, int n, const Sposob& sposob, const std::string& wywolanie,
           std::FILE* wyjscie = stdout);
inline int wyrazy(double x, int n, Forma forma, const std::string& wywolanie,
                  std::FILE* wyjscie = stdout) {
    return wyrazy(x, n, wFormie(forma), wywolanie, wyjscie);
}
// The call and a header, then n + 1 terms in either form.
inline long long linieWyrazow(int n) { return n + 3LL; }
// For any way: the call and a header, the values it adds, the result's line.
inline long long linieWyrazow(const Rozpisana& r) {
    return 2LL + static_cast<long long>(r.skladniki.size()) + (r.osobnyWynik ? 1 : 0);
}
inline constexpr long long kNajdluzszaLiniaWyrazow =
    szerokosc::kCalkowita + 2 * (1 + szerokosc::kDokladna) + szerokosc::kKoniecLinii;

// For each point "x n", the least n <= maksKrokow whose exact relative
// error is at most tolerancja, or "x none".
int potrzebne(const Punkty& punkty, double tolerancja, int maksKrokow, const Sposob& sposob,
              const std::string& wywolanie, std::FILE* wyjscie = stdout);
inline int potrzebne(const Punkty& punkty, double tolerancja, int maksKrokow, Forma forma,
                     const std::string& wywolanie, std::FILE* wyjscie = stdout) {
    return potrzebne(punkty, tolerancja, maksKrokow, wFormie(forma), wywolanie, wyjscie);
}
// The call and a header, then a line a point.
inline long long liniePotrzebnych(const Punkty& punkty) { return 2 + punkty.ile; }
inline constexpr long long kNajdluzszaLiniaPotrzebnych =
    szerokosc::kDokladna + 1 + szerokosc::kCalkowita + szerokosc::kKoniecLinii;
// From 171 steps on (170 for the textbook sum) every further term and the
// correction are 0: the sum no longer changes, and needed tries no more.
inline constexpr int kOstatniaZmiana = detail::kNajwiekszaSkonczonaSilnia + 1;
// Each step count tried at a point is decided, now and then exactly; the
// bound keeps a call within about a minute here.
inline constexpr long long kNajwiecejProb = 400000000;
// The step counts tried at each point: 0 to N, and none past the last one
// that changes the sum; the recurrence and Horner's rule, which have no
// factorial table, may change at every count.
inline long long probyPotrzebnych(const Punkty& punkty, int maksKrokow,
                                  Metoda metoda = Metoda::Forward) {
    const bool rosnie = metoda == Metoda::Recurrence || metoda == Metoda::Horner;
    return punkty.ile * ((rosnie ? maksKrokow : std::min(maksKrokow, kOstatniaZmiana)) + 1LL);
}

// For each point "x exp(x) S_k1 S_k2 ...", one sum for each step count.
int krzywe(const Punkty& punkty, const std::vector<int>& kroki, const Sposob& sposob,
           const std::string& wywolanie, std::FILE* wyjscie = stdout);
inline int krzywe(const Punkty& punkty, const std::vector<int>& kroki, Forma forma,
                  const std::string& wywolanie, std::FILE* wyjscie = stdout) {
    return krzywe(punkty, kroki, wFormie(forma), wywolanie, wyjscie);
}
// The call and a header, then a line a point.
inline long long linieKrzywych(const Punkty& punkty) { return 2 + punkty.ile; }
// x, exp(x) and a sum for each step count; the header's " S_k" are shorter.
inline long long najdluzszaLiniaKrzywych(std::size_t krokow) {
    return (2 + static_cast<long long>(krokow)) * (szerokosc::kDokladna + 1) +
           szerokosc::kKoniecLinii;
}

// For each point "x r_1 r_2 ...", r the exact relative error (e^x - S) / e^x
// of each method's sum, rounded once; the call and a header naming the
// methods first.
int porownanie(const Punkty& punkty, int n, const Sposob& sposob, const std::vector<Metoda>& metody,
               const std::string& wywolanie, std::FILE* wyjscie = stdout);
inline long long liniePorownania(const Punkty& punkty) { return 2 + punkty.ile; }
// x and a number for each method; the header's names are shorter.
inline long long najdluzszaLiniaPorownania(std::size_t metod) {
    return (1 + static_cast<long long>(metod)) * (szerokosc::kDokladna + 1) +
           szerokosc::kKoniecLinii;
}

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ANALIZA_H
