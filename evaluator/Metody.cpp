#include "evaluator/FloatingPoint.h"
// The guard above comes first: every operation here is one IEEE rounding in
// its type, float or double, as the methods' definitions say.
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "evaluator/Metody.h"
#include "evaluator/Series.h"
#include "evaluator/Taylor.h"

namespace taylor {

namespace detail {

// The series' powers in float: 1 is a float.
template <>
TAYLOR_ALWAYS_INLINE float rozlej<float>(double d) {
    return static_cast<float>(d);
}

}  // namespace detail

namespace {

// The factorials of a type: i! the running product rounded after every
// multiplication, 1 / i! the rounded quotient, up to the last finite one.
template <typename T>
struct Silnie {
    static constexpr int kRozmiar = detail::kNajwiekszaSkonczonaSilnia + 1;
    T silnia[kRozmiar];
    T odwrotnosc[kRozmiar];
    int ostatnia;  // the largest i whose i! is finite
};

template <typename T>
Silnie<T> zbudujSilnie() {
    Silnie<T> s{};
    s.silnia[0] = T(1);
    s.odwrotnosc[0] = T(1);
    s.ostatnia = 0;
    T silnia = T(1);
    for (int i = 1; i < Silnie<T>::kRozmiar; ++i) {
        silnia = silnia * static_cast<T>(i);
        if (!(silnia <= std::numeric_limits<T>::max())) {
            break;
        }
        s.silnia[i] = silnia;
        s.odwrotnosc[i] = T(1) / silnia;
        s.ostatnia = i;
    }
    return s;
}

template <typename T>
const Silnie<T>& silnie() {
    static const Silnie<T> s = zbudujSilnie<T>();
    return s;
}

// A double rounded to float once, the ends of the range included: a value
// beyond the largest float, which a conversion need not handle, is rounded
// here (to the largest float, or to infinity from the halfway point on).
float doFloat(double v) {
    constexpr double kNajwieksza = static_cast<double>(std::numeric_limits<float>::max());
    constexpr double kPolowa = 0x1p128 - 0x1p103;  // halfway to the next power of two
    if (v >= kPolowa || v <= -kPolowa) {
        return v > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    }
    if (v > kNajwieksza) {
        return std::numeric_limits<float>::max();
    }
    if (v < -kNajwieksza) {
        return -std::numeric_limits<float>::max();
    }
    return static_cast<float>(v);
}

template <typename T>
T wTypie(double v);
template <>
double wTypie<double>(double v) {
    return v;
}
template <>
float wTypie<float>(double v) {
    return doFloat(v);
}

// v * 2^k rounded once: exact wherever the result is normal.
template <typename T>
T skaluj(T v, int k) {
    if (v == T(0) || !(v - v == T(0))) {
        return v;
    }
    constexpr int kEmin = std::numeric_limits<T>::min_exponent - 1;  // the least normal 2^e
    constexpr int kEmax = std::numeric_limits<T>::max_exponent - 1;
    int e = 0;
    const T m = std::frexp(v, &e);  // v = m 2^e, 1/2 <= |m| < 1, exactly
    const T w = m * T(2);           // v = w 2^(e - 1), exactly
    const long long j = static_cast<long long>(e) - 1 + k;
    if (j > kEmax) {
        return std::copysign(std::numeric_limits<T>::infinity(), v);
    }
    if (j >= kEmin) {
        return w * std::ldexp(T(1), static_cast<int>(j));
    }
    if (j >= 2LL * kEmin) {
        // The first product is exact and normal; the second rounds once.
        return (w * std::ldexp(T(1), kEmin)) * std::ldexp(T(1), static_cast<int>(j - kEmin));
    }
    return std::copysign(T(0), v);
}

// The values the sum with n steps adds, in the order of degree; returns
// their count. Degrees whose factorial is infinite give 0, and adding them
// would change nothing (the sum is never -0 where they come), so they are
// left out.
template <typename T>
int wyrazy(T d, Forma forma, int n, T* wynik) {
    const Silnie<T>& s = silnie<T>();
    detail::KolejnePotegi<T> potegi(d);
    const int ostatni = std::min(forma == Forma::Programu ? n - 1 : n, s.ostatnia);
    int ile = 0;
    if (ostatni >= 0) {
        wynik[ile++] = T(1);
    }
    int i = 1;
    for (; i <= ostatni; ++i) {
        wynik[ile++] = s.odwrotnosc[i] * potegi.nastepna(i);
    }
    if (forma == Forma::Programu) {
        if (n + 1 <= s.ostatnia) {
            T p = T(0);
            for (; i <= n + 1; ++i) {
                p = potegi.nastepna(i);
            }
            wynik[ile++] = p / s.silnia[n + 1];
        } else {
            wynik[ile++] = T(0);
        }
    }
    return ile;
}

constexpr int kNajwiecejWyrazow = detail::kNajwiekszaSkonczonaSilnia + 2;

// What a sum tells of each value it adds: nothing for suma itself, each
// step for rozpisz. The running value of the compensated sum is s + c, which
// the sum itself forms only at the end.
struct BezSladu {
    template <typename T>
    void operator()(int, T, T) const {}
    template <typename T>
    void operator()(int, T, T, T) const {}
};

// The degree of the j-th of the `ile` values wyrazy gives.
int stopienWyrazu(int j, int ile, Forma forma, int n) {
    return forma == Forma::Programu && j == ile - 1 ? n + 1 : j;
}

template <typename T, typename K = BezSladu>
T wPrzod(T d, Forma forma, int n, K&& krok = K()) {
    T w[kNajwiecejWyrazow];
    const int ile = wyrazy(d, forma, n, w);
    T S = T(0);
    for (int j = 0; j < ile; ++j) {
        S = S + w[j];
        krok(stopienWyrazu(j, ile, forma, n), w[j], S);
    }
    return S;
}

template <typename T, typename K = BezSladu>
T wTyl(T d, Forma forma, int n, K&& krok = K()) {
    T w[kNajwiecejWyrazow];
    const int ile = wyrazy(d, forma, n, w);
    T S = T(0);
    for (int j = ile - 1; j >= 0; --j) {
        S = S + w[j];
        krok(stopienWyrazu(j, ile, forma, n), w[j], S);
    }
    return S;
}

template <typename T, typename K = BezSladu>
T skompensowana(T d, Forma forma, int n, K&& krok = K()) {
    T w[kNajwiecejWyrazow];
    const int ile = wyrazy(d, forma, n, w);
    T s = T(0);
    T c = T(0);
    for (int j = 0; j < ile; ++j) {
        const T t = s + w[j];
        if (std::fabs(s) >= std::fabs(w[j])) {
            c = c + ((s - t) + w[j]);
        } else {
            c = c + ((w[j] - t) + s);
        }
        s = t;
        krok(stopienWyrazu(j, ile, forma, n), w[j], s, c);
    }
    return s + c;
}

// Once a term is 0 every later one is 0 too and adds nothing; once the sum
// is NaN it stays NaN: the loop stops there, with the same result.
template <typename T, typename K = BezSladu>
T rekurencja(T d, Forma forma, int n, K&& krok = K()) {
    const int ostatni = forma == Forma::Programu ? n - 1 : n;
    T S = T(0);
    T t = T(1);
    int i = 0;
    for (; i <= ostatni; ++i) {
        if (i > 0) {
            t = t * d / static_cast<T>(i);
        }
        S = S + t;
        krok(i, t, S);
        if ((t == T(0) && i > 0) || S != S) {
            return S;
        }
    }
    if (forma == Forma::Programu) {
        for (; i <= n + 1; ++i) {
            if (i > 0) {
                t = t * d / static_cast<T>(i);
            }
        }
        S = S + t;
        krok(n + 1, t, S);
    }
    return S;
}

// Each step is told by the degree the nested sum has reached: h = 1 holds
// the top degree, and the step that divides by i brings in degree i - 1.
template <typename T, typename K = BezSladu>
T horner(T d, Forma forma, int n, K&& krok = K()) {
    const int gora = forma == Forma::Programu ? n - 1 : n;
    if (gora < 0) {
        // No term below the correction: the sum is 0 + the correction.
        T w[kNajwiecejWyrazow];
        wyrazy(d, forma, n, w);
        const T S = T(0) + w[0];
        krok(n + 1, w[0], S);
        return S;
    }
    T h = T(1);
    krok(gora, h, h);
    for (int i = gora; i >= 1; --i) {
        const T dodany = h * d / static_cast<T>(i);
        h = T(1) + dodany;
        krok(i - 1, dodany, h);
    }
    if (forma == Forma::Programu) {
        const Silnie<T>& s = silnie<T>();
        const T c = n + 1 <= s.ostatnia ? pow(d, n + 1) / s.silnia[n + 1] : T(0);
        h = h + c;
        krok(n + 1, c, h);
    }
    return h;
}

template <typename T>
Zredukowany zredukujW(T d) {
    const Redukcja c = redukcja(std::is_same<T, float>::value ? Typ::Float : Typ::Double);
    const T odwrotnosc = wTypie<T>(c.odwrotnoscLn2);
    const T K = static_cast<T>(c.najwiekszeK);
    T kd = d * odwrotnosc;
    if (kd != kd) {
        kd = T(0);
    }
    kd = std::round(std::min(std::max(kd, -K), K));
    const T r = (d - kd * wTypie<T>(c.ln2Wysoki)) - kd * wTypie<T>(c.ln2Niski);
    return {static_cast<int>(kd), static_cast<double>(r)};
}

template <typename T, typename K = BezSladu>
T metoda(Metoda m, T d, Forma forma, int n, K&& krok = K()) {
    switch (m) {
        case Metoda::Forward:
            return wPrzod(d, forma, n, krok);
        case Metoda::Backward:
            return wTyl(d, forma, n, krok);
        case Metoda::Recurrence:
            return rekurencja(d, forma, n, krok);
        case Metoda::Horner:
            return horner(d, forma, n, krok);
        case Metoda::Compensated:
            return skompensowana(d, forma, n, krok);
        case Metoda::Reciprocal:
            return d < T(0) ? T(1) / wPrzod(-d, forma, n, krok) : wPrzod(d, forma, n, krok);
        case Metoda::Reduced: {
            const Zredukowany z = zredukujW(d);
            return skaluj(wPrzod(wTypie<T>(z.r), forma, n, krok), z.k);
        }
    }
    return wPrzod(d, forma, n, krok);
}

template <typename T, typename K = BezSladu>
T sumaW(const Sposob& s, double x, int n, K&& krok = K()) {
    const T d = wTypie<T>(x) - wTypie<T>(s.srodek);
    return wTypie<T>(s.wykladnikSrodka) * metoda<T>(s.metoda, d, s.forma, n, krok);
}

// Keeps each value a sum adds, as rozpisz gives it.
template <typename T>
struct Zapis {
    Rozpisana& r;
    void operator()(int i, T wyraz, T biezaca) const {
        r.skladniki.push_back({i, static_cast<double>(wyraz), static_cast<double>(biezaca)});
    }
    void operator()(int i, T wyraz, T s, T c) const { (*this)(i, wyraz, s + c); }
};

template <typename T>
Rozpisana rozpiszW(const Sposob& s, double x, int n) {
    Rozpisana r;
    r.wynik = static_cast<double>(sumaW<T>(s, x, n, Zapis<T>{r}));
    const T d = wTypie<T>(x) - wTypie<T>(s.srodek);
    r.osobnyWynik = s.srodek != 0.0 || s.metoda == Metoda::Reduced ||
                    (s.metoda == Metoda::Reciprocal && d < T(0));
    return r;
}

}  // namespace

const char* nazwa(Metoda m) {
    switch (m) {
        case Metoda::Forward:
            return "forward";
        case Metoda::Backward:
            return "backward";
        case Metoda::Recurrence:
            return "recurrence";
        case Metoda::Horner:
            return "horner";
        case Metoda::Compensated:
            return "compensated";
        case Metoda::Reciprocal:
            return "reciprocal";
        case Metoda::Reduced:
            return "reduced";
    }
    return "";
}

const char* nazwa(Typ t) { return t == Typ::Float ? "float" : "double"; }

int najwiekszaSkonczonaSilnia(Typ t) {
    return t == Typ::Float ? silnie<float>().ostatnia : silnie<double>().ostatnia;
}

Redukcja redukcja(Typ t) {
    // ln 2 cut to 42 bits (16 in float), so that k times it is exact for
    // |k| up to 2^11 (2^8), beyond every k whose 2^k is in the type's range.
    if (t == Typ::Float) {
        return {0x1.62e4p-1, 0x1.7f7d1cp-20, 0x1.715476p+0, 256};
    }
    return {0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45, 0x1.71547652b82fep+0, 2048};
}

Zredukowany zredukuj(Typ t, double d) {
    return t == Typ::Float ? zredukujW<float>(doFloat(d)) : zredukujW<double>(d);
}

double suma(const Sposob& s, double x, int n) {
    if (s.typ == Typ::Float) {
        return static_cast<double>(sumaW<float>(s, x, n));
    }
    return sumaW<double>(s, x, n);
}

double roznica(Typ t, double x, double a) {
    return t == Typ::Float ? static_cast<double>(doFloat(x) - doFloat(a)) : x - a;
}

Rozpisana rozpisz(const Sposob& s, double x, int n) {
    return s.typ == Typ::Float ? rozpiszW<float>(s, x, n) : rozpiszW<double>(s, x, n);
}

long long praca(Metoda m, int n) {
    if (m == Metoda::Recurrence || m == Metoda::Horner) {
        return std::max(0LL, n + 2LL - detail::kNajwiekszaSkonczonaSilnia);
    }
    return 0;
}

}  // namespace taylor
