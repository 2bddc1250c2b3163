// Bit-for-bit comparison of doubles: NaN equals NaN of the same payload,
// and 0 differs from -0.
#ifndef TAYLOR_TESTS_BITS_H
#define TAYLOR_TESTS_BITS_H

#include <cstdint>
#include <cstring>

inline std::uint64_t bity(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline bool takieSameBity(double a, double b) { return bity(a) == bity(b); }

#endif  // TAYLOR_TESTS_BITS_H
