// The anchors the array form is measured against: the maths library's
// vector exp, as a loop over std::exp calls it when built for speed.
#ifndef TAYLOR_BENCH_EXPWEKTOROWY_H
#define TAYLOR_BENCH_EXPWEKTOROWY_H

#include <cstddef>

// y[k] = std::exp(x[k]) for k < ile, four points a call of glibc's
// _ZGVdN4v_exp (AVX2); the processor must have AVX2.
extern "C" void expWektorowy4(const double* x, double* y, std::size_t ile);

// The same, eight points a call of _ZGVeN8v_exp (AVX-512F), where the
// compiler vectorises with it (GCC; Clang 14 calls the four-lane one); the
// processor must have AVX-512F.
extern "C" void expWektorowy8(const double* x, double* y, std::size_t ile);

#endif  // TAYLOR_BENCH_EXPWEKTOROWY_H
