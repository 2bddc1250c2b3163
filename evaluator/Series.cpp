#include "evaluator/FloatingPoint.h"
// The guard above comes first, so that it covers everything below.

// Vectors of 256 bits pass to and from functions here by value; GCC and
// Clang warn that such calls differ with and without AVX. Every such
// function is inlined and none is seen outside this file, so no call
// between code of the two kinds ever passes one.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wpsabi"
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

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

// Points a block: two vectors of four, so that two sums go side by side.
constexpr std::size_t kBlok = 8;
constexpr std::size_t kPasy = 4;  // lanes a vector

// Four doubles, each operation acting lane by lane. GCC and Clang have
// them as vectors, which they map onto the widest registers the function is
// compiled for (one 256-bit register, or two 128-bit ones), and which live
// in registers rather than memory. Elsewhere they are a struct of four,
// which the compiler may vectorise as it can.
#if defined(__GNUC__) || defined(__clang__)
typedef double Wektor __attribute__((vector_size(kPasy * sizeof(double))));

}  // namespace

template <>
TAYLOR_ALWAYS_INLINE Wektor rozlej<Wektor>(double d) {
    return Wektor{d, d, d, d};
}

namespace {

TAYLOR_ALWAYS_INLINE Wektor wczytaj(const double* x) {
    Wektor w;
    std::memcpy(&w, x, sizeof w);
    return w;
}

TAYLOR_ALWAYS_INLINE void zapisz(const Wektor& w, double* wynik) {
    std::memcpy(wynik, &w, sizeof w);
}
#else
struct Wektor {
    double v[kPasy];
};

}  // namespace

template <>
TAYLOR_ALWAYS_INLINE Wektor rozlej<Wektor>(double d) {
    return Wektor{{d, d, d, d}};
}

