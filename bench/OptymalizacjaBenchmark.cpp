// The cost of the silent evaluation, one point at a time and over an array,
// beside the maths library's exp: each benchmark evaluates the same 1,024
// points spread across [-1, 1], every call independent of the others, and
// reports the time a point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <sstream>
#include <vector>

#include "evaluator/Taylor.h"

namespace {

constexpr std::size_t kPunkty = 1024;

std::vector<double> punkty() {
    std::vector<double> p(kPunkty);
    for (std::size_t k = 0; k < kPunkty; ++k) {
        p[k] = -1.0 + 2.0 * static_cast<double>(k) / static_cast<double>(kPunkty - 1);
    }
    return p;
}

// Times `wszystkie`, which evaluates all the points into `wynik`, and
// reports the time a point: that of an iteration divided by their count.
template <typename Wszystkie>
void mierz(benchmark::State& state, Wszystkie wszystkie) {
    const std::vector<double> p = punkty();
    std::vector<double> wynik(kPunkty);
    for (auto _ : state) {
        wszystkie(p.data(), wynik.data());
        benchmark::DoNotOptimize(wynik.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_point"] = benchmark::Counter(
        static_cast<double>(kPunkty),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Exp(benchmark::State& state) {
    mierz(state, [](const double* x, double* wynik) {
        for (std::size_t k = 0; k < kPunkty; ++k) {
            wynik[k] = std::exp(x[k]);
        }
    });
}
BENCHMARK(BM_Exp);

void BM_Optymalizacja(benchmark::State& state) {
    std::ostringstream konsola;
    const taylor::Taylor taylor(konsola);  // no results file
    const int iloscKrokow = static_cast<int>(state.range(0));
    mierz(state, [&](const double* x, double* wynik) {
        for (std::size_t k = 0; k < kPunkty; ++k) {
            wynik[k] = taylor.Optymalizacja(x[k], iloscKrokow);
        }
    });
}
BENCHMARK(BM_Optymalizacja)->Arg(4)->Arg(11)->Arg(20);

void BM_OptymalizacjaTablicy(benchmark::State& state) {
    std::ostringstream konsola;
    const taylor::Taylor taylor(konsola);
    const int iloscKrokow = static_cast<int>(state.range(0));
    mierz(state, [&](const double* x, double* wynik) {
        taylor.Optymalizacja(x, wynik, kPunkty, iloscKrokow);
    });
}
BENCHMARK(BM_OptymalizacjaTablicy)->Arg(4)->Arg(11)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
