// The series arithmetic that the evaluations share, for the evaluator's own
// sources, its tests and the project's programs; not part of the installed
// interface.
//
// Every value here has the bits of the plain algorithm: the factor e^a is
// pow(e, 0), exactly 1; the term of degree i is (e^a / i!) * pow(x - a, i)
// with i! the running product rounded after each multiplication; the
// correction term is (e^a * pow(x - a, n + 1)) / (n + 1)!. What makes it
// fast keeps those bits:
//   - e^a = 1, so e^a / i! is the correctly rounded 1 / i!, which the
//     compiler works out once into a table; e^a * p is p itself. The
//     correction's quotient by (n + 1)! stays a division: multiplying by a
//     rounded reciprocal would round differently.
//   - pow multiplies the squares x^h (h a power of two) for the bits of i
//     from the lowest up, so pow(x, i) is pow(x, i - h) * x^h for the
//     highest such h in i: one multiplication a degree.
//   - From 171! on the factorial is +inf and every term is 0 (where the
//     quotient rule alone would give 0 * inf = NaN for a power that has
//     overflowed), so the sum stops changing at degree 170.
#ifndef TAYLOR_EVALUATOR_SERIES_H
#define TAYLOR_EVALUATOR_SERIES_H

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#if defined(__GNUC__) || defined(__clang__)
#define TAYLOR_ALWAYS_INLINE inline __attribute__((always_inline))
#define TAYLOR_NOINLINE __attribute__((noinline))
#define TAYLOR_ZWYKLE(warunek) __builtin_expect(static_cast<long>(warunek), 1)
#elif defined(_MSC_VER)
#define TAYLOR_ALWAYS_INLINE inline
#define TAYLOR_NOINLINE __declspec(noinline)
#define TAYLOR_ZWYKLE(warunek) (warunek)
#else
#define TAYLOR_ALWAYS_INLINE inline
#define TAYLOR_NOINLINE
#define TAYLOR_ZWYKLE(warunek) (warunek)
#endif

namespace taylor::detail {

// The expansion point of every series; e^a is therefore exactly 1.
constexpr int a = 0;

// 170! is the largest factorial below the largest double.
constexpr int kNajwiekszaSkonczonaSilnia = 170;

struct TablicaSilni {
    double silnia[kNajwiekszaSkonczonaSilnia + 1];      // i!, rounded as Silnia rounds it
    double odwrotnosc[kNajwiekszaSkonczonaSilnia + 1];  // 1 / i!, the quotient rounded once
};

constexpr TablicaSilni zbudujTabliceSilni() {
    TablicaSilni t{};
    double silnia = 1.0;
    t.silnia[0] = 1.0;
    t.odwrotnosc[0] = 1.0;
    for (int i = 1; i <= kNajwiekszaSkonczonaSilnia; ++i) {
        silnia = silnia * i;
        t.silnia[i] = silnia;
        t.odwrotnosc[i] = 1.0 / silnia;
    }
    return t;
}

// Worked out by the compiler, in IEEE arithmetic rounded to nearest as the
// processor would; a test compares every entry with the run-time values.
inline constexpr TablicaSilni kSilnie = zbudujTabliceSilni();

// The value d in every lane of T: d itself for double; a vector type of
// doubles, whose operations act lane by lane, specialises this.
template <typename T>
TAYLOR_ALWAYS_INLINE T rozlej(double d) {
    return d;
}

// x^1, x^2, ... in turn, each the very value pow(x, i) gives, at one
// multiplication a degree (and one more at each power of two); in every
// lane, for a vector T.
template <typename T>
class KolejnePotegi {
public:
    TAYLOR_ALWAYS_INLINE explicit KolejnePotegi(const T& x) : kwadrat(x) {
        potegi[0] = rozlej<T>(1.0);
    }

