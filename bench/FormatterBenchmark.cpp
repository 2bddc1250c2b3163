// The explorer's %g and %.17g formatters beside std::to_chars with the same
// format and precision (the shortest-digit and fixed-precision code of the
// standard library), each writing the same 1024 doubles into one buffer:
// the time a number. bench/formatter-benchmark.sh runs it and prints the
// ratios.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "explore/ZapisOgolny.h"

namespace {

constexpr std::size_t kIle = 1024;
constexpr std::size_t kMiejsce = 64;  // a number's room in the buffer

// The numbers the explorer writes: points of a sweep, sums and errors
// spread over many decades, signs mixed; from a fixed seed.
std::vector<double> liczby() {
    std::mt19937_64 los(20261220u);
    std::uniform_real_distribution<double> punkt(-1.0, 1.0);
    std::uniform_real_distribution<double> dekada(-20.0, 5.0);
    std::vector<double> v;
    for (std::size_t i = 0; i < kIle; ++i) {
        const double x = i % 2 == 0 ? punkt(los) : std::pow(10.0, dekada(los));
        v.push_back(i % 3 == 0 ? -x : x);
    }
    return v;
}

template <typename Zapisz>
void zapisuj(benchmark::State& stan, Zapisz zapisz) {
    const std::vector<double> v = liczby();
    std::vector<char> bufor(kIle * kMiejsce);
    for (auto _ : stan) {
        char* p = bufor.data();
        for (const double x : v) {
            p = zapisz(p, x);
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    stan.SetItemsProcessed(static_cast<std::int64_t>(stan.iterations()) *
                           static_cast<std::int64_t>(kIle));
}

void BM_G_Explorer(benchmark::State& stan) {
    zapisuj(stan, [](char* p, double x) { return taylor::explore::zapiszOgolnie(p, x); });
}

void BM_G_ToChars(benchmark::State& stan) {
    zapisuj(stan, [](char* p, double x) {
        return std::to_chars(p, p + kMiejsce, x, std::chars_format::general, 6).ptr;
    });
}

void BM_17G_Explorer(benchmark::State& stan) {
    zapisuj(stan, [](char* p, double x) { return taylor::explore::zapiszDokladnie(p, x); });
}

void BM_17G_ToChars(benchmark::State& stan) {
    zapisuj(stan, [](char* p, double x) {
        return std::to_chars(p, p + kMiejsce, x, std::chars_format::general, 17).ptr;
    });
}

BENCHMARK(BM_G_Explorer);
BENCHMARK(BM_G_ToChars);
BENCHMARK(BM_17G_Explorer);
BENCHMARK(BM_17G_ToChars);

}  // namespace

BENCHMARK_MAIN();
