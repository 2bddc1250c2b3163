// The vectors of doubles that the array form computes on (two lanes for
// 128-bit registers, four, and eight for 512-bit ones), their lane-wise operations, load and store;
// for the evaluator's own sources only.
#ifndef TAYLOR_EVALUATOR_WEKTOR_H
#define TAYLOR_EVALUATOR_WEKTOR_H

// Vectors of 256 and 512 bits pass by value to and from the inline functions
// here, in Series.h's templates and in the source that includes this header
// (first, so that this covers them all); GCC and Clang warn that
// such calls differ with and without AVX. Every such function is inlined and
// none is seen outside that source, so no call between code of the two kinds
// ever passes one.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wpsabi"
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include <cstddef>
#include <cstring>

#include "evaluator/Series.h"

namespace taylor::detail {

// Lanes of the vector types.
constexpr std::size_t kPasy2 = 2;
constexpr std::size_t kPasy4 = 4;
constexpr std::size_t kPasy8 = 8;

#if defined(__GNUC__) || defined(__clang__)
// GCC and Clang have vectors of their own, which +, -, * and / take lane by
// lane, and which they map onto the widest registers the function is
// compiled for (one 256-bit register or two 128-bit ones for Wektor4), kept
// in registers rather than memory.
typedef double Wektor2 __attribute__((vector_size(kPasy2 * sizeof(double))));
typedef double Wektor4 __attribute__((vector_size(kPasy4 * sizeof(double))));
typedef double Wektor8 __attribute__((vector_size(kPasy8 * sizeof(double))));

// d in every lane, as one broadcast: GCC 12 builds a vector written as
// {d, d, ...} inside a loop lane by lane, one masked broadcast each. (GCC
// before 12 has no __builtin_shufflevector.)
#if defined(__clang__) || __GNUC__ >= 12
template <>
TAYLOR_ALWAYS_INLINE Wektor2 rozlej<Wektor2>(double d) {
    const Wektor2 w = {d};
    return __builtin_shufflevector(w, w, 0, 0);
}

template <>
TAYLOR_ALWAYS_INLINE Wektor4 rozlej<Wektor4>(double d) {
    const Wektor4 w = {d};
    return __builtin_shufflevector(w, w, 0, 0, 0, 0);
}

template <>
TAYLOR_ALWAYS_INLINE Wektor8 rozlej<Wektor8>(double d) {
    const Wektor8 w = {d};
    return __builtin_shufflevector(w, w, 0, 0, 0, 0, 0, 0, 0, 0);
}
#else
template <>
TAYLOR_ALWAYS_INLINE Wektor2 rozlej<Wektor2>(double d) {
    return Wektor2{d, d};
}

template <>
TAYLOR_ALWAYS_INLINE Wektor4 rozlej<Wektor4>(double d) {
    return Wektor4{d, d, d, d};
}

template <>
TAYLOR_ALWAYS_INLINE Wektor8 rozlej<Wektor8>(double d) {
    return Wektor8{d, d, d, d, d, d, d, d};
}
#endif
#else
// Elsewhere a struct of P doubles, which the compiler may vectorise as it can.
template <std::size_t P>
struct WektorPasow {
    double v[P];
};

using Wektor2 = WektorPasow<kPasy2>;
using Wektor4 = WektorPasow<kPasy4>;
using Wektor8 = WektorPasow<kPasy8>;

// Applies `dzialanie` lane by lane.
template <std::size_t P, typename Dzialanie>
TAYLOR_ALWAYS_INLINE WektorPasow<P> poPasach(const WektorPasow<P>& l, const WektorPasow<P>& r,
                                             Dzialanie dzialanie) {
    WektorPasow<P> w;
    for (std::size_t j = 0; j < P; ++j) {
        w.v[j] = dzialanie(l.v[j], r.v[j]);
    }
    return w;
}

template <std::size_t P>
TAYLOR_ALWAYS_INLINE WektorPasow<P> operator+(const WektorPasow<P>& l, const WektorPasow<P>& r) {
    return poPasach(l, r, [](double p, double q) { return p + q; });
}
template <std::size_t P>
TAYLOR_ALWAYS_INLINE WektorPasow<P> operator-(const WektorPasow<P>& l, const WektorPasow<P>& r) {
    return poPasach(l, r, [](double p, double q) { return p - q; });
}
template <std::size_t P>
TAYLOR_ALWAYS_INLINE WektorPasow<P> operator*(const WektorPasow<P>& l, const WektorPasow<P>& r) {
    return poPasach(l, r, [](double p, double q) { return p * q; });
}
template <std::size_t P>
TAYLOR_ALWAYS_INLINE WektorPasow<P> operator/(const WektorPasow<P>& l, const WektorPasow<P>& r) {
    return poPasach(l, r, [](double p, double q) { return p / q; });
}

template <std::size_t P>
TAYLOR_ALWAYS_INLINE WektorPasow<P> rozlejPasy(double d) {
    WektorPasow<P> w;
    for (std::size_t j = 0; j < P; ++j) {
        w.v[j] = d;
    }
    return w;
}

template <>
TAYLOR_ALWAYS_INLINE Wektor2 rozlej<Wektor2>(double d) {
    return rozlejPasy<kPasy2>(d);
}

template <>
TAYLOR_ALWAYS_INLINE Wektor4 rozlej<Wektor4>(double d) {
    return rozlejPasy<kPasy4>(d);
}

template <>
TAYLOR_ALWAYS_INLINE Wektor8 rozlej<Wektor8>(double d) {
    return rozlejPasy<kPasy8>(d);
}
#endif

// The lanes of a vector type W.
template <typename W>
constexpr std::size_t kPasy = sizeof(W) / sizeof(double);

// The doubles x[0], x[1], ... in the lanes of a W, in order; x need not be
// aligned.
template <typename W>
TAYLOR_ALWAYS_INLINE W wczytaj(const double* x) {
    W w;
    std::memcpy(&w, x, sizeof w);
    return w;
}

// The lanes of w in order into wynik[0], wynik[1], ...; wynik need not be
// aligned.
template <typename W>
TAYLOR_ALWAYS_INLINE void zapisz(const W& w, double* wynik) {
    std::memcpy(wynik, &w, sizeof w);
}

}  // namespace taylor::detail

#endif  // TAYLOR_EVALUATOR_WEKTOR_H
