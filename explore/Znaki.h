// <charconv>'s conversions for the explorer: the standard library's where it
// has them, else the C library's own exact printf and strtod behind the same
// results (emscripten's libc++ lacks the floating-point ones).
#ifndef TAYLOR_EXPLORE_ZNAKI_H
#define TAYLOR_EXPLORE_ZNAKI_H

#include <charconv>
#include <system_error>

// libc++ has the floating-point to_chars from release 14 and from_chars from
// release 20; libstdc++ and Microsoft's library have both.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define TAYLOR_ZNAKI_WLASNE_TO_CHARS 1
#else
#define TAYLOR_ZNAKI_WLASNE_TO_CHARS 0
#endif
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
#define TAYLOR_ZNAKI_WLASNE_FROM_CHARS 1
#else
#define TAYLOR_ZNAKI_WLASNE_FROM_CHARS 0
#endif

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace taylor::znaki {

// Integers: the standard's everywhere.
inline std::to_chars_result doZnakow(char* od, char* doKonca, long long v) {
    return std::to_chars(od, doKonca, v);
}
inline std::from_chars_result zeZnakow(const char* od, const char* doKonca, long long& v) {
    return std::from_chars(od, doKonca, v);
}

// The C library's conversions behind the same results, for a library
// without them (and for their tests on any library).
namespace wlasne {

// The text of printf's %.{cyfry}g.
inline std::to_chars_result doZnakow(char* od, char* doKonca, double v, int cyfry) {
    char t[64];
    const int n = std::snprintf(t, sizeof t, "%.*g", cyfry, v);
    if (n < 0 || n >= static_cast<int>(sizeof t) || n > doKonca - od) {
        return {doKonca, std::errc::value_too_large};
    }
    std::memcpy(od, t, static_cast<std::size_t>(n));
    return {od + n, std::errc()};
}

// The shortest text that reads back to v, as plain to_chars gives it.
inline std::to_chars_result doZnakow(char* od, char* doKonca, double v) {
    if (!std::isfinite(v)) {
        return doZnakow(od, doKonca, v, 6);
    }
    // The shortest %e digits, then the shorter of that and %f with them.
    char e[64];
    int p = 0;
    for (; p <= 17; ++p) {
        std::snprintf(e, sizeof e, "%.*e", p, v);
        if (std::strtod(e, nullptr) == v) {
            break;
        }
    }
    const char* pozE = std::strchr(e, 'e');
    const int wykladnik = std::atoi(pozE + 1);
    char f[400];
    const int cyfryPoPrzecinku = p - wykladnik > 0 ? p - wykladnik : 0;
    std::snprintf(f, sizeof f, "%.*f", cyfryPoPrzecinku, v);
    const char* t = std::strlen(f) <= std::strlen(e) ? f : e;
    const auto n = static_cast<std::ptrdiff_t>(std::strlen(t));
    if (n > doKonca - od) {
        return {doKonca, std::errc::value_too_large};
    }
    std::memcpy(od, t, static_cast<std::size_t>(n));
    return {od + n, std::errc()};
}

// A decimal double in from_chars' general grammar, without a sign: the
// callers give only digits, a point and an exponent.
inline std::from_chars_result zeZnakow(const char* od, const char* doKonca, double& v) {
    const std::string t(od, doKonca);
    char* koniec = nullptr;
    errno = 0;
    const double w = std::strtod(t.c_str(), &koniec);
    if (koniec == t.c_str()) {
        return {od, std::errc::invalid_argument};
    }
    const char* ptr = od + (koniec - t.c_str());
    // strtod gives ERANGE for a subnormal too, which from_chars accepts.
    if (errno == ERANGE && (std::isinf(w) || w == 0.0)) {
        return {ptr, std::errc::result_out_of_range};
    }
    v = w;
    return {ptr, std::errc()};
}

}  // namespace wlasne

// The text of printf's %.{cyfry}g.
inline std::to_chars_result doZnakow(char* od, char* doKonca, double v, int cyfry) {
#if TAYLOR_ZNAKI_WLASNE_TO_CHARS
    return wlasne::doZnakow(od, doKonca, v, cyfry);
#else
    return std::to_chars(od, doKonca, v, std::chars_format::general, cyfry);
#endif
}

// The shortest text that reads back to v, as plain to_chars gives it.
inline std::to_chars_result doZnakow(char* od, char* doKonca, double v) {
#if TAYLOR_ZNAKI_WLASNE_TO_CHARS
    return wlasne::doZnakow(od, doKonca, v);
#else
    return std::to_chars(od, doKonca, v);
#endif
}

// A decimal double in from_chars' general grammar, without a sign: the
// callers give only digits, a point and an exponent.
inline std::from_chars_result zeZnakow(const char* od, const char* doKonca, double& v) {
#if TAYLOR_ZNAKI_WLASNE_FROM_CHARS
    return wlasne::zeZnakow(od, doKonca, v);
#else
    return std::from_chars(od, doKonca, v);
#endif
}

}  // namespace taylor::znaki

#endif  // TAYLOR_EXPLORE_ZNAKI_H
