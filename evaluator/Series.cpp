#include "evaluator/FloatingPoint.h"
// The guard above comes first, so that it covers everything below, and the
// vector header next, so that its pragma covers Series.h's templates too.
#include "evaluator/Wektor.h"
// (Included by the vector header already.)
#include "evaluator/Series.h"

// The silent evaluation at speed, for one point and over an array. The
// points of an array go through the very operations of sumaSzeregu side by
// side, one lane each; vector lanes round exactly as scalar operations do,
// so the bits are the same whatever width the compiler or the processor
// gives them. Nothing here may be contracted into a fused multiply-add: the
// build and FloatingPoint.h rule it out, and the variants ask for AVX2 or
// AVX-512F alone, not FMA.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#include <cpuid.h>
#define TAYLOR_X86_WARIANTY 1
#endif

namespace taylor::detail {

namespace {

// Vectors a block, side by side: their sums are independent, so the
// processor works on all of them at once. Four in the general loop; two in
// the unrolled code, whose straight lines the processor overlaps from one
// block to the next by itself: measured as fast with two as with four, with
// 256 and with 512 bits, at half the code (and half the compile time under
// the sanitizers).
constexpr std::size_t kObok = 4;
constexpr std::size_t kObokStale = 2;

// The sums of K vectors by the code of the fixed step count N, one vector
// after the other in the code.
template <int N>
struct StalaIlosc {
    template <typename W, std::size_t K>
    TAYLOR_ALWAYS_INLINE void operator()(const W (&x)[K], W (&S)[K]) const {
        kolejno(x, S, std::make_index_sequence<K>());
    }

    template <typename W, std::size_t K, std::size_t... k>
    TAYLOR_ALWAYS_INLINE void kolejno(const W (&x)[K], W (&S)[K], std::index_sequence<k...>) const {
        ((S[k] = sumaStala<N>(x[k])), ...);
    }
};

// The sums of K vectors by the general loop.
struct DowolnaIlosc {
    int n;
    template <typename W, std::size_t K>
    TAYLOR_ALWAYS_INLINE void operator()(const W (&x)[K], W (&S)[K]) const {
        sumyDowolne(x, n, S);
    }
};

// One block: K vectors of W, kPasy<W> * K points.
template <typename W, std::size_t K, typename Suma>
TAYLOR_ALWAYS_INLINE void blok(const double* x, double* wynik, Suma suma) {
    W punkty[K];
    for (std::size_t k = 0; k < K; ++k) {
        punkty[k] = wczytaj<W>(x + k * kPasy<W>);
    }
    W S[K];
    suma(punkty, S);
    for (std::size_t k = 0; k < K; ++k) {
        zapisz(S[k], wynik + k * kPasy<W>);
    }
}

// Whole blocks in place; the last, partial one padded with zeros.
template <typename W, std::size_t K, typename Suma>
TAYLOR_ALWAYS_INLINE void bloki(const double* x, double* wynik, std::size_t ile, Suma suma) {
    constexpr std::size_t kBlok = kPasy<W> * K;
    std::size_t k = 0;
    for (; k + kBlok <= ile; k += kBlok) {
        blok<W, K>(x + k, wynik + k, suma);
    }
    if (k < ile) {
        double reszta[kBlok] = {};
        std::copy(x + k, x + ile, reszta);
        blok<W, K>(reszta, reszta, suma);
        std::copy(reszta, reszta + (ile - k), wynik + k);
    }
}

// Blocks of the fixed step count N, and of any step count, once for each
// variant. Every step count has functions of its own, which keeps each one
// small for the compiler.
// Without AVX, vectors of two for the short sums, as wide as the registers;
// from some 20 steps on, where a block's chains of additions outlast the
// processor's window on the code, vectors of four, each operation on two
// registers, so that two chains advance together (measured at 20 and 32).
constexpr int kNajwiekszaKrotkaIlosc = 20;

template <int N>
void blokiStalePodstawowe(const double* x, double* wynik, std::size_t ile) {
    using W = std::conditional_t<(N <= kNajwiekszaKrotkaIlosc), Wektor2, Wektor4>;
    bloki<W, kObokStale>(x, wynik, ile, StalaIlosc<N>());
}

// Without AVX a vector of four takes two registers, too few for the
// general loop's: it runs on vectors of two, as wide as the registers.
void blokiDowolnePodstawowe(const double* x, double* wynik, std::size_t ile, int n) {
    bloki<Wektor2, kObok>(x, wynik, ile, DowolnaIlosc{n});
}

#if defined(TAYLOR_X86_WARIANTY)
template <int N>
__attribute__((target("avx2"))) void blokiStaleAvx2(const double* x, double* wynik,
                                                    std::size_t ile) {
    bloki<Wektor4, kObokStale>(x, wynik, ile, StalaIlosc<N>());
}

__attribute__((target("avx2"))) void blokiDowolneAvx2(const double* x, double* wynik,
                                                      std::size_t ile, int n) {
    bloki<Wektor4, kObok>(x, wynik, ile, DowolnaIlosc{n});
}

template <int N>
__attribute__((target("avx512f"))) void blokiStaleAvx512(const double* x, double* wynik,
                                                         std::size_t ile) {
    bloki<Wektor8, kObokStale>(x, wynik, ile, StalaIlosc<N>());
}

__attribute__((target("avx512f"))) void blokiDowolneAvx512(const double* x, double* wynik,
                                                           std::size_t ile, int n) {
    bloki<Wektor8, kObok>(x, wynik, ile, DowolnaIlosc{n});
}
#endif

using StaleIlosci = std::make_integer_sequence<int, kNajwiekszaStalaIlosc + 1>;
using Bloki = void (*)(const double*, double*, std::size_t);
using BlokiDowolne = void (*)(const double*, double*, std::size_t, int);

// A variant's functions: one a fixed step count, and the general one.
struct FunkcjeWariantu {
    std::array<Bloki, kNajwiekszaStalaIlosc + 1> stale;
    BlokiDowolne dowolne;
};

template <int... N>
constexpr FunkcjeWariantu podstawowy(std::integer_sequence<int, N...>) {
    return {{&blokiStalePodstawowe<N>...}, &blokiDowolnePodstawowe};
}
constexpr FunkcjeWariantu kPodstawowy = podstawowy(StaleIlosci());

#if defined(TAYLOR_X86_WARIANTY)
template <int... N>
constexpr FunkcjeWariantu avx2(std::integer_sequence<int, N...>) {
    return {{&blokiStaleAvx2<N>...}, &blokiDowolneAvx2};
}
constexpr FunkcjeWariantu kAvx2 = avx2(StaleIlosci());

template <int... N>
constexpr FunkcjeWariantu avx512(std::integer_sequence<int, N...>) {
    return {{&blokiStaleAvx512<N>...}, &blokiDowolneAvx512};
}
constexpr FunkcjeWariantu kAvx512 = avx512(StaleIlosci());

// CPUID's bits for the instruction sets, and XCR0's for the registers the
// operating system saves on a switch: SSE and AVX state (bits 1, 2), and
// for AVX-512 the mask and upper-register state too (bits 5 to 7).
constexpr unsigned int kBitOsxsave = 1u << 27;  // leaf 1, ECX
constexpr unsigned int kBitAvx = 1u << 28;      // leaf 1, ECX
constexpr unsigned int kBitAvx2 = 1u << 5;      // leaf 7, EBX
constexpr unsigned int kBitAvx512f = 1u << 16;  // leaf 7, EBX
constexpr unsigned int kStanAvx = 0x6u;
constexpr unsigned int kStanAvx512 = 0xe6u;

// What the processor and the operating system offer, asked once.
struct Procesor {
    bool avx2 = false;
    bool avx512 = false;
};

Procesor zapytajProcesor() {
    Procesor p;
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 ||
        (ecx & (kBitOsxsave | kBitAvx)) != (kBitOsxsave | kBitAvx)) {
        return p;
    }
    unsigned int xcr0 = 0;
    unsigned int xcr0Gora = 0;
    // xgetbv needs OSXSAVE, checked above; the instruction by its bytes,
    // which every assembler takes.
    __asm__(".byte 0x0f, 0x01, 0xd0" : "=a"(xcr0), "=d"(xcr0Gora) : "c"(0u));
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
        return p;
    }
    p.avx2 = (ebx & kBitAvx2) != 0 && (xcr0 & kStanAvx) == kStanAvx;
    p.avx512 = (ebx & kBitAvx512f) != 0 && (xcr0 & kStanAvx512) == kStanAvx512;
    return p;
}

