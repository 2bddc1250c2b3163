// The series of e^x summed by the standard methods, in double or in float,
// about a centre a: every operation one IEEE rounding in the chosen type.
#ifndef TAYLOR_EVALUATOR_METODY_H
#define TAYLOR_EVALUATOR_METODY_H

#include <cstddef>
#include <vector>

#include "evaluator/Sumy.h"

namespace taylor {

// How the terms of a form are combined. A term of degree i is, unless the
// method says otherwise, (1 / i!) * pow(d, i) as the program computes it
// (1 / i! the rounded quotient of the running rounded factorial, 0 once the
// factorial is infinite); the program's correction term is
// pow(d, n + 1) / (n + 1)!.
enum class Metoda {
    Forward,      // added from degree 0 up: the program's own sum
    Backward,     // added from the highest degree down
    Recurrence,   // t_0 = 1, t_i = t_(i-1) * d / i, added from degree 0 up
    Horner,       // h = 1, then h = 1 + h * d / i for i from the top down
    Compensated,  // the forward terms with Neumaier's compensated summation
    Reciprocal,   // 1 / (the forward sum at -d) for d < 0
    Reduced,      // d = k ln 2 + r: the forward sum at r, times 2^k
};

// Every method, in the order the tables list them.
constexpr Metoda kMetody[] = {Metoda::Forward, Metoda::Backward,    Metoda::Recurrence,
                              Metoda::Horner,  Metoda::Compensated, Metoda::Reciprocal,
                              Metoda::Reduced};
constexpr std::size_t kIleMetod = sizeof kMetody / sizeof kMetody[0];

// "forward", "backward", ...: the word the command line takes.
const char* nazwa(Metoda m);

// The type every operation of a method rounds to.
enum class Typ { Double, Float };

const char* nazwa(Typ t);

// One way of summing: the method, the type, the form and the centre.
struct Sposob {
    Metoda metoda = Metoda::Forward;
    Typ typ = Typ::Double;
    Forma forma = Forma::Programu;
    double srodek = 0.0;  // the centre a
    // e^a rounded to the type (a float value where typ is Float): the caller
    // takes it from an exact source, so that every platform agrees. 1 for a = 0.
    double wykladnikSrodka = 1.0;
};

// The program's own way (forward, double, centre 0) in the form f.
inline Sposob wFormie(Forma f) {
    Sposob s;
    s.forma = f;
    return s;
}

// The sum with n >= 0 steps at x: E_a * (the method's sum of the terms in
// d = x - a), every operation rounded to the type. In float x and a are
// first rounded to float, d = x - a is a float subtraction and the result is
// a float value. With the defaults it is the program's own sum, to the bit.
double suma(const Sposob& s, double x, int n);

// d = x - a as suma rounds it: in float fl(fl(x) - fl(a)).
double roznica(Typ t, double x, double a);

// The values suma adds, in the order it adds them, each with the running
// value after it (for the compensated sum s + c, rounded), and the result.
// The values are those at d, at -d where the reciprocal takes 1 / S(-d),
// at r for the reduced sum; Horner's rule gives the start h = 1, then for
// each step the rounded h * d / i it adds and the new h, told by the degree
// i - 1 the step brings in. osobnyWynik: a last operation (the product by
// E_a, the quotient, the scaling by 2^k) follows the last running value.
struct Rozpisana {
    std::vector<Skladnik> skladniki;
    bool osobnyWynik = false;
    double wynik = 0.0;
};
Rozpisana rozpisz(const Sposob& s, double x, int n);

// Degree i, in the type: from the top of the table on the factorial is
// infinite and the term of degree i is 0. 170 in double, 34 in float.
int najwiekszaSkonczonaSilnia(Typ t);

// The constants of the reduction d = k ln 2 + r, in the type: k*ln2Wysoki
// is exact for |k| <= najwiekszeK, ln2Niski the rounded rest of ln 2, and
// odwrotnoscLn2 the rounded 1 / ln 2.
struct Redukcja {
    double ln2Wysoki;
    double ln2Niski;
    double odwrotnoscLn2;
    int najwiekszeK;
};
Redukcja redukcja(Typ t);

// The k and r of the reduction of d (a value of the type): k the nearest
// integer to fl(d * odwrotnoscLn2), halves away from 0, kept within
// +-najwiekszeK; r = fl(fl(d - k * ln2Wysoki) - fl(k * ln2Niski)).
struct Zredukowany {
    int k;
    double r;
};
Zredukowany zredukuj(Typ t, double d);

// The steps suma runs beyond the degrees of the factorial table, whatever
// x is: 0 for the methods whose terms end with the table, which cost a
// constant at most, and n - 170 or so for the recurrence and Horner's rule.
long long praca(Metoda m, int n);

}  // namespace taylor

#endif  // TAYLOR_EVALUATOR_METODY_H
