// The two forms of the series in double, rounded as the program rounds them,
// degree by degree, with what the analysis of their rounding needs to know.
#ifndef TAYLOR_EVALUATOR_SUMY_H
#define TAYLOR_EVALUATOR_SUMY_H

#include <vector>

#include "evaluator/Series.h"

namespace taylor {

enum class Forma {
    // The program's sum with n steps: the terms of degree 0 to n - 1, then
    // the correction term of degree n + 1.
    Programu,
    // The partial sum of degree n: the terms of degree 0 to n.
    Podrecznikowa,
};

// Whether the operations of a sum stay where the classical model of
// rounding holds (every product and quotient in double's normal range,
// nothing infinite), and if not, which end they leave by.
enum class Zakres { Normalny, Niedomiar, Nadmiar };

// One term as a sum adds it: its degree, its value, the sum after it.
struct Skladnik {
    int stopien;
    double wyraz;
    double suma;
};

// Every sum of both forms at one point x. A term of degree i is
// (1 / i!) * pow(x, i), 1 / i! the rounded quotient of the running rounded
// factorial; from degree 171 on the factorial is infinite and the term is
// 0, as in the program, so the sums stop changing at degree 170.
class KolejneSumy {
public:
    explicit KolejneSumy(double punkt);

    // The sum with n steps (n >= 0); the program's form gives the very bits
    // of the evaluator's sum.
    double suma(Forma forma, int n) const;

    // Where the operations of suma(forma, n) stay. A factorial that
    // overflows (a degree above 170 in the sum) counts as Nadmiar.
    Zakres zakres(Forma forma, int n) const;

    // The terms of suma(forma, n) in the order they are added.
    std::vector<Skladnik> skladniki(Forma forma, int n) const;

private:
    static constexpr int kN = detail::kNajwiekszaSkonczonaSilnia;

    double wyraz(int i) const;  // degree i >= 0, 0 from 171 on

    double x;
    double wyrazy[kN + 1];  // wyrazy[i]: the term of degree i
    double sumy[kN + 1];    // sumy[i]: the sum of the terms of degree 0 to i
    double poprawki[kN];    // poprawki[n]: pow(x, n + 1) / (n + 1)!
    // The first degree (from 2 on: x itself and 1 * x are exact) whose power,
    // or term, is below the normal range or infinite; kN + 1 if none.
    int potegaPonizej = kN + 1;
    int potegaNieskonczona = kN + 1;
    int wyrazPonizej = kN + 1;
    int wyrazNieskonczony = kN + 1;
    int sumaNieskonczona = kN + 1;
};

// The textbook partial sum of degree n, as KolejneSumy gives it.
double sumaPodrecznikowa(double x, int n);

}  // namespace taylor

#endif  // TAYLOR_EVALUATOR_SUMY_H
