// The exact reference: e^x and the series' exact sums in arbitrary
// precision (Boost.Multiprecision's integers), every result the double
// nearest to the exact value, without the maths library.
//
// Working precision. A real value v is held as an interval of integers
// [lo, hi] * 2^-W. The scale W is chosen from the point: every value that
// matters lies above 2^-1075 in magnitude (anything smaller rounds to 0),
// and e^x, whose enclosure is the only inexact part (the sums P of the
// series are exact rationals), carries an absolute error of about
// e^x * (number of its terms) * 2^-W, so
//     W = 1075 + 64 + 32 + ceil(max(x, 0) * log2(e))
// gives every difference e^x - P, e^x - S and every quotient by e^x 64
// bits beyond its last bit down to the subnormals, for any step count. The
// step count enters only the exact sums, whose size (n * (53 + bits of
// 1/x's scale) + log2(n!) bits) is whatever it takes. Where the ends of an
// interval still round to different doubles (a value close to the middle
// between two doubles), W is doubled and the value worked out again: e^x is
// transcendental, so this ends.
#ifndef TAYLOR_REFERENCE_DOKLADNE_H
#define TAYLOR_REFERENCE_DOKLADNE_H

#include <boost/multiprecision/cpp_int.hpp>
#include <vector>

#include "evaluator/Sumy.h"

namespace taylor::reference {

using Calkowita = boost::multiprecision::cpp_int;

// The double nearest to licznik / mianownik (mianownik > 0), ties to even,
// with gradual underflow, infinite above the range of double; a zero keeps
// the quotient's sign (+0 for a zero numerator).
double najblizsza(const Calkowita& licznik, const Calkowita& mianownik);

// The least double at or above licznik / mianownik, for a quotient >= 0;
// the smallest subnormal for any positive quotient below it.
double wGore(const Calkowita& licznik, const Calkowita& mianownik);

// A double as an exact m * 2^e.
struct Dwojkowa {
    Calkowita m;
    int e;
};
Dwojkowa dwojkowa(double v);  // v finite

// A real value (e^x, ln 2) in [dol, gora] * 2^-skala.
struct Przedzial {
    Calkowita dol;
    Calkowita gora;
    int skala;
};

// Both ends of an enclosure rounded: true, with the value, where they are
// the same double, bit for bit (so +0 and -0 differ).
bool zgodne(double a, double b, double& wynik);

// ln 2 in [dol, gora] * 2^-skala, skala >= 0, at most a few units wide.
Przedzial ln2(int skala);

// e^x - S and (e^x - S) / e^x, each the double nearest to the exact value,
// for S = Se * 2^-e.skala and e the enclosure of e^x: false, with both
// unfinished, where the enclosure is too wide to settle either.
bool bladIWzgledny(const Przedzial& e, const Calkowita& Se, double& blad, double& wzgledny);

// e^x for one point, its enclosure made finer on demand.
class Wykladnicza {
public:
    // skala: the scale of the first enclosure.
    Wykladnicza(double punkt, int skala);

    const Przedzial& przedzial() const { return p; }
    void dokladniej();  // twice the scale

    // The double nearest to e^x.
    double najblizsza();

    // Whether |e^x - S| <= T * e^x, exactly, for a finite S and a finite T > 0.
    bool osiaga(double S, double T);

private:
    double x;
    Przedzial p;
};

// e^x in double-word arithmetic beside a power of two: (hi + lo) * 2^k,
// 1 <= hi <= 2, |lo| <= 2^-53 hi, within kBladPrzyblizonej * e^x of e^x
// for |x| <= kZasiegPrzyblizonej. The words stay near 1, so no value
// leaves double's normal range however far e^x lies outside it. Far
// cheaper than Wykladnicza, and enough to decide most comparisons with
// e^x; the bound's derivation is in the source.
struct DwaSlowa {
    double hi;
    double lo;
};
struct PrzyblizonaWykladnicza {
    DwaSlowa v;
    int k;
};
constexpr double kZasiegPrzyblizonej = 1024.0;
constexpr double kBladPrzyblizonej = 0x1p-72;
PrzyblizonaWykladnicza przyblizonaWykladnicza(double x);

// The scale at which the needed command decides a step count: 96 bits
// of e^x (64 beyond double's) and as many more as e^x lies below 1.
int skalaDecyzji(double x);

// One row of the anatomy of the sum with n steps at x, every number the
// double nearest to its exact value except the bounds, which are rounded up.
struct Wiersz {
    int n;
    double S;                    // the sum in double
    double dokladna;             // e^x
    double blad;                 // e^x - S
    double wzgledny;             // (e^x - S) / e^x
    double obciecie;             // e^x - P, P the exact sum of the same terms
    double zaokraglenie;         // P - S
    double granicaObciecia;      // >= |e^x - P|
    Zakres zakres;               // Normalny: granicaZaokraglenia holds
    double granicaZaokraglenia;  // >= |P - S|
    double najwiekszy;           // the largest magnitude among the exact terms added
};

// The rows for n = 0, 1, 2, ... at one point, one after the other. Each row
// is first worked out from enclosures of the exact sums at a fixed scale,
// each grown from the one before at a cost that does not grow with n; only
// where an enclosure is too wide to settle a rounding is the row worked out
// from the exact sums, which grow from the last ones made.
class Anatomia {
public:
    Anatomia(double punktX, Forma f);
    Wiersz nastepny();

private:
    // An enclosure [dol, gora] * 2^-skalaPrzedzialow of a real value.
    struct Przedzialy {
        Calkowita dol;
        Calkowita gora;
    };

    void dojdzDo(int doStopnia);            // A, G and H up to that degree
    void dojdzDoPrzedzialu(int doStopnia);  // their enclosures likewise
    // The row from the enclosures: false, with w unfinished, where one of
    // them cannot settle it.
    bool zPrzedzialow(Wiersz& w);
    void dokladnie(Wiersz& w);             // the row from the exact sums
    unsigned stopienNajwiekszego() const;  // the degree of the largest term

    double x;
    Forma forma;
    KolejneSumy sumy;
    Calkowita X;  // x = X * 2^-k

    unsigned k;
    Wykladnicza wykladnicza;
    int n = 0;
    // Degree by degree: X^d and d!, and the sums to degree `stopien` over
    // 2^(k d) d!: of the terms (A), of their magnitudes (G), and of the
    // magnitudes weighted by the rounding count of each term (H, less the
    // count the additions give).
    std::vector<Calkowita> potegi;
    std::vector<Calkowita> silnie;
    int stopien = -1;
    Calkowita A, G, H;
    // The same at the scale 2^-skalaPrzedzialow: the magnitudes of the
    // terms |x|^d / d!, and A, G and H as real values, to degree
    // `stopienPrzedzialu`.
    int skalaPrzedzialow;
    std::vector<Przedzialy> wyrazy;
    int stopienPrzedzialu = -1;
    Przedzialy sumaA, sumaG, sumaH;
};

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_DOKLADNE_H
