#include "evaluator/FloatingPoint.h"
// The guard above comes first, so that it covers everything below.
#include "evaluator/Series.h"

// The silent evaluation at speed, for one point and over an array. The
// points of an array go through the very operations of sumaSzeregu side by
// side, one lane each; vector lanes round exactly as scalar operations do,
// so the bits are the same whatever width the compiler or the processor
// gives them. Nothing here may be contracted into a fused multiply-add: the
// build and FloatingPoint.h rule it out, and the AVX2 variant asks for AVX2
// alone, not FMA.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

namespace taylor::detail {

namespace {

// Points a block: two 256-bit vectors, or four 128-bit ones.
constexpr std::size_t kBlok = 8;

// kBlok doubles, each operation acting lane by lane. GCC and Clang get
// them as vectors of four, which they map onto the widest registers the
// function is compiled for; elsewhere they are plain arrays, which the
// compiler may vectorise as it can.
#if defined(__GNUC__) || defined(__clang__)
#define TAYLOR_WEKTORY 1
typedef double Czworka __attribute__((vector_size(4 * sizeof(double))));
constexpr std::size_t kCzworki = kBlok / 4;
#endif

struct Pakiet {
#if defined(TAYLOR_WEKTORY)
    Czworka c[kCzworki];
#else
    double v[kBlok];
#endif

    Pakiet() = default;
    TAYLOR_ALWAYS_INLINE explicit Pakiet(double d) {
#if defined(TAYLOR_WEKTORY)
        for (Czworka& czworka : c) {
            czworka = Czworka{d, d, d, d};
        }
#else
        std::fill(v, v + kBlok, d);
#endif
    }

    // Lanes from kBlok doubles at `x`, vector by vector.
    TAYLOR_ALWAYS_INLINE static Pakiet wczytaj(const double* x) {
        Pakiet p;
#if defined(TAYLOR_WEKTORY)
        for (std::size_t j = 0; j < kCzworki; ++j) {
            std::memcpy(&p.c[j], x + 4 * j, sizeof(Czworka));
        }
#else
        std::copy(x, x + kBlok, p.v);
#endif
        return p;
    }

