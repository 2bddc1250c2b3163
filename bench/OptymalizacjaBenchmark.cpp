// The cost of the silent evaluation, one point at a time and over an array
// in each processor variant, beside the maths library's exp and its vector
// exp, and the processor's real clock: each benchmark evaluates the same
// points spread across [-1, 1], every call independent of the others, and
// reports the time a point. bench/evaluator-benchmark.sh runs it and prints
// the ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Granice.h"
#include "Operacje.h"
#include "Tablice.h"
#include "evaluator/Series.h"
#include "evaluator/Taylor.h"
#if defined(TAYLOR_EXP_WEKTOROWY)
#include "ExpWektorowy.h"
#endif

namespace {

namespace detail = taylor::detail;

// 8 KiB in and 8 KiB out, within the first-level cache; and 128 MiB each,
// far beyond the last level (32 MiB here), where the short sums wait for
// memory rather than for the arithmetic.
constexpr std::size_t kWPamieciPodrecznej = 1024;
constexpr std::size_t kPozaPamieciaPodreczna = std::size_t{1} << 24;

// The step counts: none, the sweep's, the largest with exact 32-bit
// factorials, two more of the unrolled code and its last, the general
// loop's first, and two of it, 171 being the largest that costs more than
// a smaller one.
const std::vector<std::int64_t> kIlosciKrokow = {0, 4, 11, 20, 32, 33, 100, 171};

// The width of each variant's vectors: the baseline's as its build has
// them, two 128-bit halves of each vector on plain x86-64.
#if defined(__AVX__)
constexpr int kBityPodstawowe = 256;
#else
constexpr int kBityPodstawowe = 128;
#endif
constexpr int kBityAvx2 = 256;
constexpr int kBityAvx512 = 512;

// Times `wszystkie`, which evaluates all the `ile` points into the results,
// and reports the time a point: that of an iteration divided by their count.
template <typename Wszystkie>
void mierz(benchmark::State& state, std::size_t ile, Wszystkie wszystkie,
           taylor::bench::Punkty gdzie = taylor::bench::Punkty::OdMinusJeden) {
    taylor::bench::Tablice& t = taylor::bench::tablice(ile, gdzie);
    for (auto _ : state) {
        wszystkie(t.punkty, t.wynik, ile);
        benchmark::DoNotOptimize(t.wynik);
        benchmark::ClobberMemory();
    }
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(ile), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

std::size_t rozmiar(const benchmark::State& state, std::size_t argument) {
    return static_cast<std::size_t>(state.range(argument));
}

// The clock the arithmetic runs at: a chain of dependent additions, one
// cycle each, timed; per_point is the time of one, a cycle. Virtual
// machines often report the time-stamp counter's rate instead, which need
// not be the cores'. (Every benchmark has the one counter per_point: the
// CSV output takes no others.)
void BM_Zegar(benchmark::State& state) {
    constexpr int kDodawania = 1000;
    for (auto _ : state) {
        std::uint64_t v = 0;
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
        for (int j = 0; j < kDodawania / 100; ++j) {
            __asm__ volatile(".rept 100\n\tadd $1, %0\n\t.endr" : "+r"(v));
        }
#else
        state.SkipWithError("needs x86-64 and GCC or Clang");
        break;
#endif
        benchmark::DoNotOptimize(v);
    }
    state.counters["per_point"] = benchmark::Counter(
        kDodawania, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Zegar);

void BM_Exp(benchmark::State& state) {
    mierz(state, rozmiar(state, 0), [](const double* x, double* wynik, std::size_t ile) {
        for (std::size_t k = 0; k < ile; ++k) {
            wynik[k] = std::exp(x[k]);
        }
    });
}
BENCHMARK(BM_Exp)->Arg(kWPamieciPodrecznej)->Arg(kPozaPamieciaPodreczna);

#if defined(TAYLOR_EXP_WEKTOROWY)
void BM_ExpWektorowy4(benchmark::State& state) {
    if (!detail::dostepny(detail::Wariant::Avx2)) {
        state.SkipWithError("needs AVX2");
        return;
    }
    mierz(state, rozmiar(state, 0), expWektorowy4);
}
BENCHMARK(BM_ExpWektorowy4)->Arg(kWPamieciPodrecznej)->Arg(kPozaPamieciaPodreczna);
#endif

#if defined(TAYLOR_EXP_WEKTOROWY8)
void BM_ExpWektorowy8(benchmark::State& state) {
    if (!detail::dostepny(detail::Wariant::Avx512)) {
        state.SkipWithError("needs AVX-512F");
        return;
    }
    mierz(state, rozmiar(state, 0), expWektorowy8);
}
BENCHMARK(BM_ExpWektorowy8)->Arg(kWPamieciPodrecznej)->Arg(kPozaPamieciaPodreczna);
#endif

// One point a call.
void BM_Optymalizacja(benchmark::State& state) {
    std::ostringstream konsola;
    const taylor::Taylor taylor(konsola);  // no results file
    const int iloscKrokow = static_cast<int>(state.range(0));
    mierz(state, kWPamieciPodrecznej, [&](const double* x, double* wynik, std::size_t ile) {
        for (std::size_t k = 0; k < ile; ++k) {
            wynik[k] = taylor.Optymalizacja(x[k], iloscKrokow);
        }
    });
}
BENCHMARK(BM_Optymalizacja)->ArgsProduct({kIlosciKrokow});

// A call that does no more than the one-point form's with no steps, one
// addition: what any function called a point at a time costs here.
void BM_Opoznienie_call(benchmark::State& state) {
    mierz(state, kWPamieciPodrecznej, [&](const double* x, double* wynik, std::size_t ile) {
        for (std::size_t k = 0; k < ile; ++k) {
            wynik[k] = taylor::bench::pustePolaczenie(x[k], 0);
        }
    });
}
BENCHMARK(BM_Opoznienie_call)->Name("BM_Opoznienie/call");

// The array form as the class offers it: the fastest variant there is.
void BM_OptymalizacjaTablicy(benchmark::State& state) {
    std::ostringstream konsola;
    const taylor::Taylor taylor(konsola);
    const int iloscKrokow = static_cast<int>(state.range(0));
    mierz(state, rozmiar(state, 1), [&](const double* x, double* wynik, std::size_t ile) {
        taylor.Optymalizacja(x, wynik, ile, iloscKrokow);
    });
}
BENCHMARK(BM_OptymalizacjaTablicy)
    ->ArgsProduct({kIlosciKrokow, {kWPamieciPodrecznej, kPozaPamieciaPodreczna}});

// Each variant of the array form, within the first-level cache.
void BM_Wariant(benchmark::State& state, detail::Wariant wariant, int iloscKrokow,
                taylor::bench::Punkty gdzie) {
    if (!detail::dostepny(wariant)) {
        state.SkipWithError("this processor or build has no such variant");
        return;
    }
    mierz(
        state, kWPamieciPodrecznej,
        [&](const double* x, double* wynik, std::size_t ile) {
            detail::sumyTablicy(x, wynik, ile, iloscKrokow, wariant);
        },
        gdzie);
}

// Across [-1, 1], the terms of 171 steps are mostly subnormal from some
// degree 120 on, and a processor may take longer over such a product than
// over a normal one. The same sums across [1, 3], where every term is
// normal, show how much of their time that takes.
constexpr int kNajdluzsza = 171;

const bool kWariantyZarejestrowane = [] {
    for (const detail::Wariant wariant : detail::kWarianty) {
        const std::string nazwa = std::string("BM_Tablica") + detail::nazwa(wariant);
        benchmark::RegisterBenchmark(nazwa.c_str(), [wariant](benchmark::State& state) {
            BM_Wariant(state, wariant, static_cast<int>(state.range(0)),
                       taylor::bench::Punkty::OdMinusJeden);
        })->ArgsProduct({kIlosciKrokow});
        benchmark::RegisterBenchmark(
            (nazwa + "/" + std::to_string(kNajdluzsza) + "/from-1-to-3").c_str(),
            [wariant](benchmark::State& state) {
                BM_Wariant(state, wariant, kNajdluzsza, taylor::bench::Punkty::OdJeden);
            });
    }
    return true;
}();

}  // namespace

// With --taylor_operations, prints for each step count the operations of
// one sum and its longest dependent paths instead, for the script to set
// against this machine's limits:
//   STEPS MULTIPLICATIONS ADDITIONS DIVISIONS PATH...   (PATH: m,a,d)
// after a line with the bits of each variant's vectors and the variant the
// class's array form runs.
int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--taylor_operations") {
        std::printf("bits %d %d %d best %s\n", kBityPodstawowe, kBityAvx2, kBityAvx512,
                    detail::nazwa(detail::najlepszyWariant()));
        for (const std::int64_t n : kIlosciKrokow) {
            const taylor::bench::OperacjeSumy o = taylor::bench::operacjeSumy(static_cast<int>(n));
            std::printf("%d %d %d %d", static_cast<int>(n), o.operacje[0], o.operacje[1],
                        o.operacje[2]);
            for (const taylor::bench::Sciezka& s : o.sciezki) {
                std::printf(" %d,%d,%d", s[0], s[1], s[2]);
            }
            std::printf("\n");
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