    // x^i, for i = 1, 2, 3, ... up to kNajwiekszaSkonczonaSilnia, in order.
    TAYLOR_ALWAYS_INLINE T nastepna(int i) {
        if (i == 2 * h) {
            h = i;
            kwadrat = kwadrat * kwadrat;
        }
        potegi[i] = potegi[i - h] * kwadrat;
        return potegi[i];
    }

private:
    T potegi[kNajwiekszaSkonczonaSilnia + 1];
    T kwadrat;  // x^h
    int h = 1;
};

// The series about a of e^x with n steps: the terms of degree 0 to n - 1,
// then the correction term of degree n + 1 (the degree-n term is never
// added). Calls slad(i, S) with the running sum after each step from step 1
// on, for every step, also those whose term is 0. NaN for a negative n.
// T is double, or a vector of points summed lane by lane.
template <typename T, typename Slad>
TAYLOR_ALWAYS_INLINE T sumaSzeregu(const T& x, int n, Slad&& slad) {
    if (n < 0) {
        return rozlej<T>(std::numeric_limits<double>::quiet_NaN());
    }
    KolejnePotegi<T> potegi(x - rozlej<T>(a));
    T S = rozlej<T>(n > 0 ? 1.0 : 0.0);  // step 0: e^a
    const int ostatniWyraz = std::min(n - 1, kNajwiekszaSkonczonaSilnia);
    int i = 1;
    for (; i <= ostatniWyraz; ++i) {
        const T t = rozlej<T>(kSilnie.odwrotnosc[i]) * potegi.nastepna(i);
        S = S + t;
        slad(i, S);
    }
    for (; i < n; ++i) {
        slad(i, S);
    }
    // n < 170 here, so n + 1 cannot overflow.
    if (n < kNajwiekszaSkonczonaSilnia) {
        T p = rozlej<T>(0.0);
        for (int j = std::max(ostatniWyraz, 0) + 1; j <= n + 1; ++j) {
            p = potegi.nastepna(j);
        }
        S = S + p / rozlej<T>(kSilnie.silnia[n + 1]);
    }
    return S;
}

// Step counts up to this one have code of their own, which the compiler
// unrolls, keeping every power in a register.
constexpr int kNajwiekszaStalaIlosc = 32;

// The h of pow's last multiplication for x^i: the highest power of two in i.
constexpr int najwyzszaPotegaDwojki(int i) {
    int h = 1;
    while (2 * h <= i) {
        h = 2 * h;
    }
    return h;
}

// Step i of sumaSzeregu with N steps, every index known to the compiler.
template <int N, int i, typename T>
TAYLOR_ALWAYS_INLINE void krokStaly(T* potegi, T& kwadrat, T& S) {
    constexpr int h = najwyzszaPotegaDwojki(i);
    if constexpr (i == h && i > 1) {
        kwadrat = kwadrat * kwadrat;
    }
    // x^N itself is never read: its term is not added, and x^(N + 1) is
    // x^(N + 1 - h) * x^h with h > 1 from N = 1 on.
    if constexpr (i != N || N == 0) {
        potegi[i] = potegi[i - h] * kwadrat;
    }
    if constexpr (i < N) {
        S = S + rozlej<T>(kSilnie.odwrotnosc[i]) * potegi[i];
    } else if constexpr (i == N + 1) {
        S = S + potegi[i] / rozlej<T>(kSilnie.silnia[i]);
    }
}

template <int N, typename T, int... I>
TAYLOR_ALWAYS_INLINE T sumaStala(const T& x, std::integer_sequence<int, I...>) {
    T potegi[static_cast<std::size_t>(N) + 2];
    potegi[0] = rozlej<T>(1.0);
    T kwadrat = x - rozlej<T>(a);
    T S = rozlej<T>(N > 0 ? 1.0 : 0.0);
    (krokStaly<N, I + 1>(potegi, kwadrat, S), ...);
    return S;
}

// sumaSzeregu(x, N) for a fixed N from 0 to kNajwiekszaStalaIlosc, for one
// point (T = double) or for every lane of a vector of points. Straight-line
// code: the processor overlaps one call with the next by itself.
template <int N, typename T>
TAYLOR_ALWAYS_INLINE T sumaStala(const T& x) {
    static_assert(N >= 0 && N <= kNajwiekszaStalaIlosc);
    return sumaStala<N>(x, std::make_integer_sequence<int, N + 1>());
}

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define TAYLOR_PRZYPINANIE 1
// The widest vector that an assembler statement takes in a register: Clang
// takes none wider than the build's own instruction set, even in a function
// compiled for a wider one.
#if defined(__clang__) && !defined(__AVX__)
constexpr std::size_t kNajszerszyPrzypinany = 16;
#else
constexpr std::size_t kNajszerszyPrzypinany = 32;
#endif
#endif

// v unchanged, held in a register at this point of the code: the compiler
// moves no operation on v from one side of it to the other. (An empty
// assembler statement, so the value and its bits stay as they are.) For
// vectors of up to 256 bits on x86, in code compiled for their width;
// elsewhere nothing.
template <typename T>
TAYLOR_ALWAYS_INLINE void przypnij(T& v) {
#if defined(TAYLOR_PRZYPINANIE)
    if constexpr (sizeof(T) <= kNajszerszyPrzypinany) {
        __asm__ volatile("" : "+x"(v));
    }
#else
    static_cast<void>(v);
#endif
}

// sumaStala<N> for K sums side by side, step by step, each step done for
// every sum before the next. Each sum is pinned after each step, or GCC
// orders the code sum by sum again. From some 20 steps on, the additions of
// one sum, each waiting for the one before, would then fill the processor's
// window before the next sum's work is in it. (Measured with 256-bit
// vectors at 20 and 32 steps: 18 and 33 % less time pinned. With 512-bit
// ones, which take twice the points in the same window, pinning gains
// nothing, and they are left free.)
template <int N, int i, typename T, std::size_t K, std::size_t... k>
TAYLOR_ALWAYS_INLINE void krokiStale(T (&potegi)[K][static_cast<std::size_t>(N) + 2],
                                     T (&kwadrat)[K], T (&S)[K], std::index_sequence<k...>) {
    (krokStaly<N, i>(potegi[k], kwadrat[k], S[k]), ...);
    (przypnij(S[k]), ...);
}

template <int N, typename T, std::size_t K, int... I>
TAYLOR_ALWAYS_INLINE void sumyStale(const T (&x)[K], T (&S)[K], std::integer_sequence<int, I...>) {
    T potegi[K][static_cast<std::size_t>(N) + 2];
    T kwadrat[K];
    for (std::size_t k = 0; k < K; ++k) {
        potegi[k][0] = rozlej<T>(1.0);
        kwadrat[k] = x[k] - rozlej<T>(a);
        S[k] = rozlej<T>(N > 0 ? 1.0 : 0.0);
    }
    (krokiStale<N, I + 1>(potegi, kwadrat, S, std::make_index_sequence<K>()), ...);
}

// S[k] = sumaStala<N>(x[k]) for k < K, for vectors of points.
template <int N, typename T, std::size_t K>
TAYLOR_ALWAYS_INLINE void sumyStale(const T (&x)[K], T (&S)[K]) {
    static_assert(N >= 0 && N <= kNajwiekszaStalaIlosc);
    sumyStale<N>(x, S, std::make_integer_sequence<int, N + 1>());
}

// The powers that the general loop keeps: those below this degree. The run
// of degrees from h to 2h - 1 multiplies x^(i - h) by x^h, so it reads the
// powers below h; the last run, from 128, reads those below
// 170 - 128 + 1 = 43, so no power from 64 on is ever read again.
constexpr int kZachowanePotegi = najwyzszaPotegaDwojki(kNajwiekszaSkonczonaSilnia) / 2;
static_assert(kNajwiekszaSkonczonaSilnia - 2 * kZachowanePotegi < kZachowanePotegi);

// The degrees from `od` up to `przed` - 1 of one run, all of them with the
// same square x^h, for K sums side by side: each term added to S, and its
// power kept where `zachowaj`. No branch inside.
template <bool zachowaj, typename T, std::size_t K>
TAYLOR_ALWAYS_INLINE void przebiegPoteg(T (*potegi)[K], const T (&kwadrat)[K], int h, int od,
                                        int przed, T (&S)[K]) {
    for (int i = od; i < przed; ++i) {
        const T q = rozlej<T>(kSilnie.odwrotnosc[i]);
        for (std::size_t k = 0; k < K; ++k) {
            const T p = potegi[i - h][k] * kwadrat[k];
            if constexpr (zachowaj) {
                potegi[i][k] = p;
            }
            S[k] = S[k] + q * p;
        }
    }
}

// S[k] = sumaSzeregu(x[k], n) without a trace for k < K, for any n (NaN for
// a negative one): the same operations as sumaSzeregu, each written once for
// the K sums side by side, and the powers built run by run, a run being the
// degrees that share the square x^h, so that no step has a branch. For
// points (T = double) or for every lane of vectors of points.
template <typename T, std::size_t K>
TAYLOR_ALWAYS_INLINE void sumyDowolne(const T (&x)[K], int n, T (&S)[K]) {
    if (n < 0) {
        for (std::size_t k = 0; k < K; ++k) {
            S[k] = rozlej<T>(std::numeric_limits<double>::quiet_NaN());
        }
        return;
    }
    // From 171 steps on every further term is 0 and the correction term
    // too, so any larger count sums as 171 does, without running up to it.
    n = std::min(n, kNajwiekszaSkonczonaSilnia + 1);
    const int ostatniWyraz = std::min(n - 1, kNajwiekszaSkonczonaSilnia);
    T potegi[kZachowanePotegi][K];
    T kwadrat[K];  // x^h
    const T jeden = rozlej<T>(1.0);
    const T krok0 = n > 0 ? jeden : rozlej<T>(0.0);  // step 0: e^a
    for (std::size_t k = 0; k < K; ++k) {
        potegi[0][k] = jeden;
        kwadrat[k] = x[k] - rozlej<T>(a);
        S[k] = krok0;
    }
    int h = 1;  // a power of two, and kwadrat is x^h
    for (int od = 1; od <= ostatniWyraz; od = 2 * od) {
        if (od > h) {
            h = od;
            for (std::size_t k = 0; k < K; ++k) {
                kwadrat[k] = kwadrat[k] * kwadrat[k];
            }
        }
        const int przed = std::min(2 * h, ostatniWyraz + 1);
        // A power x^j of this run, h <= j < 2h, is read again only by a
        // degree j + H of a later run, H >= 2h, or by the correction's
        // x^(n + 1) = x^j * x^H: at 3h at the soonest. Not kept where the
        // sum ends before.
        if (2 * h <= kZachowanePotegi && 3 * h <= n + 1) {
            przebiegPoteg<true>(potegi, kwadrat, h, od, przed, S);
        } else {
            przebiegPoteg<false>(potegi, kwadrat, h, od, przed, S);
        }
    }
    // n < 170 here, so n + 1 cannot overflow. x^(n + 1) is x^(n + 1 - h)
    // times x^h for the highest power of two h in n + 1, which is the last
    // run's h or twice it; x^(n + 1 - h) is below 64 and kept.
    if (n < kNajwiekszaSkonczonaSilnia) {
        const int stopien = n + 1;
        if (najwyzszaPotegaDwojki(stopien) > h) {
            h = 2 * h;
            for (std::size_t k = 0; k < K; ++k) {
                kwadrat[k] = kwadrat[k] * kwadrat[k];
            }
        }
        const T silnia = rozlej<T>(kSilnie.silnia[stopien]);
        for (std::size_t k = 0; k < K; ++k) {
            const T p = potegi[stopien - h][k] * kwadrat[k];
            S[k] = S[k] + p / silnia;
        }
    }
}

// sumaStala<N>(x) in a function of its own: inlined into one function
// with the other step counts, the longer sums ran some 10 % slower
// (measured at 11 and 20 steps). A caller that knows N calls sumaStala<N>
// itself, inlined.
template <int N>
TAYLOR_NOINLINE double sumaStalaOsobno(double x) {
    return sumaStala<N>(x);
}

// sumaStala<n>(x) for Od <= n <= Do, by comparisons that halve the range
// each time and a direct call: where a table of functions would take an
// indirect one.
template <int Od, int Do>
TAYLOR_ALWAYS_INLINE double sumaZakresu(double x, int n) {
    if constexpr (Od == Do) {
        return sumaStalaOsobno<Od>(x);
    } else {
        constexpr int srodek = Od + (Do - Od) / 2;
        if (n <= srodek) {
            return sumaZakresu<Od, srodek>(x, n);
        }
        return sumaZakresu<srodek + 1, Do>(x, n);
    }
}

// sumaSzeregu(x, n) without a trace by the general loop, for any n; a
// function of its own, so that the code of the fixed step counts, inlined
// into its callers, sets up no room for the loop's powers.
double sumaDowolna(double x, int n);

// sumaSzeregu(x, n) without a trace, by the fastest code for n: where the
// caller's n is a constant, the compiler keeps only that step count's call.
// No steps, a single addition, is asked for first, and laid out straight
// after the test: a few more comparisons or a taken jump would take longer
// than its arithmetic. (The unsigned comparison is
// 1 <= n <= kNajwiekszaStalaIlosc at once.)
TAYLOR_ALWAYS_INLINE double sumaPunktu(double x, int n) {
    if (TAYLOR_ZWYKLE(n == 0)) {
        return sumaStala<0>(x);
    }
    if (static_cast<unsigned int>(n) - 1u < static_cast<unsigned int>(kNajwiekszaStalaIlosc)) {
        return sumaZakresu<1, kNajwiekszaStalaIlosc>(x, n);
    }
    return sumaDowolna(x, n);
}

// sumaPunktu(x, n), as one call to a function of the evaluator's, for code
// built apart from it.
double suma(double x, int n);

// The array form, processor variants apart: the same sums point by point.
enum class Wariant {
    Podstawowy,  // the baseline instruction set of the build
    Avx2,        // 256-bit vectors, chosen at run time where the processor has them
    Avx512,      // 512-bit vectors (AVX-512F), likewise
};

// Every variant, the baseline first.
constexpr Wariant kWarianty[] = {Wariant::Podstawowy, Wariant::Avx2, Wariant::Avx512};

// The variant's name, for tests and benchmarks.
constexpr const char* nazwa(Wariant wariant) {
    switch (wariant) {
        case Wariant::Podstawowy:
            return "Baseline";
        case Wariant::Avx2:
            return "Avx2";
        case Wariant::Avx512:
            return "Avx512";
    }
    return "";
}

// The code that ran: its variant, told by the code itself, and the lanes of
// its vectors.
struct Wykonanie {
    Wariant wariant;
    std::size_t pasy;
};

// What the processor answers about itself, as far as the variants go:
// CPUID leaf 1's ECX, whether it has leaf 7 and that leaf's EBX, and XCR0,
// which says which registers the operating system saves on a switch (read
// only where leaf 1 says OSXSAVE; 0 otherwise).
struct RejestryProcesora {
    unsigned int ecx1 = 0;
    bool lisc7 = false;
    unsigned int ebx7 = 0;
    unsigned int xcr0 = 0;
};

// The instruction sets a variant needs, present and with their registers
// saved by the operating system.
struct Procesor {
    bool avx2 = false;
    bool avx512 = false;
};

// What a processor that answers so can run: AVX2 where it has AVX and AVX2
// and the system saves the SSE and AVX registers; AVX-512 where it also has
// AVX-512F and the system saves the mask and 512-bit registers too.
Procesor rozpoznajProcesor(const RejestryProcesora& rejestry);

// Whether this build and this processor can run the variant; the baseline
// always. The processor is asked on the first call for a variant, not at
// start-up, so that a program that never uses the array form never pays for
// the question.
bool dostepny(Wariant wariant);

// The fastest variant available.
Wariant najlepszyWariant();

// For tests: from now on the variants are chosen as on this processor
// without what `bez` lacks (a field false there is taken as missing here;
// what this processor lacks stays missing whatever `bez` says). With
// nullptr, as the processor is again.
void ograniczProcesor(const Procesor* bez);

// wynik[k] = sumaSzeregu(x[k], n) for k < ile, with the variant given, or
// where the processor lacks it, the widest narrower one it has; the two
// arrays may be the same. Returns which code ran.
Wykonanie sumyTablicy(const double* x, double* wynik, std::size_t ile, int n, Wariant wariant);

}  // namespace taylor::detail

#endif  // TAYLOR_EVALUATOR_SERIES_H