namespace {

TAYLOR_ALWAYS_INLINE Wektor wczytaj(const double* x) {
    Wektor w;
    std::copy(x, x + kPasy, w.v);
    return w;
}

TAYLOR_ALWAYS_INLINE void zapisz(const Wektor& w, double* wynik) {
    std::copy(w.v, w.v + kPasy, wynik);
}

// Applies `dzialanie` lane by lane.
template <typename Dzialanie>
TAYLOR_ALWAYS_INLINE Wektor poPasach(const Wektor& l, const Wektor& r, Dzialanie dzialanie) {
    Wektor w;
    for (std::size_t j = 0; j < kPasy; ++j) {
        w.v[j] = dzialanie(l.v[j], r.v[j]);
    }
    return w;
}

TAYLOR_ALWAYS_INLINE Wektor operator+(const Wektor& l, const Wektor& r) {
    return poPasach(l, r, [](double p, double q) { return p + q; });
}
TAYLOR_ALWAYS_INLINE Wektor operator-(const Wektor& l, const Wektor& r) {
    return poPasach(l, r, [](double p, double q) { return p - q; });
}
TAYLOR_ALWAYS_INLINE Wektor operator*(const Wektor& l, const Wektor& r) {
    return poPasach(l, r, [](double p, double q) { return p * q; });
}
TAYLOR_ALWAYS_INLINE Wektor operator/(const Wektor& l, const Wektor& r) {
    return poPasach(l, r, [](double p, double q) { return p / q; });
}
#endif

// The sums of a vector by the code of the fixed step count N.
template <int N>
struct StalaIlosc {
    TAYLOR_ALWAYS_INLINE Wektor operator()(const Wektor& x) const { return sumaStala<N>(x); }
};

// The sums of a vector by the general loop.
struct DowolnaIlosc {
    int n;
    TAYLOR_ALWAYS_INLINE Wektor operator()(const Wektor& x) const { return sumaBezSladu(x, n); }
};

// The two vectors of a block, one after the other in the code; their sums
// are independent, so the processor works on both at once.
template <typename Suma>
TAYLOR_ALWAYS_INLINE void blok(const double* x, double* wynik, Suma suma) {
    const Wektor S0 = suma(wczytaj(x));
    const Wektor S1 = suma(wczytaj(x + kPasy));
    zapisz(S0, wynik);
    zapisz(S1, wynik + kPasy);
}

// Whole blocks in place; the last, partial one padded with zeros.
template <typename Suma>
TAYLOR_ALWAYS_INLINE void bloki(const double* x, double* wynik, std::size_t ile, Suma suma) {
    std::size_t k = 0;
    for (; k + kBlok <= ile; k += kBlok) {
        blok(x + k, wynik + k, suma);
    }
    if (k < ile) {
        double reszta[kBlok] = {};
        std::copy(x + k, x + ile, reszta);
        blok(reszta, reszta, suma);
        std::copy(reszta, reszta + (ile - k), wynik + k);
    }
}

// Blocks of the fixed step count N, and of any step count; once for the
// baseline instruction set and once more for processors with AVX2. Every
// step count has functions of its own, which keeps each one small for the
// compiler.
template <int N>
void blokiStalePodstawowe(const double* x, double* wynik, std::size_t ile) {
    bloki(x, wynik, ile, StalaIlosc<N>());
}

// Without AVX a vector of four takes two registers, and the general loop's
// table of them is slower than the scalar loop, point by point.
void blokiDowolnePodstawowe(const double* x, double* wynik, std::size_t ile, int n) {
    for (std::size_t k = 0; k < ile; ++k) {
        wynik[k] = suma(x[k], n);
    }
}

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define TAYLOR_AVX2 1
template <int N>
__attribute__((target("avx2"))) void blokiStaleAvx2(const double* x, double* wynik,
                                                    std::size_t ile) {
    bloki(x, wynik, ile, StalaIlosc<N>());
}

__attribute__((target("avx2"))) void blokiDowolneAvx2(const double* x, double* wynik,
                                                      std::size_t ile, int n) {
    bloki(x, wynik, ile, DowolnaIlosc{n});
}
#endif

using StaleIlosci = std::make_integer_sequence<int, kNajwiekszaStalaIlosc + 1>;
using Bloki = void (*)(const double*, double*, std::size_t);

template <int... N>
constexpr std::array<Bloki, sizeof...(N)> blokiPodstawowe(std::integer_sequence<int, N...>) {
    return {&blokiStalePodstawowe<N>...};
}
constexpr auto kBlokiPodstawowe = blokiPodstawowe(StaleIlosci());

#if defined(TAYLOR_AVX2)
template <int... N>
constexpr std::array<Bloki, sizeof...(N)> blokiAvx2(std::integer_sequence<int, N...>) {
    return {&blokiStaleAvx2<N>...};
}
constexpr auto kBlokiAvx2 = blokiAvx2(StaleIlosci());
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
    return sumaBezSladu(x, n);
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
    static const Wariant najlepszy = dostepny(Wariant::Avx2) ? Wariant::Avx2 : Wariant::Podstawowy;
    return najlepszy;
}

void sumyTablicy(const double* x, double* wynik, std::size_t ile, int n, Wariant wariant) {
    if (n < 0) {
        std::fill(wynik, wynik + ile, std::numeric_limits<double>::quiet_NaN());
        return;
    }
    const bool stala = n <= kNajwiekszaStalaIlosc;
    const auto k = static_cast<std::size_t>(stala ? n : 0);
#if defined(TAYLOR_AVX2)
    if (wariant == Wariant::Avx2 && dostepny(Wariant::Avx2)) {
        stala ? kBlokiAvx2[k](x, wynik, ile) : blokiDowolneAvx2(x, wynik, ile, n);
        return;
    }
#else
    static_cast<void>(wariant);
#endif
    stala ? kBlokiPodstawowe[k](x, wynik, ile) : blokiDowolnePodstawowe(x, wynik, ile, n);
}

}  // namespace taylor::detail
