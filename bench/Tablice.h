// The arrays the benchmarks read points from and write results to, made
// once for each size and shared by every benchmark of that size, so that
// the limits are measured on the very layout the evaluator's times are.
#ifndef TAYLOR_BENCH_TABLICE_H
#define TAYLOR_BENCH_TABLICE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace taylor::bench {

// Both arrays start on a cache line, so that no vector of up to 512 bits
// straddles two. A load waits for an earlier store whose address has the
// same last 12 bits, as if to the same place: the results start 64 bytes
// short of a multiple of 4 KiB after the points, so that a store in flight
// only meets loads of at least 63 vectors later.
constexpr std::size_t kLinia = 64;
constexpr std::size_t kStrona = 4096;

struct Tablice {
    std::vector<double> pamiec;
    double* punkty = nullptr;
    double* wynik = nullptr;
    std::size_t ile = 0;  // the points made
};

// Where the points lie.
enum class Punkty {
    OdMinusJeden,  // across [-1, 1]: the benchmarks' points
    OdJeden,       // across [1, 3], where no term of up to 170 steps is subnormal
};

// ile points spread evenly across [-1, 1], or [1, 3], and room for their
// results.
inline Tablice& tablice(std::size_t ile, Punkty gdzie = Punkty::OdMinusJeden) {
    static Tablice male;
    static Tablice duze;
    static Tablice maleOdJeden;
    Tablice& t = gdzie == Punkty::OdJeden ? maleOdJeden : ile <= 1024 ? male : duze;
    if (t.ile != ile) {
        constexpr std::size_t d = sizeof(double);
        const std::size_t odstep = (ile * d + kStrona - 1) / kStrona * kStrona + kStrona - kLinia;
        t.pamiec.assign((kLinia + odstep + ile * d) / d + 1, 0.0);
        const auto adres = reinterpret_cast<std::uintptr_t>(t.pamiec.data());
        t.punkty = t.pamiec.data() + ((kLinia - adres % kLinia) % kLinia) / d;
        t.wynik = t.punkty + odstep / d;
        const double od = gdzie == Punkty::OdJeden ? 1.0 : -1.0;
        for (std::size_t k = 0; k < ile; ++k) {
            t.punkty[k] = od + 2.0 * static_cast<double>(k) / static_cast<double>(ile - 1);
        }
        t.ile = ile;
    }
    return t;
}

}  // namespace taylor::bench

#endif  // TAYLOR_BENCH_TABLICE_H
