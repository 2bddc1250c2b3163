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
#include <atomic>
#include <cstddef>
#include <limits>
#include <utility>

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#include <cpuid.h>
#define TAYLOR_X86_WARIANTY 1
#endif

namespace taylor::detail {

namespace {

// CPUID's bits for the instruction sets, and XCR0's for the registers the
// operating system saves on a switch: SSE and AVX state (bits 1, 2), and
// for AVX-512 the mask and upper-register state too (bits 5 to 7).
constexpr unsigned int kBitOsxsave = 1u << 27;  // leaf 1, ECX
constexpr unsigned int kBitAvx = 1u << 28;      // leaf 1, ECX
constexpr unsigned int kBitAvx2 = 1u << 5;      // leaf 7, EBX
constexpr unsigned int kBitAvx512f = 1u << 16;  // leaf 7, EBX
constexpr unsigned int kStanAvx = 0x6u;
constexpr unsigned int kStanAvx512 = 0xe6u;

// Vectors a block, side by side: their sums are independent, so the
// processor works on all of them at once. Four in the general loop; two in
// the unrolled code, which does them step by step and whose straight lines
// the processor overlaps from one block to the next by itself: measured
// faster than three or four with 128 and 256 bits, and as fast with 512.
constexpr std::size_t kObok = 4;
constexpr std::size_t kObokStale = 2;

// The sums of K vectors by the code of the fixed step count N.
template <int N>
struct StalaIlosc {
    template <typename W, std::size_t K>
    TAYLOR_ALWAYS_INLINE void operator()(const W (&x)[K], W (&S)[K]) const {
        sumyStale<N>(x, S);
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

// bloki<W, K> by the code of `kod`, which it reports with W's lanes.
template <typename W, std::size_t K, typename Suma>
TAYLOR_ALWAYS_INLINE Wykonanie wykonaj(Wariant kod, const double* x, double* wynik, std::size_t ile,
                                       Suma suma) {
    bloki<W, K>(x, wynik, ile, suma);
    return {kod, kPasy<W>};
}

// Blocks of the fixed step count N, and of any step count, once for each
// variant. Every step count has functions of its own, which keeps each one
// small for the compiler.
// Without AVX, vectors of two, as wide as the registers. (Vectors of four,
// each operation on two registers, were faster from some 20 steps on while
// the sums ran one after the other in the code; step by step, vectors of
// two are: measured at 20 and 32 steps.)
template <int N>
Wykonanie blokiStalePodstawowe(const double* x, double* wynik, std::size_t ile) {
    return wykonaj<Wektor2, kObokStale>(Wariant::Podstawowy, x, wynik, ile, StalaIlosc<N>());
}

// Without AVX a vector of four takes two registers, too few for the
// general loop's: it runs on vectors of two, as wide as the registers.
Wykonanie blokiDowolnePodstawowe(const double* x, double* wynik, std::size_t ile, int n) {
    return wykonaj<Wektor2, kObok>(Wariant::Podstawowy, x, wynik, ile, DowolnaIlosc{n});
}

#if defined(TAYLOR_X86_WARIANTY)
// The variant each function of a variant reports is given by a function
// compiled for that variant's instruction set, which GCC and Clang inline
// only into code compiled for it too: a variant's function that lost its
// target fails to build.
__attribute__((target("avx2"))) TAYLOR_ALWAYS_INLINE Wariant kodAvx2() { return Wariant::Avx2; }
__attribute__((target("avx512f"))) TAYLOR_ALWAYS_INLINE Wariant kodAvx512() {
    return Wariant::Avx512;
}

template <int N>
__attribute__((target("avx2"))) Wykonanie blokiStaleAvx2(const double* x, double* wynik,
                                                         std::size_t ile) {
    return wykonaj<Wektor4, kObokStale>(kodAvx2(), x, wynik, ile, StalaIlosc<N>());
}

__attribute__((target("avx2"))) Wykonanie blokiDowolneAvx2(const double* x, double* wynik,
                                                           std::size_t ile, int n) {
    return wykonaj<Wektor4, kObok>(kodAvx2(), x, wynik, ile, DowolnaIlosc{n});
}

template <int N>
__attribute__((target("avx512f"))) Wykonanie blokiStaleAvx512(const double* x, double* wynik,
                                                              std::size_t ile) {
    return wykonaj<Wektor8, kObokStale>(kodAvx512(), x, wynik, ile, StalaIlosc<N>());
}

__attribute__((target("avx512f"))) Wykonanie blokiDowolneAvx512(const double* x, double* wynik,
                                                                std::size_t ile, int n) {
    return wykonaj<Wektor8, kObok>(kodAvx512(), x, wynik, ile, DowolnaIlosc{n});
}
#endif

using StaleIlosci = std::make_integer_sequence<int, kNajwiekszaStalaIlosc + 1>;
using Bloki = Wykonanie (*)(const double*, double*, std::size_t);
using BlokiDowolne = Wykonanie (*)(const double*, double*, std::size_t, int);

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

RejestryProcesora zapytajProcesor() {
    RejestryProcesora r;
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
        return r;
    }
    r.ecx1 = ecx;
    if ((ecx & kBitOsxsave) != 0) {
        unsigned int xcr0Gora = 0;
        // xgetbv needs OSXSAVE; the instruction by its bytes, which every
        // assembler takes.
        __asm__(".byte 0x0f, 0x01, 0xd0" : "=a"(r.xcr0), "=d"(xcr0Gora) : "c"(0u));
    }
    r.lisc7 = __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0;
    r.ebx7 = r.lisc7 ? ebx : 0u;
    return r;
}

const Procesor& procesor() {
    static const Procesor p = rozpoznajProcesor(zapytajProcesor());
    return p;
}
#endif

// The features the tests have taken away (ograniczProcesor), as bits.
constexpr unsigned int kBezAvx2 = 1u;
constexpr unsigned int kBezAvx512 = 2u;
std::atomic<unsigned int> odebrane{0u};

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

// The AVX-512 variant's code is compiled for AVX-512F, which takes in
// AVX2: it needs both.
Procesor rozpoznajProcesor(const RejestryProcesora& r) {
    Procesor p;
    if ((r.ecx1 & (kBitOsxsave | kBitAvx)) != (kBitOsxsave | kBitAvx) || !r.lisc7) {
        return p;
    }
    p.avx2 = (r.ebx7 & kBitAvx2) != 0 && (r.xcr0 & kStanAvx) == kStanAvx;
    p.avx512 = p.avx2 && (r.ebx7 & kBitAvx512f) != 0 && (r.xcr0 & kStanAvx512) == kStanAvx512;
    return p;
}

bool dostepny(Wariant wariant) {
#if defined(TAYLOR_X86_WARIANTY)
    const unsigned int bez = odebrane.load(std::memory_order_relaxed);
    switch (wariant) {
        case Wariant::Podstawowy:
            return true;
        case Wariant::Avx2:
            return (bez & kBezAvx2) == 0 && procesor().avx2;
        case Wariant::Avx512:
            return (bez & kBezAvx512) == 0 && procesor().avx512;
    }
    return false;
#else
    return wariant == Wariant::Podstawowy;
#endif
}

Wariant najlepszyWariant() {
    return dostepny(Wariant::Avx512) ? Wariant::Avx512
           : dostepny(Wariant::Avx2) ? Wariant::Avx2
                                     : Wariant::Podstawowy;
}

void ograniczProcesor(const Procesor* bez) {
    unsigned int odebraneTeraz = 0u;
    if (bez != nullptr) {
        odebraneTeraz = (bez->avx2 ? 0u : kBezAvx2) | (bez->avx512 ? 0u : kBezAvx512);
    }
    odebrane.store(odebraneTeraz, std::memory_order_relaxed);
}

Wykonanie sumyTablicy(const double* x, double* wynik, std::size_t ile, int n, Wariant wariant) {
    if (wariant == Wariant::Avx512 && !dostepny(wariant)) {
        wariant = Wariant::Avx2;
    }
    if (wariant == Wariant::Avx2 && !dostepny(wariant)) {
        wariant = Wariant::Podstawowy;
    }
    const FunkcjeWariantu& f = funkcje(wariant);
    // The general loop gives NaN for a negative n.
    if (n >= 0 && n <= kNajwiekszaStalaIlosc) {
        return f.stale[static_cast<std::size_t>(n)](x, wynik, ile);
    }
    return f.dowolne(x, wynik, ile, n);
}

}  // namespace taylor::detail
