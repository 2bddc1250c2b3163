// This machine's own limits, for the benchmark to set the evaluator's times
// against: the throughput of multiplications, additions, both mixed,
// divisions, and divisions among multiplications (where the divider holds
// up a multiplication unit) in each vector width the variants use, that of loading and
// storing a vector within the first-level cache, and the latency of a
// multiplication, an addition and a division on one double.
//
// Vectors of 128 to 512 bits pass by value between the always-inlined
// functions here; GCC and Clang warn that such calls differ with and
// without AVX, yet none of them is ever a call.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wpsabi"
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include "Granice.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "Tablice.h"
#include "evaluator/Series.h"

double taylor::bench::pustePolaczenie(double x, int n) {
    static_cast<void>(n);
    return 0.0 + x;
}

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)

namespace {

namespace detail = taylor::detail;

typedef double W128 __attribute__((vector_size(16)));
typedef double W256 __attribute__((vector_size(32)));
typedef double W512 __attribute__((vector_size(64)));

// Independent chains, enough to keep every unit busy through its latency
// (four cycles and two units for a multiplication, some fifteen cycles for
// a division, which starts one every few); one chain for a latency.
constexpr int kLancuchy = 12;
constexpr int kPowtorzenia = 100;
// The points of the evaluator's benchmark within the cache, 8 KiB in and out.
constexpr std::size_t kKopiowane = 1024;

// Values that the operations keep as they are, or nearly, so that they
// never reach a subnormal or an infinity; not 1 or 0, lest some processor
// take a shortcut.
constexpr double kPoczatek = 1.7;
constexpr double kOdstepLancuchow = 0.01;
constexpr double kMnoznik = 1.0 - 0x1p-53;
constexpr double kDzielnik = 1.0 + 0x1p-52;
// The divisor of the sweep's correction term, 5!.
constexpr int kStopienDzielnika = 5;
constexpr double kSkladnik = 0x1p-80;

// d, which the compiler no longer knows: it can fold no operation on it.
// (Clang takes no vector wider than the build's baseline in an asm
// operand, so the values are hidden in memory instead.)
double nieznana(double d) {
    volatile double v = d;
    return v;
}

template <typename W>
inline __attribute__((always_inline)) W wszedzie(double d) {
    W w;
    for (std::size_t k = 0; k < sizeof(W) / sizeof(double); ++k) {
        w[k] = d;
    }
    return w;
}

void naOperacje(benchmark::State& state, int operacji) {
    state.counters["per_point"] = benchmark::Counter(
        operacji, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

enum class Rodzaj { Mnozenie, Dodawanie, Mieszane, Dzielenie };

// Twelve chains of operations, each in a variable of its own (an array of
// them would stay in memory), each from a value of its own, lest the
// compiler compute equal chains once.
template <typename W>
struct Lancuchy {
    W a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11;

    inline __attribute__((always_inline)) Lancuchy() {
        int j = 0;
        const auto poczatek = [&j] {
            return wszedzie<W>(nieznana(kPoczatek + kOdstepLancuchow * j++));
        };
        a0 = poczatek(), a1 = poczatek(), a2 = poczatek(), a3 = poczatek();
        a4 = poczatek(), a5 = poczatek(), a6 = poczatek(), a7 = poczatek();
        a8 = poczatek(), a9 = poczatek(), a10 = poczatek(), a11 = poczatek();
    }

    // krok(chain, whether it is one of the even ones) on each chain in turn.
    template <typename Krok>
    inline __attribute__((always_inline)) void kazdy(Krok krok) {
        krok(a0, true), krok(a1, false), krok(a2, true), krok(a3, false);
        krok(a4, true), krok(a5, false), krok(a6, true), krok(a7, false);
        krok(a8, true), krok(a9, false), krok(a10, true), krok(a11, false);
    }

    // What the chains came to, for the compiler to keep them.
    inline __attribute__((always_inline)) void zachowaj() const {
        W suma = ((a0 + a1) + (a2 + a3)) + ((a4 + a5) + (a6 + a7)) + ((a8 + a9) + (a10 + a11));
        benchmark::DoNotOptimize(suma);
    }
};

// Twelve chains of the operation; for Mieszane, half of them multiply and
// half add. (Divisions are measured on their own below.) per_point: the
// time of one operation on one vector.
template <typename W, Rodzaj rodzaj>
inline __attribute__((always_inline)) void przepustowosc(benchmark::State& state) {
    const W mnoznik = wszedzie<W>(nieznana(kMnoznik));
    const W skladnik = wszedzie<W>(nieznana(kSkladnik));
    const auto krok = [&](W& w, bool mnoz) {
        if constexpr (rodzaj == Rodzaj::Mnozenie) {
            w = w * mnoznik;
        } else if constexpr (rodzaj == Rodzaj::Dodawanie) {
            w = w + skladnik;
        } else {
            w = mnoz ? w * mnoznik : w + skladnik;
        }
    };
    Lancuchy<W> lancuchy;
    for (auto _ : state) {
        for (int r = 0; r < kPowtorzenia; ++r) {
            lancuchy.kazdy(krok);
        }
    }
    lancuchy.zachowaj();
    naOperacje(state, kLancuchy * kPowtorzenia);
}

// A vector of the points divided by a factorial, as the correction term
// divides, every quotient independent of the others and stored.
template <typename W>
inline __attribute__((always_inline)) void dzielenie(benchmark::State& state) {
    const taylor::bench::Tablice& t = taylor::bench::tablice(kKopiowane);
    constexpr std::size_t kPasy = sizeof(W) / sizeof(double);
    const W dzielnik = wszedzie<W>(nieznana(detail::kSilnie.silnia[kStopienDzielnika]));
    for (auto _ : state) {
        for (std::size_t k = 0; k < kKopiowane; k += kPasy) {
            W w;
            std::memcpy(&w, t.punkty + k, sizeof w);
            w = w / dzielnik;
            std::memcpy(t.wynik + k, &w, sizeof w);
        }
        benchmark::ClobberMemory();
    }
    naOperacje(state, static_cast<int>(kKopiowane / kPasy));
}

// The twelve chains of multiplications of przepustowosc, and beside each
// round of them one vector of the points divided by a factorial, as in
// dzielenie: where the divider issues through a multiplication unit, as on
// AMD's Zen 4, the multiplications wait while it does. per_point: the time
// of one round, twelve multiplications and one division.
template <typename W>
inline __attribute__((always_inline)) void mnozenieZDzieleniem(benchmark::State& state) {
    const taylor::bench::Tablice& t = taylor::bench::tablice(kKopiowane);
    constexpr std::size_t kPasy = sizeof(W) / sizeof(double);
    const W mnoznik = wszedzie<W>(nieznana(kMnoznik));
    const W dzielnik = wszedzie<W>(nieznana(detail::kSilnie.silnia[kStopienDzielnika]));
    Lancuchy<W> lancuchy;
    for (auto _ : state) {
        for (std::size_t k = 0; k < kKopiowane; k += kPasy) {
            lancuchy.kazdy([&](W& a, bool) { a = a * mnoznik; });
            W w;
            std::memcpy(&w, t.punkty + k, sizeof w);
            w = w / dzielnik;
            std::memcpy(t.wynik + k, &w, sizeof w);
        }
        benchmark::ClobberMemory();
    }
    lancuchy.zachowaj();
    naOperacje(state, static_cast<int>(kKopiowane / kPasy));
}

// A vector loaded and stored, over arrays within the first-level cache,
// with one addition between (of 0, which the compiler cannot drop: it
// would turn -0 into 0), so that the loop stays one of vectors and does
// not become a call of memcpy; the additions have units to spare.
template <typename W>
inline __attribute__((always_inline)) void kopia(benchmark::State& state) {
    taylor::bench::Tablice& t = taylor::bench::tablice(kKopiowane);
    const double* z = t.punkty;
    double* do_ = t.wynik;
    constexpr std::size_t kPasy = sizeof(W) / sizeof(double);
    const W zero = wszedzie<W>(nieznana(0.0));
    for (auto _ : state) {
        for (std::size_t k = 0; k < kKopiowane; k += kPasy) {
            W w;
            std::memcpy(&w, z + k, sizeof w);
            w = w + zero;
            std::memcpy(do_ + k, &w, sizeof w);
        }
        benchmark::ClobberMemory();
    }
    naOperacje(state, static_cast<int>(kKopiowane / kPasy));
}

template <Rodzaj rodzaj>
void opoznienie(benchmark::State& state) {
    double a = nieznana(kPoczatek);
    const double mnoznik = nieznana(kMnoznik);
    const double dzielnik = nieznana(kDzielnik);
    const double skladnik = nieznana(kSkladnik);
    for (auto _ : state) {
        for (int r = 0; r < kPowtorzenia * kLancuchy; ++r) {
            if constexpr (rodzaj == Rodzaj::Mnozenie) {
                a = a * mnoznik;
            } else if constexpr (rodzaj == Rodzaj::Dodawanie) {
                a = a + skladnik;
            } else {
                a = a / dzielnik;
            }
        }
    }
    double wynik = a;
    benchmark::DoNotOptimize(wynik);
    naOperacje(state, kLancuchy * kPowtorzenia);
}

// Each width in a function compiled for it: 128 bits as the baseline
// build has them, 256 with AVX2, 512 with AVX-512F.
template <Rodzaj rodzaj>
void przepustowosc128(benchmark::State& state) {
    przepustowosc<W128, rodzaj>(state);
}
void kopia128(benchmark::State& state) { kopia<W128>(state); }
void dzielenie128(benchmark::State& state) { dzielenie<W128>(state); }
void mnozenieZDzieleniem128(benchmark::State& state) { mnozenieZDzieleniem<W128>(state); }

template <Rodzaj rodzaj>
__attribute__((target("avx2"))) void przepustowosc256(benchmark::State& state) {
    przepustowosc<W256, rodzaj>(state);
}
__attribute__((target("avx2"))) void kopia256(benchmark::State& state) { kopia<W256>(state); }
__attribute__((target("avx2"))) void dzielenie256(benchmark::State& state) {
    dzielenie<W256>(state);
}
__attribute__((target("avx2"))) void mnozenieZDzieleniem256(benchmark::State& state) {
    mnozenieZDzieleniem<W256>(state);
}

template <Rodzaj rodzaj>
__attribute__((target("avx512f"))) void przepustowosc512(benchmark::State& state) {
    przepustowosc<W512, rodzaj>(state);
}
__attribute__((target("avx512f"))) void kopia512(benchmark::State& state) { kopia<W512>(state); }
__attribute__((target("avx512f"))) void dzielenie512(benchmark::State& state) {
    dzielenie<W512>(state);
}
__attribute__((target("avx512f"))) void mnozenieZDzieleniem512(benchmark::State& state) {
    mnozenieZDzieleniem<W512>(state);
}

using Pomiar = void (*)(benchmark::State&);

// The width's limits, registered where the processor has the width.
void zarejestruj(const char* bity, detail::Wariant wariant, Pomiar mnozenie, Pomiar dodawanie,
                 Pomiar mieszane, Pomiar dzielenie, Pomiar zDzieleniem, Pomiar kopiowanie) {
    const struct {
        const char* nazwa;
        Pomiar pomiar;
    } pomiary[] = {{"mul", mnozenie},  {"add", dodawanie},      {"muladd", mieszane},
                   {"div", dzielenie}, {"muldiv", zDzieleniem}, {"copy", kopiowanie}};
    const bool jest = detail::dostepny(wariant);
    for (const auto& p : pomiary) {
        const Pomiar pomiar = p.pomiar;
        benchmark::RegisterBenchmark(
            ("BM_Granica/" + std::string(p.nazwa) + "/" + bity).c_str(),
            [jest, pomiar](benchmark::State& state) {
                if (!jest) {
                    state.SkipWithError("this processor has no such vectors");
                    return;
                }
                pomiar(state);
            });
    }
}

const bool kGraniceZarejestrowane = [] {
    zarejestruj("128", detail::Wariant::Podstawowy, przepustowosc128<Rodzaj::Mnozenie>,
                przepustowosc128<Rodzaj::Dodawanie>, przepustowosc128<Rodzaj::Mieszane>,
                dzielenie128, mnozenieZDzieleniem128, kopia128);
    zarejestruj("256", detail::Wariant::Avx2, przepustowosc256<Rodzaj::Mnozenie>,
                przepustowosc256<Rodzaj::Dodawanie>, przepustowosc256<Rodzaj::Mieszane>,
                dzielenie256, mnozenieZDzieleniem256, kopia256);
    zarejestruj("512", detail::Wariant::Avx512, przepustowosc512<Rodzaj::Mnozenie>,
                przepustowosc512<Rodzaj::Dodawanie>, przepustowosc512<Rodzaj::Mieszane>,
                dzielenie512, mnozenieZDzieleniem512, kopia512);
    benchmark::RegisterBenchmark("BM_Opoznienie/mul", opoznienie<Rodzaj::Mnozenie>);
    benchmark::RegisterBenchmark("BM_Opoznienie/add", opoznienie<Rodzaj::Dodawanie>);
    benchmark::RegisterBenchmark("BM_Opoznienie/div", opoznienie<Rodzaj::Dzielenie>);
    return true;
}();

}  // namespace

#endif
