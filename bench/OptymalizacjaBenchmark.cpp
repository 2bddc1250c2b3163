// The cost of the silent evaluation, one point at a time and over an array,
// beside the maths library's exp: each benchmark evaluates the same 1,024
// points spread across [-1, 1], every call independent of the others, and
// reports the time a point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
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

// Time a point: the time an iteration over all points, divided by their count.
void naPunkt(benchmark::State& state) {
    state.counters["per_point"] = benchmark::Counter(
        static_cast<double>(kPunkty),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// An evaluator whose results file lives in the temporary directory.
class Ewaluator {
public:
    Ewaluator()
        : plik(std::filesystem::temp_directory_path() / "taylor-benchmark.txt"),
          taylor(konsola, plik.string()) {}
    ~Ewaluator() { std::filesystem::remove(plik); }
    const taylor::Taylor& operator*() const { return taylor; }

private:
    std::ostringstream konsola;
    std::filesystem::path plik;
    taylor::Taylor taylor;
};

void BM_Exp(benchmark::State& state) {
    const std::vector<double> p = punkty();
    std::vector<double> wynik(kPunkty);
    for (auto _ : state) {
        for (std::size_t k = 0; k < kPunkty; ++k) {
            wynik[k] = std::exp(p[k]);
        }
        benchmark::DoNotOptimize(wynik.data());
        benchmark::ClobberMemory();
    }
    naPunkt(state);
}
BENCHMARK(BM_Exp);

void BM_Optymalizacja(benchmark::State& state) {
    const Ewaluator taylor;
    const int iloscKrokow = static_cast<int>(state.range(0));
    const std::vector<double> p = punkty();
    std::vector<double> wynik(kPunkty);
    for (auto _ : state) {
        for (std::size_t k = 0; k < kPunkty; ++k) {
            wynik[k] = (*taylor).Optymalizacja(p[k], iloscKrokow);
        }
        benchmark::DoNotOptimize(wynik.data());
        benchmark::ClobberMemory();
    }
    naPunkt(state);
}
BENCHMARK(BM_Optymalizacja)->Arg(4)->Arg(11)->Arg(20);

void BM_OptymalizacjaTablicy(benchmark::State& state) {
    const Ewaluator taylor;
    const int iloscKrokow = static_cast<int>(state.range(0));
    const std::vector<double> p = punkty();
    std::vector<double> wynik(kPunkty);
    for (auto _ : state) {
        (*taylor).Optymalizacja(p.data(), wynik.data(), kPunkty, iloscKrokow);
        benchmark::DoNotOptimize(wynik.data());
        benchmark::ClobberMemory();
    }
    naPunkt(state);
}
BENCHMARK(BM_OptymalizacjaTablicy)->Arg(4)->Arg(11)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