    // The lanes to kBlok doubles at `wynik`.
    TAYLOR_ALWAYS_INLINE void zapisz(double* wynik) const {
#if defined(TAYLOR_WEKTORY)
        for (std::size_t j = 0; j < kCzworki; ++j) {
            std::memcpy(wynik + 4 * j, &c[j], sizeof(Czworka));
        }
#else
        std::copy(v, v + kBlok, wynik);
#endif
    }
};

// Applies `dzialanie` lane by lane, whole vectors at a time where there are.
// Vectors pass by reference only: by value their calling convention would
// depend on the instruction set.
template <typename Dzialanie>
TAYLOR_ALWAYS_INLINE Pakiet poLaneach(const Pakiet& l, const Pakiet& r, Dzialanie dzialanie) {
    Pakiet w;
#if defined(TAYLOR_WEKTORY)
    for (std::size_t j = 0; j < kCzworki; ++j) {
        dzialanie(l.c[j], r.c[j], w.c[j]);
    }
#else
    for (std::size_t j = 0; j < kBlok; ++j) {
        dzialanie(l.v[j], r.v[j], w.v[j]);
    }
#endif
    return w;
}

struct Suma {
    template <typename T>
    TAYLOR_ALWAYS_INLINE void operator()(const T& l, const T& r, T& w) const { w = l + r; }
};
struct Iloczyn {
    template <typename T>
    TAYLOR_ALWAYS_INLINE void operator()(const T& l, const T& r, T& w) const { w = l * r; }
};
struct Iloraz {
    template <typename T>
    TAYLOR_ALWAYS_INLINE void operator()(const T& l, const T& r, T& w) const { w = l / r; }
};
struct Roznica {
    template <typename T>
    TAYLOR_ALWAYS_INLINE void operator()(const T& l, const T& r, T& w) const { w = l - r; }
};

TAYLOR_ALWAYS_INLINE Pakiet operator+(const Pakiet& l, const Pakiet& r) {
    return poLaneach(l, r, Suma());
}
TAYLOR_ALWAYS_INLINE Pakiet operator*(const Pakiet& l, const Pakiet& r) {
    return poLaneach(l, r, Iloczyn());
}
TAYLOR_ALWAYS_INLINE Pakiet operator*(double l, const Pakiet& r) {
    return poLaneach(Pakiet(l), r, Iloczyn());
}
TAYLOR_ALWAYS_INLINE Pakiet operator/(const Pakiet& l, double r) {
    return poLaneach(l, Pakiet(r), Iloraz());
}
TAYLOR_ALWAYS_INLINE Pakiet operator-(const Pakiet& l, double r) {
    return poLaneach(l, Pakiet(r), Roznica());
}

// One block with any n >= 0 steps, as sumaSzeregu sums each point.
TAYLOR_ALWAYS_INLINE Pakiet blok(const Pakiet& x, int n) {
    // Beyond 170 every factorial is +inf and every term 0.
    const int ostatniaPotega = n < kNajwiekszaSkonczonaSilnia ? n + 1 : kNajwiekszaSkonczonaSilnia;
    Pakiet potegi[kNajwiekszaSkonczonaSilnia + 1];
    potegi[0] = Pakiet(1.0);
    Pakiet kwadrat = x - a;
    Pakiet S(n > 0 ? 1.0 : 0.0);
    int h = 1;
    for (int i = 1; i <= ostatniaPotega; ++i) {
        if (i == 2 * h) {
            h = i;
            kwadrat = kwadrat * kwadrat;
        }
        potegi[i] = potegi[i - h] * kwadrat;
        if (i < n) {
            S = S + kSilnie.odwrotnosc[i] * potegi[i];
        } else if (i == n + 1) {
            S = S + potegi[i] / kSilnie.silnia[i];
        }
    }
    return S;
}

// Whole blocks in place; the last, partial one padded with zeros.
template <typename Blok>
TAYLOR_ALWAYS_INLINE void bloki(const double* x, double* wynik, std::size_t ile, Blok blokSum) {
    std::size_t k = 0;
    for (; k + kBlok <= ile; k += kBlok) {
        blokSum(Pakiet::wczytaj(x + k)).zapisz(wynik + k);
    }
    if (k < ile) {
        double reszta[kBlok] = {};
        std::copy(x + k, x + ile, reszta);
        blokSum(Pakiet::wczytaj(reszta)).zapisz(reszta);
        std::copy(reszta, reszta + (ile - k), wynik + k);
    }
}

// The sums of a block by the code of the fixed step count N.
template <int N>
struct StalaIlosc {
    TAYLOR_ALWAYS_INLINE Pakiet operator()(const Pakiet& p) const { return sumaStala<N>(p); }
};

// The sums of a block by the general loop.
struct DowolnaIlosc {
    int n;
    TAYLOR_ALWAYS_INLINE Pakiet operator()(const Pakiet& p) const { return blok(p, n); }
};

// The blocks with the code of a fixed step count where n has one, else the
// general loop.
template <int... N>
TAYLOR_ALWAYS_INLINE void wszystkieBloki(const double* x, double* wynik, std::size_t ile, int n,
                                         std::integer_sequence<int, N...>) {
    const bool stala = ((n == N ? (bloki(x, wynik, ile, StalaIlosc<N>()), true) : false) || ...);
    if (!stala) {
        bloki(x, wynik, ile, DowolnaIlosc{n});
    }
}

using StaleIlosci = std::make_integer_sequence<int, kNajwiekszaStalaIlosc + 1>;

void blokiPodstawowe(const double* x, double* wynik, std::size_t ile, int n) {
    wszystkieBloki(x, wynik, ile, n, StaleIlosci());
}

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define TAYLOR_AVX2 1
// The same code, compiled once more for processors with AVX2.
__attribute__((target("avx2"))) void blokiAvx2(const double* x, double* wynik, std::size_t ile,
                                                int n) {
    wszystkieBloki(x, wynik, ile, n, StaleIlosci());
}
#endif

template <int N>
double sumaDla(double x) {
    return sumaStala<N>(x);
}

template <int... N>
constexpr std::array<double (*)(double), sizeof...(N)> tablicaSum(
    std::integer_sequence<int, N...>) {
    return {&sumaDla<N>...};
}

constexpr auto kSumyStale = tablicaSum(StaleIlosci());

}  // namespace

double suma(double x, int n) {
    if (n >= 0 && n <= kNajwiekszaStalaIlosc) {
        return kSumyStale[static_cast<std::size_t>(n)](x);
    }
    // From 171 steps on every further term is 0 and the correction term too,
    // so any larger count sums as 171 does, without running up to it.
    return sumaSzeregu(x, std::min(n, kNajwiekszaSkonczonaSilnia + 1), [](int, double) {});
}

bool dostepny(Wariant wariant) {
    switch (wariant) {
    case Wariant::Podstawowy:
        return true;
    case Wariant::Avx2:
#if defined(TAYLOR_AVX2)
        return static_cast<bool>(__builtin_cpu_supports("avx2"));
#else
        return false;
#endif
    }
    return false;
}

Wariant najlepszyWariant() {
    static const Wariant najlepszy =
        dostepny(Wariant::Avx2) ? Wariant::Avx2 : Wariant::Podstawowy;
    return najlepszy;
}

void sumyTablicy(const double* x, double* wynik, std::size_t ile, int n, Wariant wariant) {
    if (n < 0) {
        std::fill(wynik, wynik + ile, std::numeric_limits<double>::quiet_NaN());
        return;
    }
#if defined(TAYLOR_AVX2)
    if (wariant == Wariant::Avx2 && dostepny(Wariant::Avx2)) {
        blokiAvx2(x, wynik, ile, n);
        return;
    }
#else
    static_cast<void>(wariant);
#endif
    blokiPodstawowe(x, wynik, ile, n);
}

}  // namespace taylor::detail
