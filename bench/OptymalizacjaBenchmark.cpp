// The cost of the silent evaluation beside the maths library's exp.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <vector>

#include "evaluator/Taylor.h"

namespace {

// Points spread over the sweep's range, so that neither call sees one
// argument only.
std::vector<double> punkty() {
    std::vector<double> p;
    for (double x = -1.0; x <= 1.0; x += 1.0 / 64) {
        p.push_back(x);
    }
    return p;
}

void BM_Exp(benchmark::State& state) {
    const std::vector<double> p = punkty();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::exp(p[k]));
        k = k + 1 == p.size() ? 0 : k + 1;
    }
}
BENCHMARK(BM_Exp);

void BM_Optymalizacja(benchmark::State& state) {
    std::ostringstream konsola;
    const auto plik = std::filesystem::temp_directory_path() / "taylor-benchmark.txt";
    const taylor::Taylor taylor(konsola, plik.string());
    const int iloscKrokow = static_cast<int>(state.range(0));
    const std::vector<double> p = punkty();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(taylor.Optymalizacja(p[k], iloscKrokow));
        k = k + 1 == p.size() ? 0 : k + 1;
    }
    std::filesystem::remove(plik);
}
BENCHMARK(BM_Optymalizacja)->Arg(4)->Arg(11)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
