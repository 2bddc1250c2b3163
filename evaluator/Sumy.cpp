/*
 * Works out the series at one point in the constructor, which fills tables of terms, partial sums
 * and corrections; suma then needs a lookup and at most one addition for any step count. The same
 * constructor marks the first degree at which a power, term or sum leaves the normal range, and
 * zakres compares those marks with the highest degrees a sum uses. sumaPodrecznikowa repeats the
 * arithmetic without tables, for a single sum.
 */
#include "evaluator/FloatingPoint.h"
// The guard above comes first: these sums must round as the evaluator's.
#include <algorithm>
#include <limits>

#include "evaluator/Sumy.h"

namespace taylor {

namespace {

constexpr double kNajmniejszaNormalna = std::numeric_limits<double>::min();

// Without the maths library: false for infinities and NaN.
bool skonczona(double v) { return v - v == 0.0; }

// Zero counts as below, which catches a power that underflowed all the way; a NaN does not.
bool ponizejNormalnych(double v) { return v < kNajmniejszaNormalna && v > -kNajmniejszaNormalna; }

}  // namespace

KolejneSumy::KolejneSumy(double punkt) : x(punkt) {
    detail::KolejnePotegi<double> kolejne(x - static_cast<double>(detail::a));
    double potegi[kN + 1];
    potegi[0] = 1.0;
    wyrazy[0] = 1.0;
    sumy[0] = 1.0;
    for (int i = 1; i <= kN; ++i) {
        potegi[i] = kolejne.nastepna(i);
        wyrazy[i] = detail::kSilnie.odwrotnosc[i] * potegi[i];
        sumy[i] = sumy[i - 1] + wyrazy[i];
    }
    // A correction is one division by the factorial, while a term multiplies by the rounded
    // reciprocal, so poprawki[n] and wyrazy[n + 1] may differ in the last bits and are not
    // interchangeable.
    for (int n = 0; n < kN; ++n) {
        poprawki[n] = potegi[n + 1] / detail::kSilnie.silnia[n + 1];
    }
    // At x = 0 the powers are exact zeros, not underflows.
    const bool zero = x == 0.0;
    // Runs downwards so that the last write to each mark is its lowest degree.
    for (int i = kN; i >= 1; --i) {
        if (i >= 2 && !zero && ponizejNormalnych(potegi[i])) {
            potegaPonizej = i;
        }
        if (!skonczona(potegi[i])) {
            potegaNieskonczona = i;
        }
        if (i >= 2 && !zero && ponizejNormalnych(wyrazy[i])) {
            wyrazPonizej = i;
        }
        if (!skonczona(wyrazy[i])) {
            wyrazNieskonczony = i;
        }
        if (!skonczona(sumy[i])) {
            sumaNieskonczona = i;
        }
    }
}

double KolejneSumy::wyraz(int i) const { return i <= kN ? wyrazy[i] : 0.0; }

double KolejneSumy::suma(Forma forma, int n) const {
    if (forma == Forma::Podrecznikowa) {
        return sumy[std::min(n, kN)];
    }
    if (n == 0) {
        // Adding to the empty sum turns a correction of -0.0 into +0.0.
        return 0.0 + poprawki[0];
    }
    if (n < kN) {
        // For n = 3 at x = 1: 2.5 from degrees 0 to 2, plus 1/24 from degree 4.
        return sumy[n - 1] + poprawki[n];
    }
    // The correction's factorial, and from 172 steps on the last terms'
    // too, are infinite: those terms are 0.
    return sumy[std::min(n - 1, kN)];
}

Zakres KolejneSumy::zakres(Forma forma, int n) const {
    // The highest degree of a power, of a term in the loop, of a partial sum.
    int potega = n;
    int wyraz = n;
    if (forma == Forma::Programu) {
        if (n >= kN) {
            return Zakres::Nadmiar;
        }
        // For n = 5 the correction needs power 6 while the loop's terms end at degree 4; for n = 0
        // wyraz is -1, below every mark.
        potega = n + 1;
        wyraz = n - 1;
    } else if (n > kN) {
        return Zakres::Nadmiar;
    }
    const double S = suma(forma, n);
    const bool poprawkaNieskonczona = forma == Forma::Programu && !skonczona(poprawki[n]);
    // Tested before underflow, so a sum that leaves by both ends is Nadmiar. S is tested too,
    // since adding a finite correction can still overflow.
    if (potegaNieskonczona <= potega || wyrazNieskonczony <= wyraz || sumaNieskonczona <= wyraz ||
        poprawkaNieskonczona || !skonczona(S)) {
        return Zakres::Nadmiar;
    }
    const bool poprawkaPonizej =
        forma == Forma::Programu && n >= 1 && x != 0.0 && ponizejNormalnych(poprawki[n]);
    if (potegaPonizej <= potega || wyrazPonizej <= wyraz || poprawkaPonizej) {
        return Zakres::Niedomiar;
    }
    return Zakres::Normalny;
}

std::vector<Skladnik> KolejneSumy::skladniki(Forma forma, int n) const {
    std::vector<Skladnik> wynik;
    const int ostatni = forma == Forma::Programu ? n - 1 : n;
    for (int i = 0; i <= ostatni; ++i) {
        wynik.push_back({i, wyraz(i), sumy[std::min(i, kN)]});
    }
    if (forma == Forma::Programu) {
        // For n = 3 the degrees listed are 0, 1, 2 and 4.
        wynik.push_back({n + 1, n < kN ? poprawki[n] : 0.0, suma(forma, n)});
    }
    return wynik;
}

double sumaPodrecznikowa(double x, int n) {
    detail::KolejnePotegi<double> kolejne(x - static_cast<double>(detail::a));
    double S = 1.0;
    const int ostatni = std::min(n, detail::kNajwiekszaSkonczonaSilnia);
    for (int i = 1; i <= ostatni; ++i) {
        S = S + detail::kSilnie.odwrotnosc[i] * kolejne.nastepna(i);
    }
    return S;
}

}  // namespace taylor
