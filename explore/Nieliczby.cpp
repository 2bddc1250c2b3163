// The note on results that are not numbers.
#include "explore/Nieliczby.h"

#include <cmath>
#include <cstdio>

#include "explore/Dziesietne.h"
#include "explore/Program.h"

namespace taylor::explore {

// The rows of one point come one after another (a convergence block), so a
// point is counted once however many of its rows are not numbers.
void Nieliczby::punkt(double x) {
    // The count, not the value of ostatni, tells that no point has been kept yet: ostatni starts
    // at 0.0, so without this test a first point x = 0 would look like a repeat and go uncounted.
    if (punkty == 0) {
        pierwszy = x;
    } else if (x == ostatni) {
        return;
    }
    ostatni = x;
    ++punkty;
}

void Nieliczby::sprawdz(double x, double S, double wartoscExp, double bladWUlp) {
    const bool s = !std::isfinite(S);
    const bool w = !std::isfinite(wartoscExp);
    // The error is computed from S and exp(x), so it is blamed only when both are finite;
    // otherwise one overflow would be reported under two reasons.
    const bool u = !s && !w && !std::isfinite(bladWUlp);
    if (s || w || u) {
        punkt(x);
        // The reasons add up over all points and are not cleared, so one note covers the whole
        // run.
        szereg = szereg || s;
        wykladnicza = wykladnicza || w;
        ulp = ulp || u;
    }
}

void Nieliczby::sprawdzPojedyncza(double x, float S) {
    if (!std::isfinite(S)) {
        punkt(x);
        pojedyncza = true;
    }
}

void Nieliczby::sprawdzWTypie(bool wPojedynczej, double x, double S, double wartoscExp,
                              double bladWUlp) {
    if (wPojedynczej && !std::isfinite(S)) {
        sprawdzPojedyncza(x, static_cast<float>(S));
        // S has already been put down to single precision, so 0.0 takes its place and the error
        // keeps its default: only exp(x) can still add a reason. The point is not counted twice,
        // since punkt sees the same x again.
        sprawdz(x, 0.0, wartoscExp);
        return;
    }
    sprawdz(x, S, wartoscExp, bladWUlp);
}

std::string Nieliczby::uwaga() const {
    if (punkty == 0) {
        return {};
    }
    std::string t = "note: the results ";
    t += punkty == 1
             ? "at x = " + krotko(pierwszy)
             : "at " + std::to_string(punkty) + " points (the first x = " + krotko(pierwszy) + ")";
    t += " hold inf or nan, which are not numbers:";
    // The first reason given follows a space, and each later one "; ", whichever flags are set.
    const char* oddzielnik = " ";
    const auto powod = [&t, &oddzielnik](bool jest, const char* tekst) {
        if (jest) {
            t += oddzielnik;
            t += tekst;
            oddzielnik = "; ";
        }
    };
    powod(szereg, "a term or a sum of the series is above the largest double (about 1.8e308)");
    powod(wykladnicza, "exp(x) is above the largest double (x above 709.78)");
    powod(ulp, "the error is more units in the last place of the tiny exp(x) than a double holds");
    powod(pojedyncza, "the single-precision sum passes the largest float (about 3.4e38)");
    return t;
}

void Nieliczby::zglos() const {
    const std::string t = uwaga();
    if (!t.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, t.c_str());
        std::fflush(stderr);
    }
}

}  // namespace taylor::explore
