// libFuzzer harness for the exact reference's anatomy of a sum: for a point
// in the commands' range and every step count up to the one asked, each
// bound holds, and the error e^x - S, its truncation e^x - P and its
// rounding P - S, each rounded once, add up as their exact values do to
// within their three roundings.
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

using taylor::Forma;
using taylor::reference::Calkowita;
using taylor::reference::Dwojkowa;

// The commands' points, and step counts past the last finite factorial.
constexpr double kNajwiekszyPunkt = 745.0;
constexpr int kNajwiecejKrokow = 200;

[[noreturn]] void blad(const char* co, double x, int n) {
    std::fprintf(stderr, "%s at x = %a, n = %d\n", co, x, n);
    std::abort();
}

// v as an integer times 2^e, for a common e at or below every part's.
Calkowita naSkali(double v, int e) {
    const Dwojkowa d = taylor::reference::dwojkowa(v);
    if (d.m == 0) {
        return 0;
    }
    return d.m << static_cast<unsigned>(d.e - e);
}

int wykladnik(double v) {
    const Dwojkowa d = taylor::reference::dwojkowa(v);
    return d.m == 0 ? std::numeric_limits<int>::max() : d.e;
}

// The step of the doubles just above |v|: a bound on twice the error of
// rounding to nearest that gave v.
double krok(double v) {
    const double a = std::fabs(v);
    return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

bool skonczona(double v) { return v - v == 0.0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar < 11) {
        return 0;
    }
    double x = 0.0;
    std::memcpy(&x, dane, sizeof x);
    if (!(std::fabs(x) <= kNajwiekszyPunkt)) {
        return 0;
    }
    const int maks = (dane[8] | (dane[9] << 8U)) % (kNajwiecejKrokow + 1);
    const Forma forma = (dane[10] & 1U) != 0 ? Forma::Podrecznikowa : Forma::Programu;

    taylor::reference::Anatomia anatomia(x, forma);
    for (int n = 0; n <= maks; ++n) {
        const taylor::reference::Wiersz w = anatomia.nastepny();
        if (w.n != n) {
            blad("rows out of order", x, n);
        }
        if (!(std::fabs(w.obciecie) <= w.granicaObciecia)) {
            blad("the truncation beyond its bound", x, n);
        }
        if (w.zakres == taylor::Zakres::Normalny &&
            !(std::fabs(w.zaokraglenie) <= w.granicaZaokraglenia)) {
            blad("the rounding beyond its bound", x, n);
        }
        if (w.zakres != taylor::Zakres::Normalny &&
            w.granicaZaokraglenia == w.granicaZaokraglenia) {
            blad("a rounding bound outside the normal range", x, n);
        }
        if (n == 0) {
            // e^x, correctly rounded, within an ulp of the maths library's.
            const double e = std::exp(x);
            if (std::fabs(w.dokladna - e) > krok(std::max(w.dokladna, e))) {
                blad("e^x more than an ulp from exp", x, n);
            }
        }
        const double czesci[] = {w.blad, w.obciecie, w.zaokraglenie};
        if (!skonczona(w.S) || !std::all_of(std::begin(czesci), std::end(czesci), skonczona)) {
            continue;
        }
        // |blad - obciecie - zaokraglenie| <= (its three roundings' halves).
        int e = std::numeric_limits<int>::max();
        for (const double v : czesci) {
            e = std::min({e, wykladnik(v), wykladnik(krok(v))});
        }
        const Calkowita roznica =
            naSkali(w.blad, e) - naSkali(w.obciecie, e) - naSkali(w.zaokraglenie, e);
        const Calkowita granica = naSkali(krok(w.blad), e) + naSkali(krok(w.obciecie), e) +
                                  naSkali(krok(w.zaokraglenie), e);
        if ((roznica < 0 ? Calkowita(-roznica) : roznica) * 2 > granica) {
            blad("error, truncation and rounding do not add up", x, n);
        }
    }
    return 0;
}
