// The command needed: the least step count that reaches a relative error,
// decided in double where the margin allows and exactly elsewhere.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums here must round as the evaluator's.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "explore/Analiza.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "reference/Dokladne.h"

namespace taylor::explore {

namespace {

constexpr double u = 0x1p-53;  // the unit roundoff of double

// The sums of both forms with n = 0, 1, 2, ... steps, one after the other,
// with the bits of KolejneSumy, each from the one before.
class KolejneSumyWFormie {
public:
    KolejneSumyWFormie(double x, Forma f)
        : forma(f),
          potegi(x - static_cast<double>(detail::a)),
          nastepnaPotega(potegi.nastepna(1)) {}

    // The sum with n steps, for n = 0, 1, 2, ... in turn.
    double nastepna() {
        double S = 0.0;
        if (forma == Forma::Podrecznikowa) {
            S = biezaca;
        } else if (n == 0) {
            S = 0.0 + nastepnaPotega / detail::kSilnie.silnia[1];
        } else if (n < kN) {
            S = poprzednia + nastepnaPotega / detail::kSilnie.silnia[n + 1];
        } else {
            S = n == kN ? poprzednia : biezaca;
        }
        // The partial sum of degree n + 1 and the power of degree n + 2.
        if (n < kN) {
            poprzednia = biezaca;
            biezaca = biezaca + detail::kSilnie.odwrotnosc[n + 1] * nastepnaPotega;
            if (n + 2 <= kN) {
                nastepnaPotega = potegi.nastepna(n + 2);
            }
        }
        ++n;
        return S;
    }

private:
    static constexpr int kN = detail::kNajwiekszaSkonczonaSilnia;

    Forma forma;
    detail::KolejnePotegi<double> potegi;
    int n = 0;
    double nastepnaPotega;  // x^(n + 1), while n + 1 <= kN
    double poprzednia = 0;  // the partial sum of degree n - 1
    double biezaca = 1.0;   // the partial sum of degree min(n, kN)
};

// Whether the relative error of S (finite) against e^x is at most T (> 0):
// 1 or 0 where the double-word e^x V decides it, -1 where it lies too close.
// With d the computed V - S (two-sum, then the low words added: within
// u |d| + 2u^2 (|a| + V) of V - S, a its first word) and r = fl(|d| / V),
// the exact relative error lies within r (1 +- 4u) +- (4u^2 (|a| / V + 1) +
// 2 kBladPrzyblizonej); the margins below are twice that, for the roundings
// of their own arithmetic.
int rozstrzygnijPrzyblizenie(const reference::DwaSlowa& V, double S, double T) {
    const double a = V.hi - S;
    const double bb = a - V.hi;
    const double b = (V.hi - (a - bb)) + (-S - bb);  // a + b = V.hi - S exactly
    const double d = a + (b + V.lo);
    const double r = std::fabs(d) / V.hi;
    const double eta =
        8.0 * u * u * (std::fabs(a) / V.hi + 2.0) + 4.0 * reference::kBladPrzyblizonej;
    if (r * (1.0 + 8.0 * u) + eta <= T) {
        return 1;
    }
    if (r * (1.0 - 8.0 * u) - eta > T) {
        return 0;
    }
    return -1;
}

// The least n <= N with |e^x - S_n| <= T e^x, or -1: decided with the
// double-word e^x where |x| allows, else, and where that lies too close, by
// the exact e^x, made only then. With E the double nearest to e^x
// (|E - e^x| <= u E where E is normal) and r = fl(|fl(E - S)| / E), the exact
// relative error lies within r (1 +- 3.01 u) +- 1.01 u; the margins below are
// twice that, for the roundings of their own arithmetic.
int najmniejszaIlosc(double x, double T, int N, const Sposob& sposob) {
    const bool programu = sposob.metoda == Metoda::Forward && sposob.typ == Typ::Double &&
                          sposob.srodek == 0.0 && sposob.wykladnikSrodka == 1.0;
    KolejneSumyWFormie sumy(x, sposob.forma);
    const bool przyblizona =
        x >= -reference::kZasiegPrzyblizonej && x <= reference::kZasiegPrzyblizonej;
    const reference::DwaSlowa V =
        przyblizona ? reference::przyblizonaWykladnicza(x) : reference::DwaSlowa{0.0, 0.0};
    std::optional<reference::Wykladnicza> wykladnicza;
    bool wDouble = false;
    double E = 0.0;
    // The recurrence and Horner's rule have no factorial table: their sums
    // may change at every step count.
    const bool rosnie = sposob.metoda == Metoda::Recurrence || sposob.metoda == Metoda::Horner;
    const int ostatnia = rosnie ? N : std::min(N, kOstatniaZmiana);
    for (int n = 0; n <= ostatnia; ++n) {
        const double S = programu ? sumy.nastepna() : sumaSposobem(sposob, x, n);
        if (!std::isfinite(S)) {
            continue;  // an infinite or undefined error reaches nothing
        }
        if (przyblizona) {
            const int rozstrzygniecie = rozstrzygnijPrzyblizenie(V, S, T);
            if (rozstrzygniecie >= 0) {
                if (rozstrzygniecie == 1) {
                    return n;
                }
                continue;
            }
        }
        if (!wykladnicza) {
            wykladnicza.emplace(x, reference::skalaDecyzji(x));
            E = wykladnicza->najblizsza();
            wDouble =
                E >= std::numeric_limits<double>::min() && E <= std::numeric_limits<double>::max();
        }
        if (wDouble && !przyblizona) {
            const double r = std::fabs(E - S) / E;
            if (std::isfinite(r)) {
                if (r * (1.0 + 8.0 * u) + 4.0 * u <= T) {
                    return n;
                }
                if (r * (1.0 - 8.0 * u) - 4.0 * u > T) {
                    continue;
                }
            }
        }
        if (wykladnicza->osiaga(S, T)) {
            return n;
        }
    }
    return -1;
}

}  // namespace

int potrzebne(const Punkty& punkty, double tolerancja, int maksKrokow, const Sposob& sposob,
              const std::string& wywolanie, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola.tekst("# x n").koniecLinii();
    double x = punkty.od;
    for (long long k = 0; k < punkty.ile; ++k) {
        const int n = najmniejszaIlosc(x, tolerancja, maksKrokow, sposob);
        konsola.dokladnie(x).tekst(" ");
        if (n < 0) {
            konsola.tekst("none");
        } else {
            konsola.calkowita(n);
        }
        konsola.koniecLinii();
        // Nothing more can arrive once the table has failed.
        if (!konsola.blad().empty()) {
            break;
        }
        x = x + punkty.co;
    }
    return zakoncz(konsola, nullptr);
}

}  // namespace taylor::explore
