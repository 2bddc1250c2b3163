#include "evaluator/FloatingPoint.h"
// The guard above comes first: the bounds' own arithmetic is IEEE double,
// one rounding an operation, each result moved one step outwards.
//
// Rigorous bounds of truncation and rounding for every way of summing. The
// derivations are in docs/mathematics.md ("The bounds of every method").
// Every quantity of a bound is held as a Rzeczywista m * 2^e: each
// operation rounds m to nearest and then moves it one double further out
// (nextafter), so the result is an upper bound of the exact result of the
// same operation on the operands (a lower one where named so); the values
// taken from the point (|d^ - d|, |r^ - r|, e^a, e^x) come from exact
// integers (Boost) rounded outwards. A bound printed is the double at or
// above the Rzeczywista, so it is rounded up, and exceeds by a few ulps at
// most the least double above the exact value of its formula.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "reference/Dokladne.h"
#include "reference/Granice.h"

namespace taylor::reference {

namespace {

namespace mp = boost::multiprecision;
using R = detail::Rzeczywista;

constexpr double kInf = std::numeric_limits<double>::infinity();

// What a bound needs to know of a type.
struct Typu {
    double u;            // the unit roundoff
    double najmniejsza;  // the least normal value
    double najwieksza;   // the largest finite value
    int eta;             // 2^eta, half the least subnormal: a subnormal result's error
    int tablica;         // the largest degree whose factorial is finite
    int dokladnaSilnia;  // the largest i whose i! the running product gives exactly
};

Typu typu(Typ t) {
    if (t == Typ::Float) {
        return {0x1p-24,
                static_cast<double>(std::numeric_limits<float>::min()),
                static_cast<double>(std::numeric_limits<float>::max()),
                -150,
                najwiekszaSkonczonaSilnia(t),
                13};
    }
    return {0x1p-53, std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
            -1075,   najwiekszaSkonczonaSilnia(t),       22};
}

// --- Rzeczywista: m * 2^e with 1/2 <= m < 1, or 0, or +inf.

R normalna(double v, long long e) {
    if (v == 0.0) {
        return {0.0, 0};
    }
    if (v == kInf) {
        return {kInf, 0};
    }
    int w = 0;
    const double m = std::frexp(v, &w);
    return {m, e + w};
}

R dokladnie(double v) { return normalna(std::fabs(v), 0); }

double naZewnatrz(double v, bool wGore) { return std::nextafter(v, wGore ? kInf : 0.0); }

bool zero(const R& a) { return a.m == 0.0; }
bool nieskonczona(const R& a) { return a.m == kInf; }

R iloczyn(const R& a, const R& b, bool wGore = true) {
    if (zero(a) || zero(b)) {
        return {};
    }
    if (nieskonczona(a) || nieskonczona(b)) {
        return {kInf, 0};
    }
    // 1/4 <= a.m b.m < 1: a normal product, rounded within half an ulp.
    return normalna(naZewnatrz(a.m * b.m, wGore), a.e + b.e);
}

R iloraz(const R& a, const R& b, bool wGore = true) {
    if (zero(a) || nieskonczona(b)) {
        return {};
    }
    if (zero(b) || nieskonczona(a)) {
        return {kInf, 0};
    }
    return normalna(naZewnatrz(a.m / b.m, wGore), a.e - b.e);
}

R suma(R a, R b, bool wGore = true) {
    if (zero(a)) {
        return b;
    }
    if (zero(b)) {
        return a;
    }
    if (nieskonczona(a) || nieskonczona(b)) {
        return {kInf, 0};
    }
    if (a.e < b.e) {
        std::swap(a, b);
    }
    const long long roznica = a.e - b.e;
    constexpr long long kDaleko = 60;
    if (roznica > kDaleko) {
        // b is below 2^-60 of a's scale, less than an ulp of a.m.
        return wGore ? normalna(naZewnatrz(a.m, true), a.e) : a;
    }
    // b.m 2^-roznica >= 2^-61 is normal, so ldexp is exact.
    const double m = a.m + std::ldexp(b.m, -static_cast<int>(roznica));
    return normalna(naZewnatrz(m, wGore), a.e);
}

R razyPotega(R a, long long k) {
    if (!zero(a) && !nieskonczona(a)) {
        a.e += k;
    }
    return a;
}

bool mniejsza(const R& a, const R& b) {
    if (zero(b) || nieskonczona(a)) {
        return false;
    }
    if (zero(a) || nieskonczona(b)) {
        return true;
    }
    return a.e < b.e || (a.e == b.e && a.m < b.m);
}

R wieksza(const R& a, const R& b) { return mniejsza(a, b) ? b : a; }

// The double at or above a (at or below it for wGore false).
double doDouble(const R& a, bool wGore = true) {
    if (zero(a)) {
        return 0.0;
    }
    if (nieskonczona(a) || a.e > 1024) {
        return wGore ? kInf : std::numeric_limits<double>::max();
    }
    if (a.e < -1080) {
        return wGore ? std::numeric_limits<double>::denorm_min() : 0.0;
    }
    const double v = std::ldexp(a.m, static_cast<int>(a.e));
    // Below the normal range ldexp rounds; a step out covers it.
    return a.e < -1021 ? naZewnatrz(v, wGore) : v;
}

// |N| 2^e, rounded up (or down).
R zCalkowitej(const Calkowita& N, long long e, bool wGore = true) {
    Calkowita a = mp::abs(N);
    if (a == 0) {
        return {};
    }
    constexpr long kBity = 53;
    const long b = static_cast<long>(mp::msb(a)) + 1;
    if (b > kBity) {
        const auto przesuniecie = static_cast<unsigned>(b - kBity);
        const bool reszta = mp::lsb(a) < przesuniecie;  // a bit set below the cut
        a >>= przesuniecie;
        if (wGore && reszta) {
            a += 1;  // at most 2^53: still exact in a double
        }
        e += przesuniecie;
    }
    return normalna(a.convert_to<double>(), e);
}

// An exact sum of doubles (each m 2^e, signed) as one integer N 2^e.
struct Dokladna {
    Calkowita N = 0;
    int e = 0;
    void dodaj(const Dwojkowa& v) {
        if (v.m == 0) {
            return;
        }
        if (N == 0) {
            N = v.m;
            e = v.e;
        } else if (v.e >= e) {
            N += v.m << static_cast<unsigned>(v.e - e);
        } else {
            N = (N << static_cast<unsigned>(e - v.e)) + v.m;
            e = v.e;
        }
    }
    void dodaj(double v) { dodaj(dwojkowa(v)); }
    void odejmij(double v) { dodaj(-v); }
    R modul() const { return zCalkowitej(N, e); }
};

// The scale of ln 2's enclosure: ln2Wysoki and ln2Niski (C = N 2^e)
// have e >= -256 in both types.
constexpr int kSkalaLn2 = 256;

// |C - ln 2| for C = N 2^e exactly, e >= -256.
R bladLn2(const Calkowita& N, int e) {
    static const Przedzial l = ln2(kSkalaLn2);  // the same for every point
    const Calkowita Cs = N << static_cast<unsigned>(kSkalaLn2 + e);
    const Calkowita ponizej = mp::abs(Cs - l.dol);
    const Calkowita powyzej = mp::abs(l.gora - Cs);
    return zCalkowitej(ponizej > powyzej ? ponizej : powyzej, -static_cast<long long>(kSkalaLn2));
}

// e^v from above (or below): the enclosure of the exact reference.
R wykladnicza(double v, bool wGore = true) {
    Wykladnicza w(v, skalaDecyzji(v));
    const Przedzial& p = w.przedzial();
    return zCalkowitej(wGore ? p.gora : p.dol, -static_cast<long long>(p.skala), wGore);
}

// |E - e^a| from the same enclosure.
R bladWykladniczej(double a, double E) {
    if (a == 0.0) {
        Dokladna blad;
        blad.dodaj(E);
        blad.odejmij(1.0);
        return blad.modul();
    }
    Wykladnicza w(a, skalaDecyzji(a));
    const Przedzial& p = w.przedzial();
    const Dwojkowa d = dwojkowa(E);
    const int przesuniecie = d.e + p.skala;
    const Calkowita Es =
        przesuniecie >= 0 ? Calkowita(d.m << static_cast<unsigned>(przesuniecie)) : Calkowita(0);
    if (przesuniecie < 0) {
        // E below 2^-skala: |E - e^a| <= E + e^a.
        return suma(zCalkowitej(p.gora, -static_cast<long long>(p.skala)), dokladnie(E));
    }
    const Calkowita blad = std::max(mp::abs(Es - p.dol), mp::abs(p.gora - Es));
    return zCalkowitej(blad, -static_cast<long long>(p.skala));
}

// --- Rounding counts: how many roundings the value of degree i goes
// through before it is added (Higham's gamma_K counts them).

// The running factorial is exact up to dokladnaSilnia!, each product after
// it rounded.
long long silni(const Typu& t, long long i) { return std::max(0LL, i - t.dokladnaSilnia); }

// fl(fl(1 / i!) * pow(d, i)): pow's i - 1 products, the quotient and the
// product (both exact where i! is 1 or 2), the factorial's own.
long long wyrazu(const Typu& t, long long i) {
    if (i <= 1) {
        return 0;
    }
    if (i == 2) {
        return 1;
    }
    return (i - 1) + 2 + silni(t, i);
}

// The correction pow(d, m) / m!, m = n + 1: pow's m - 1 products, the
// quotient (exact for m <= 2) and the factorial's.
long long korekty(const Typu& t, long long m) { return (m - 1) + (m >= 3 ? 1 + silni(t, m) : 0); }

// The quotients by j for j = 1..i that round: those by a power of two do
// not.
long long dzielen(long long i) {
    long long potegi = 0;
    for (long long p = 1; p <= i; p *= 2) {
        ++potegi;
    }
    return i - potegi;
}

// t_i = t_(i-1) * d / i from t_0 = 1: t_1 = d exactly, then one product
// and a quotient a degree.
long long rekurencji(long long i) { return i <= 1 ? 0 : (i - 1) + dzielen(i); }

// The additions the value at position j of m goes through, added from the
// first position up (the first addition, to 0, is exact).
long long wPrzod(long long j, long long m) { return j == 0 ? m - 1 : m - j; }
// ... and from the last position down.
long long wTyl(long long j, long long m) { return j == m - 1 ? m - 1 : j + 1; }

// The magnitudes of the exact terms rho^i / i!, i = 0..P, from above (or
// below).
std::vector<R> wyrazy(const R& rho, int P, bool wGore = true) {
    std::vector<R> t(static_cast<std::size_t>(std::max(P, 0)) + 1);
    t[0] = {0.5, 1};
    for (int i = 1; i <= P; ++i) {
        t[static_cast<std::size_t>(i)] =
            iloraz(iloczyn(t[static_cast<std::size_t>(i) - 1], rho, wGore), dokladnie(i), wGore);
    }
    return t;
}

detail::Szereg szereg(const R& rho, bool wGore = true) {
    detail::Szereg sz;
    sz.rho = rho;
    sz.wGore = wGore;
    sz.wyrazy.push_back({0.5, 1});
    sz.sumy.push_back({0.5, 1});
    return sz;
}

void dojdz(detail::Szereg& sz, int i) {
    while (static_cast<int>(sz.wyrazy.size()) <= i) {
        const auto j = static_cast<double>(sz.wyrazy.size());
        sz.wyrazy.push_back(
            iloraz(iloczyn(sz.wyrazy.back(), sz.rho, sz.wGore), dokladnie(j), sz.wGore));
        sz.sumy.push_back(suma(sz.sumy.back(), sz.wyrazy.back(), sz.wGore));
    }
}

const R& wyraz(detail::Szereg& sz, int i) {
    dojdz(sz, i);
    return sz.wyrazy[static_cast<std::size_t>(i)];
}

// The terms of degree 0 to i; 0 for i < 0.
R sumaDo(detail::Szereg& sz, int i) {
    if (i < 0) {
        return {};
    }
    dojdz(sz, i);
    return sz.sumy[static_cast<std::size_t>(i)];
}

// gamma_K-weighted: W u / (1 - K u), W = sum_j K_j |t_j|, K >= every K_j.
R razyGamma(const R& W, long long K, const Typu& t) {
    const double Ku = static_cast<double>(K) * t.u;  // exact: K < 2^30
    if (!(Ku < 1.0)) {
        return {kInf, 0};
    }
    return iloraz(iloczyn(W, dokladnie(t.u)), dokladnie(1.0 - Ku));
}

R gamma(long long K, const Typu& t) { return razyGamma({0.5, 1}, K, t); }

// Where a value with an exact magnitude v (from above: within 10^-12 of
// it) leaves the normal range, with a margin of two for its roundings.
Zakres zakresWartosci(const R& v, const Typu& t) {
    if (mniejsza(dokladnie(t.najwieksza / 2), v)) {
        return Zakres::Nadmiar;
    }
    if (mniejsza(v, dokladnie(2 * t.najmniejsza))) {
        return Zakres::Niedomiar;
    }
    return Zakres::Normalny;
}

Zakres gorszy(Zakres a, Zakres b) {
    if (a == Zakres::Nadmiar || b == Zakres::Nadmiar) {
        return Zakres::Nadmiar;
    }
    return a == Zakres::Niedomiar ? a : b;
}

Zakres sumaWZakresie(const R& suma, const Typu& t) {
    return mniejsza(dokladnie(t.najwieksza / 2), suma) ? Zakres::Nadmiar : Zakres::Normalny;
}

struct Zsumowane {
    Zakres zakres;
    R granica;
};

// The sums of the factorial table's terms (forward, backward,
// compensated) at |d^| = rho: |S~ - T_n(d^)|.
Zsumowane tablicowa(Metoda metoda, const Typu& t, Forma forma, int n, double arg, double Q) {
    const bool program = forma == Forma::Programu;
    if ((program ? n + 1 : n) > t.tablica) {
        return {Zakres::Nadmiar, {}};
    }
    const R rho = dokladnie(arg);
    if (zero(rho)) {
        return {Zakres::Normalny, {}};
    }
    const int P = program ? n + 1 : n;
    const int gora = program ? n - 1 : n;
    const std::vector<R> w = wyrazy(rho, P);
    Zakres z = Zakres::Normalny;
    if (P >= 2) {
        z = gorszy(zakresWartosci(iloczyn(rho, rho), t), z);
        R potega = rho;
        for (int i = 2; i <= P; ++i) {
            potega = iloczyn(potega, rho);
        }
        z = gorszy(zakresWartosci(potega, t), z);
    }
    R odwrotnosc = {0.5, 1};
    for (int i = 1; i <= gora; ++i) {
        odwrotnosc = iloraz(odwrotnosc, dokladnie(i));
        z = gorszy(zakresWartosci(odwrotnosc, t), z);
        if (i >= 2) {
            z = gorszy(zakresWartosci(w[static_cast<std::size_t>(i)], t), z);
        }
    }
    if (program && n >= 1) {
        z = gorszy(zakresWartosci(w[static_cast<std::size_t>(n) + 1], t), z);
    }
    const long long m = n + 1;
    R W;
    R A;
    R C;
    long long Kmax = 0;
    long long Cmax = 0;
    for (long long j = 0; j < m; ++j) {
        const bool korekta = program && j == m - 1;
        const long long stopien = korekta ? n + 1 : j;
        const long long c = korekta ? korekty(t, stopien) : wyrazu(t, stopien);
        const long long a = metoda == Metoda::Backward ? wTyl(j, m) : wPrzod(j, m);
        const R& wyraz = w[static_cast<std::size_t>(stopien)];
        const long long K = metoda == Metoda::Compensated ? c : c + a;
        W = suma(W, iloczyn(wyraz, dokladnie(static_cast<double>(K))));
        A = suma(A, wyraz);
        C = suma(C, iloczyn(wyraz, dokladnie(static_cast<double>(c))));
        Kmax = std::max(Kmax, K);
        Cmax = std::max(Cmax, c);
    }
    z = gorszy(sumaWZakresie(A, t), z);
    if (z != Zakres::Normalny) {
        return {z, {}};
    }
    if (metoda != Metoda::Compensated) {
        return {z, razyGamma(W, Kmax, t)};
    }
    // Sum2 (Ogita, Rump and Oishi 2005, Proposition 4.5) over the m rounded
    // terms p_j: |res - sum p| <= u |sum p| + gamma_(m-1)^2 sum |p|, with
    // |sum p| <= (|res| + gamma^2 sum |p|) / (1 - u) and
    // sum |p| <= A + C', C' = sum gamma_(c_j) |t_j| the terms' own roundings.
    const R wlasne = razyGamma(C, Cmax, t);
    const R modulyP = suma(A, wlasne);
    const R g = gamma(m - 1, t);
    const R g2p = iloczyn(iloczyn(g, g), modulyP);
    const R sumaP = iloraz(suma(dokladnie(Q), g2p), dokladnie(1.0 - t.u));
    return {z, suma(suma(iloczyn(dokladnie(t.u), sumaP), g2p), wlasne)};
}

// rho^P from above, by squaring.
R potega(R rho, int P) {
    R wynik{0.5, 1};
    for (; P > 0; P /= 2) {
        if (P % 2 == 1) {
            wynik = iloczyn(wynik, rho);
        }
        rho = iloczyn(rho, rho);
    }
    return wynik;
}

// The method's own count of a term of degree j >= 1 that is not the last:
// the recurrence's, or Horner's (its products, quotients and additions,
// and the program's last addition).
long long wlasna(Metoda m, Forma forma, long long j) {
    if (m == Metoda::Recurrence) {
        return rekurencji(j);
    }
    return 2 * j + 1 + dzielen(j) + (forma == Forma::Programu ? 1 : 0);
}

// The sums of detail::Szereg for the recurrence and Horner's rule up to
// degree i, each grown from the one before.
void dojdzWazone(detail::Szereg& sz, int i, Metoda m, Forma forma) {
    dojdz(sz, i);
    while (static_cast<int>(sz.wazone.size()) <= i) {
        const auto j = sz.wazone.size();
        if (j == 0) {
            sz.wazone.push_back({});
            sz.odJedynki.push_back({});
            sz.sumySum.push_back({});
            sz.najmniejszy.push_back({kInf, 0});
            sz.najwiekszy.push_back({});
            continue;
        }
        const R& t = sz.wyrazy[j];
        const auto K = static_cast<double>(wlasna(m, forma, static_cast<long long>(j)));
        sz.wazone.push_back(suma(sz.wazone.back(), iloczyn(t, dokladnie(K))));
        sz.odJedynki.push_back(suma(sz.odJedynki.back(), t));
        sz.sumySum.push_back(suma(sz.sumySum.back(), sz.odJedynki.back()));
        const bool od2 = j >= 2;
        sz.najmniejszy.push_back(od2 && mniejsza(t, sz.najmniejszy.back()) ? t
                                                                           : sz.najmniejszy.back());
        const R it = iloczyn(t, dokladnie(static_cast<double>(j)));
        sz.najwiekszy.push_back(od2 ? wieksza(it, sz.najwiekszy.back()) : sz.najwiekszy.back());
    }
}

R razy(const R& a, long long K) { return iloczyn(a, dokladnie(static_cast<double>(K))); }

// t_i = fl(fl(t_(i-1) d^) / i), added from degree 0 up. The term of
// degree j at place j goes through rekurencji(j) + (m - j) roundings, the
// first through m - 1, so the weighted sum is m - 1 + sum_j rekurencji(j)
// t_j + sum_j (m - j) t_j, the last the running sums of the terms summed.
Zsumowane rekurencja(const Typu& t, Forma forma, int n, double arg, detail::Szereg& sz) {
    const bool program = forma == Forma::Programu;
    if (zero(sz.rho) || (program && n == 0)) {
        (void)arg;
        return {Zakres::Normalny, {}};  // 0 + d / 1, or every term 0
    }
    const int P = program ? n + 1 : n;
    dojdzWazone(sz, P, Metoda::Recurrence, forma);
    const auto u = [](int i) { return static_cast<std::size_t>(i); };
    Zakres z = Zakres::Normalny;
    if (P >= 2) {
        // t_(i-1) d = i t_i and t_i for i = 2..P.
        z = gorszy(zakresWartosci(sz.najmniejszy[u(P)], t), z);
        z = gorszy(zakresWartosci(sz.najwiekszy[u(P)], t), z);
    }
    const long long nn = n;
    R W;
    R A;
    long long Kmax = 0;
    if (!program) {
        W = suma(suma(razy(sz.wyrazy[0], nn), sz.wazone[u(n)]), sz.sumySum[u(n)]);
        A = sz.sumy[u(n)];
        Kmax = std::max(nn, n >= 1 ? rekurencji(nn) + 1 : 0);
    } else {
        W = suma(suma(razy(sz.wyrazy[0], nn), sz.wazone[u(n - 1)]),
                 suma(sz.sumySum[u(n - 1)], sz.odJedynki[u(n - 1)]));
        W = suma(W, razy(sz.wyrazy[u(n + 1)], rekurencji(nn + 1) + 1));
        A = suma(sz.sumy[u(n - 1)], sz.wyrazy[u(n + 1)]);
        Kmax = std::max({nn, n >= 2 ? rekurencji(nn - 1) + 2 : 0, rekurencji(nn + 1) + 1});
    }
    z = gorszy(sumaWZakresie(A, t), z);
    if (z != Zakres::Normalny) {
        return {z, {}};
    }
    return {z, razyGamma(W, Kmax, t)};
}

// h = 1, h = 1 + (h d^) / i for i = top..1; in the program's form then
// h + pow(d^, n + 1) / (n + 1)!.
Zsumowane horner(const Typu& t, Forma forma, int n, detail::Szereg& sz) {
    const bool program = forma == Forma::Programu;
    if (program && n + 1 > t.tablica) {
        return {Zakres::Nadmiar, {}};
    }
    const R& rho = sz.rho;
    if (zero(rho) || (program && n == 0)) {
        return {Zakres::Normalny, {}};  // every operation exact: 0 + d / 1
    }
    const int gora = program ? n - 1 : n;
    const int P = program ? n + 1 : n;
    dojdzWazone(sz, P, Metoda::Horner, forma);
    const auto u = [](int i) { return static_cast<std::size_t>(i); };
    Zakres z = Zakres::Normalny;
    // Every h is 0 or at least 2^-p in magnitude (1 + y is exact, a multiple
    // of y's ulp, for y in [-2, -1/2], and above 1/2 otherwise), and at
    // least 1/2 where |d^| <= 1/4: so h d^ and (h d^) / i are normal unless
    // |d^| < 4 top min (the products below 1/4 are at least |d^| / 2).
    if (gora >= 1 && mniejsza(rho, dokladnie(0.25)) &&
        mniejsza(rho, dokladnie(4.0 * gora * t.najmniejsza))) {
        z = Zakres::Niedomiar;
    }
    // |h| <= (1 + gamma) T_top(|d^|) (all coefficients positive).
    const R& T = sz.sumy[u(gora)];
    z = gorszy(sumaWZakresie(iloczyn(T, wieksza(rho, {0.5, 1})), t), z);
    if (program) {
        z = gorszy(zakresWartosci(iloczyn(rho, rho), t), z);
        z = gorszy(zakresWartosci(potega(rho, P), t), z);
        z = gorszy(zakresWartosci(sz.wyrazy[u(n + 1)], t), z);
        z = gorszy(sumaWZakresie(suma(T, sz.wyrazy[u(n + 1)]), t), z);
    }
    if (z != Zakres::Normalny) {
        return {z, {}};
    }
    // K_j = 2j + 1 + dzielen(j) (+ 1) below the top; the top one has a
    // product and an addition less; K_0 = 1 (+ 1), 0 (+ 1) at the top.
    const long long koniec = program ? 1 : 0;
    const long long g = gora;
    R W;
    long long Kmax = 0;
    if (gora == 0) {
        W = razy(sz.wyrazy[0], koniec);
        Kmax = koniec;
    } else {
        const long long Kszczyt = (g - 1) + dzielen(g) + g + koniec;
        W = suma(suma(razy(sz.wyrazy[0], 1 + koniec), sz.wazone[u(gora - 1)]),
                 razy(sz.wyrazy[u(gora)], Kszczyt));
        Kmax =
            std::max({1 + koniec, gora >= 2 ? wlasna(Metoda::Horner, forma, g - 1) : 0, Kszczyt});
    }
    if (program) {
        const long long K = korekty(t, n + 1) + 1;
        W = suma(W, razy(sz.wyrazy[u(n + 1)], K));
        Kmax = std::max(Kmax, K);
    }
    return {z, razyGamma(W, Kmax, t)};
}

// max |T'(y)| over |y| <= rho: the form's derivative at rho, all terms
// positive: T_(n-1) for the textbook form, T_(n-2) + rho^n / n! for the
// program's.
R pochodna(Forma forma, int n, detail::Szereg& sz) {
    if (forma == Forma::Programu) {
        return suma(sumaDo(sz, n - 2), wyraz(sz, n));
    }
    return sumaDo(sz, n - 1);
}

// The form's polynomial at rho >= 0 from below (sz rounds down): all its
// terms are positive.
R wielomianOdDolu(Forma forma, int n, detail::Szereg& sz) {
    if (forma == Forma::Programu) {
        return suma(sumaDo(sz, n - 1), wyraz(sz, n + 1), false);
    }
    return sumaDo(sz, n);
}

Sposob doPrzodu(const Sposob& s) {
    Sposob f;
    f.metoda = Metoda::Forward;
    f.typ = s.typ;
    f.forma = s.forma;
    return f;
}

}  // namespace

Granice::Granice(const Sposob& sposob, double punkt) : s(sposob), x(punkt) {
    const double a = s.srodek;
    // The method's own d^ and E_a, as it rounds them: the program's sum
    // with 0 steps is 0 + d^ / 1 = d^, the textbook one with 0 steps E_a.
    Sposob wlasne = doPrzodu(s);
    wlasne.srodek = a;
    wlasne.forma = Forma::Programu;
    dDaszek = suma(wlasne, x, 0);
    wlasne.forma = Forma::Podrecznikowa;
    wlasne.wykladnikSrodka = s.wykladnikSrodka;
    E = suma(wlasne, x, 0);
    if (dDaszek - dDaszek == 0.0) {
        Dokladna blad;
        blad.dodaj(dDaszek);
        blad.odejmij(x);
        blad.dodaj(a);
        bladD = blad.modul();
    } else {
        bladD = {kInf, 0};  // d^ beyond the type's range: every sum overflows
    }
    Dokladna d;
    d.dodaj(x);
    d.odejmij(a);
    modulD = d.modul();
    modulDDol = zCalkowitej(d.N, d.e, false);
    wykladnikA = a == 0.0 ? R{0.5, 1} : wykladnicza(a);
    wykladnikX = wykladnicza(x);
    bladE = bladWykladniczej(a, E);
    if (s.metoda == Metoda::Reduced && !nieskonczona(bladD)) {
        const Zredukowany z = zredukuj(s.typ, dDaszek);
        const Redukcja c = redukcja(s.typ);
        k = z.k;
        rDaszek = z.r;
        // r^ - r = (r^ - (d^ - k C1 - k C2)) + (d^ - d) + k (C1 + C2 - ln 2),
        // C1 and C2 the constants in the type (float values in float).
        const bool wFloat = s.typ == Typ::Float;
        const double C1 =
            wFloat ? static_cast<double>(static_cast<float>(c.ln2Wysoki)) : c.ln2Wysoki;
        const double C2 = wFloat ? static_cast<double>(static_cast<float>(c.ln2Niski)) : c.ln2Niski;
        Dokladna r;
        r.dodaj(rDaszek);
        r.odejmij(dDaszek);
        const Dwojkowa c1 = dwojkowa(C1);
        const Dwojkowa c2 = dwojkowa(C2);
        r.dodaj(Dwojkowa{c1.m * k, c1.e});
        r.dodaj(Dwojkowa{c2.m * k, c2.e});
        Dokladna C;
        C.dodaj(C1);
        C.dodaj(C2);
        bladR = suma(suma(r.modul(), bladD), iloczyn(dokladnie(k), bladLn2(C.N, C.e)));
    }
    if (s.metoda == Metoda::Reduced) {
        szeregObciecia = szereg(suma(dokladnie(rDaszek), bladR));
        pochodnej = szereg(suma(dokladnie(rDaszek), bladR));
    } else {
        szeregObciecia = szereg(modulD);
        pochodnej = szereg(suma(dokladnie(dDaszek), bladD));
    }
    odwrotnej = szereg(modulDDol, false);
    szeregMetody = szereg(dokladnie(dDaszek));
}

// The truncation e^x - P: Lagrange's remainder with xi between a and x,
// e^xi <= max(e^a, e^x); at r for the reduction, times e^a 2^k; through
// the quotient for the reciprocal.
Granice::Rzeczywista Granice::obciecie(int kroki) const {
    const bool program = s.forma == Forma::Programu;
    const bool odwrotna = s.metoda == Metoda::Reciprocal && dDaszek < 0.0;
    R wiodacy = wykladnikA;
    if (s.metoda == Metoda::Reduced) {
        wiodacy = razyPotega(wykladnikA, k);
    }
    R najwiekszy = wieksza(wiodacy, wykladnikX);
    if (odwrotna) {
        wiodacy = najwiekszy;
    }
    R g = program ? suma(iloczyn(wiodacy, wyraz(szeregObciecia, kroki)),
                         iloczyn(najwiekszy, wyraz(szeregObciecia, kroki + 2)))
                  : iloczyn(najwiekszy, wyraz(szeregObciecia, kroki + 1));
    if (odwrotna) {
        // e^x - e^a / T_n(-d) = e^x (T_n(y) - e^y) / T_n(y), y = -d > 0.
        if (!(x < s.srodek)) {
            return {kInf, 0};
        }
        g = iloraz(g, wielomianOdDolu(s.forma, kroki, odwrotnej));
    }
    return g;
}

// |Q - M(d)|, Q the method's value at d^ (before the product by E_a) and
// M(d) the exact polynomial of the method at the exact d.
Granice::Metody Granice::metody(int kroki) const {
    const Typu t = typu(s.typ);
    Sposob bezE = s;
    bezE.wykladnikSrodka = 1.0;
    const double Q = suma(bezE, x, kroki);
    if (!(Q - Q == 0.0)) {
        return {Zakres::Nadmiar, {}};
    }
    // |T(d^) - T(d)| <= |d^ - d| max |T'| between them.
    const auto przesuniecie = [&](const R& blad) {
        return iloczyn(blad, pochodna(s.forma, kroki, pochodnej));
    };
    switch (s.metoda) {
        case Metoda::Forward:
        case Metoda::Backward:
        case Metoda::Compensated: {
            const Zsumowane z = tablicowa(s.metoda, t, s.forma, kroki, dDaszek, Q);
            return {z.zakres, suma(z.granica, przesuniecie(bladD))};
        }
        case Metoda::Recurrence: {
            const Zsumowane z = rekurencja(t, s.forma, kroki, dDaszek, szeregMetody);
            return {z.zakres, suma(z.granica, przesuniecie(bladD))};
        }
        case Metoda::Horner: {
            const Zsumowane z = horner(t, s.forma, kroki, szeregMetody);
            return {z.zakres, suma(z.granica, przesuniecie(bladD))};
        }
        case Metoda::Reciprocal: {
            if (!(dDaszek < 0.0)) {
                const Zsumowane z = tablicowa(Metoda::Forward, t, s.forma, kroki, dDaszek, Q);
                return {z.zakres, suma(z.granica, przesuniecie(bladD))};
            }
            // Q = fl(1 / S~), S~ the forward sum at -d^, within e of T = T_n(-d):
            // |Q - 1/T| <= u / S~ + e / (S~ T), T >= S~ - e.
            const double Sf = suma(doPrzodu(s), -dDaszek, kroki);
            const Zsumowane z = tablicowa(Metoda::Forward, t, s.forma, kroki, dDaszek, Sf);
            if (z.zakres != Zakres::Normalny || !(Sf > 0.0) || !(Sf - Sf == 0.0)) {
                return {gorszy(z.zakres, Zakres::Nadmiar), {}};
            }
            const R e = suma(z.granica, przesuniecie(bladD));
            const double eGora = doDouble(e);
            const double Tdol = naZewnatrz(Sf - eGora, false);
            if (!(Tdol > 0.0) || !(Sf - eGora > 0.0)) {
                return {Zakres::Normalny, {kInf, 0}};
            }
            const R S = dokladnie(Sf);
            R g = suma(iloraz(dokladnie(t.u), S), iloraz(e, iloczyn(S, dokladnie(Tdol), false)));
            if (std::fabs(Q) <= t.najmniejsza) {
                g = suma(g, R{0.5, t.eta + 1});
            }
            return {Zakres::Normalny, g};
        }
        case Metoda::Reduced: {
            // Q = 2^k S(r^) rounded once where it is not normal; S(r^) within
            // the forward bound of T_n(r^), T_n(r^) within |r^ - r| max |T'|
            // of T_n(r).
            const double Sr = suma(doPrzodu(s), rDaszek, kroki);
            const Zsumowane z = tablicowa(Metoda::Forward, t, s.forma, kroki, rDaszek, Sr);
            if (z.zakres != Zakres::Normalny) {
                return {z.zakres, {}};
            }
            R g = razyPotega(suma(z.granica, przesuniecie(bladR)), k);
            if (std::fabs(Q) <= t.najmniejsza) {
                g = suma(g, R{0.5, t.eta + 1});
            }
            return {Zakres::Normalny, g};
        }
    }
    return {Zakres::Nadmiar, {}};
}

// About a: S = fl(E Q), so |S - e^a M(d)| <= |S - E Q| + |E - e^a| |Q| +
// e^a |Q - M(d)|, the first at most u |E Q| (and eta below the normal
// range), 0 where E = 1.
GraniceWiersza Granice::nastepny() {
    const int kroki = n++;
    const double obciecia = doDouble(obciecie(kroki));
    const Metody m = metody(kroki);
    const double S = suma(s, x, kroki);
    if (m.zakres != Zakres::Normalny || !(S - S == 0.0)) {
        return {obciecia, m.zakres == Zakres::Normalny ? Zakres::Nadmiar : m.zakres,
                std::numeric_limits<double>::quiet_NaN()};
    }
    const Typu t = typu(s.typ);
    Sposob bezE = s;
    bezE.wykladnikSrodka = 1.0;
    const R Q = dokladnie(suma(bezE, x, kroki));
    R g = iloczyn(wykladnikA, m.granica);
    g = suma(g, iloczyn(bladE, Q));
    if (E != 1.0) {
        g = suma(g, iloczyn(dokladnie(t.u), iloczyn(dokladnie(E), Q)));
        if (std::fabs(S) <= t.najmniejsza) {
            g = suma(g, R{0.5, t.eta + 1});
        }
    }
    return {obciecia, Zakres::Normalny, doDouble(g)};
}

}  // namespace taylor::reference
