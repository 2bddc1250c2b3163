// libFuzzer harness for the exact reference's rounding of a quotient of
// integers: najblizsza must give the double nearest to it (ties to even,
// the sign kept, infinite past the range) and wGore the least double at or
// above it, each checked against the neighbouring doubles exactly.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "reference/Dokladne.h"

namespace {

using taylor::reference::Calkowita;
using taylor::reference::Dwojkowa;

// Quotients from far below the subnormals to far past the largest double.
constexpr int kNajwiekszePrzesuniecie = 1200;
constexpr std::size_t kNajwiecejBajtowLiczby = 48;

[[noreturn]] void blad(const char* co) {
    std::fputs(co, stderr);
    std::abort();
}

// The sign of licznik / mianownik - v, exactly (mianownik > 0, v finite).
int porownaj(const Calkowita& licznik, const Calkowita& mianownik, const Dwojkowa& v) {
    Calkowita lewa = licznik;
    Calkowita prawa = mianownik * v.m;
    if (v.e >= 0) {
        prawa <<= static_cast<unsigned>(v.e);
    } else {
        lewa <<= static_cast<unsigned>(-v.e);
    }
    return lewa < prawa ? -1 : (lewa > prawa ? 1 : 0);
}

// (a + b) / 2, exactly.
Dwojkowa srodek(double a, double b) {
    const Dwojkowa da = taylor::reference::dwojkowa(a);
    const Dwojkowa db = taylor::reference::dwojkowa(b);
    if (da.m == 0 || db.m == 0) {
        const Dwojkowa& d = da.m == 0 ? db : da;
        return {d.m, d.e - 1};
    }
    const int e = std::min(da.e, db.e);
    const Calkowita suma =
        (da.m << static_cast<unsigned>(da.e - e)) + (db.m << static_cast<unsigned>(db.e - e));
    return {suma, e - 1};
}

// The largest double plus half its step: (2^54 - 1) * 2^970.
Dwojkowa polowaZaNajwieksza() { return {(Calkowita(1) << 54U) - 1, 970}; }

bool parzysta(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return (b & 1U) == 0;
}

Calkowita liczba(const std::uint8_t*& dane, std::size_t& rozmiar) {
    std::size_t n = 0;
    if (rozmiar > 0) {
        n = std::min<std::size_t>(dane[0] % (kNajwiecejBajtowLiczby + 1), rozmiar - 1);
        ++dane;
        --rozmiar;
    }
    Calkowita v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        v = (v << 8U) + dane[i];
    }
    dane += n;
    rozmiar -= n;
    return v;
}

void sprawdzNajblizsza(const Calkowita& l, const Calkowita& m) {
    const double r = taylor::reference::najblizsza(l, m);
    const double inf = std::numeric_limits<double>::infinity();
    if (std::signbit(r) != (l < 0)) {
        blad("najblizsza: the sign is not the quotient's\n");
    }
    const Calkowita a = l < 0 ? Calkowita(-l) : l;
    const double v = std::fabs(r);
    // The tie between the largest double and 2^1024 goes to the even one,
    // 2^1024: infinite.
    const bool odPolowy = porownaj(a, m, polowaZaNajwieksza()) >= 0;
    if (v == inf || v == std::numeric_limits<double>::max()) {
        if (odPolowy != (v == inf)) {
            blad("najblizsza: the edge of the range misplaced\n");
        }
        if (v == inf) {
            return;
        }
    }
    const double nizej = v == 0.0 ? 0.0 : std::nextafter(v, 0.0);
    const double wyzej = std::nextafter(v, inf);
    const int odDolu = v == 0.0 ? 1 : porownaj(a, m, srodek(nizej, v));
    const int doGory = wyzej == inf ? -1 : porownaj(a, m, srodek(v, wyzej));
    if (v == 0.0) {
        // At most half the smallest subnormal, the tie going to 0.
        if (porownaj(a, m, srodek(0.0, wyzej)) > 0) {
            blad("najblizsza: 0 for a quotient above half the smallest subnormal\n");
        }
        return;
    }
    if (odDolu < 0 || doGory > 0) {
        blad("najblizsza: not the nearest double\n");
    }
    if ((odDolu == 0 || doGory == 0) && !parzysta(v)) {
        blad("najblizsza: a tie not to even\n");
    }
}

void sprawdzWGore(const Calkowita& l, const Calkowita& m) {
    const double r = taylor::reference::wGore(l, m);
    const double inf = std::numeric_limits<double>::infinity();
    if (l == 0) {
        if (r != 0.0 || std::signbit(r)) {
            blad("wGore: not +0 for 0\n");
        }
        return;
    }
    if (r == inf) {
        if (porownaj(l, m, taylor::reference::dwojkowa(std::numeric_limits<double>::max())) <= 0) {
            blad("wGore: infinite at or below the largest double\n");
        }
        return;
    }
    if (!(r > 0.0) || porownaj(l, m, taylor::reference::dwojkowa(r)) > 0) {
        blad("wGore: below the quotient\n");
    }
    const double nizej = std::nextafter(r, 0.0);
    if (nizej > 0.0 && porownaj(l, m, taylor::reference::dwojkowa(nizej)) <= 0) {
        blad("wGore: not the least double at or above the quotient\n");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar < 3) {
        return 0;
    }
    const bool ujemna = (dane[0] & 1U) != 0;
    const int przesuniecie =
        static_cast<int>((dane[1] | (dane[2] << 8U)) % (2 * kNajwiekszePrzesuniecie + 1)) -
        kNajwiekszePrzesuniecie;
    dane += 3;
    rozmiar -= 3;
    Calkowita l = liczba(dane, rozmiar);
    Calkowita m = liczba(dane, rozmiar);
    if (m == 0) {
        m = 1;
    }
    if (przesuniecie >= 0) {
        l <<= static_cast<unsigned>(przesuniecie);
    } else {
        m <<= static_cast<unsigned>(-przesuniecie);
    }
    sprawdzWGore(l, m);
    if (ujemna) {
        l = -l;
    }
    sprawdzNajblizsza(l, m);
    return 0;
}