const Procesor& procesor() {
    static const Procesor p = zapytajProcesor();
    return p;
}
#endif

const FunkcjeWariantu& funkcje(Wariant wariant) {
#if defined(TAYLOR_X86_WARIANTY)
    switch (wariant) {
        case Wariant::Podstawowy:
            break;
        case Wariant::Avx2:
            return kAvx2;
        case Wariant::Avx512:
            return kAvx512;
    }
#else
    static_cast<void>(wariant);
#endif
    return kPodstawowy;
}

}  // namespace

double sumaDowolna(double x, int n) {
    const double punkt[1] = {x};
    double S[1];
    sumyDowolne(punkt, n, S);
    return S[0];
}

double suma(double x, int n) { return sumaPunktu(x, n); }

bool dostepny(Wariant wariant) {
    switch (wariant) {
        case Wariant::Podstawowy:
            return true;
        case Wariant::Avx2:
#if defined(TAYLOR_X86_WARIANTY)
            return procesor().avx2;
#else
            return false;
#endif
        case Wariant::Avx512:
#if defined(TAYLOR_X86_WARIANTY)
            return procesor().avx512;
#else
            return false;
#endif
    }
    return false;
}

Wariant najlepszyWariant() {
    static const Wariant najlepszy = dostepny(Wariant::Avx512) ? Wariant::Avx512
                                     : dostepny(Wariant::Avx2) ? Wariant::Avx2
                                                               : Wariant::Podstawowy;
    return najlepszy;
}

void sumyTablicy(const double* x, double* wynik, std::size_t ile, int n, Wariant wariant) {
    if (n < 0) {
        std::fill(wynik, wynik + ile, std::numeric_limits<double>::quiet_NaN());
        return;
    }
    // A variant the processor lacks falls back to the baseline.
    const FunkcjeWariantu& f = funkcje(dostepny(wariant) ? wariant : Wariant::Podstawowy);
    if (n <= kNajwiekszaStalaIlosc) {
        f.stale[static_cast<std::size_t>(n)](x, wynik, ile);
    } else {
        f.dowolne(x, wynik, ile, n);
    }
}

}  // namespace taylor::detail
