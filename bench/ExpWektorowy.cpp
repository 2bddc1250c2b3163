// The loops over std::exp that the compiler turns into calls of glibc's
// vector exp. This file alone is built with -O3 -ffast-math (with Clang
// also -fveclib=libmvec): glibc's <math.h> declares the vector variants only
// under -ffast-math, and its results are not the evaluator's business. The
// benchmark's check-vector-exp.sh finds the calls in the disassembly:
//   objdump -d --disassemble=expWektorowy4 taylor_benchmark | grep _ZGVdN4v_exp
#include "ExpWektorowy.h"

#include <cmath>

#if !defined(__FAST_MATH__)
#error "The vector exp is called only from a build with -ffast-math."
#endif

extern "C" __attribute__((target("avx2"))) void expWektorowy4(const double* x, double* y,
                                                              std::size_t ile) {
    for (std::size_t k = 0; k < ile; ++k) {
        y[k] = std::exp(x[k]);
    }
}

extern "C" __attribute__((target("avx512f"))) void expWektorowy8(const double* x, double* y,
                                                                 std::size_t ile) {
    for (std::size_t k = 0; k < ile; ++k) {
        y[k] = std::exp(x[k]);
    }
}
