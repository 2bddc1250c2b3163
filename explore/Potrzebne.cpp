// The command needed: the least step count that reaches a relative error,
// decided in double where the margin allows and exactly elsewhere.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums here must round as the evaluator's.
#include <algorithm>
#include <cmath>
#include <limits>

#include "explore/Analiza.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "reference/Dokladne.h"

namespace taylor::explore {

namespace {

constexpr double u = 0x1p-53;  // the unit roundoff of double
// From 171 steps on (170 for the textbook sum) every further term and the
// correction are 0: the sum no longer changes.
constexpr int kOstatniaZmiana = detail::kNajwiekszaSkonczonaSilnia + 1;

// The least n <= N with |e^x - S_n| <= T e^x, or -1. With E the double
// nearest to e^x (|E - e^x| <= u E where E is normal) and r = fl(|fl(E - S)| / E),
// the exact relative error lies within r (1 +- 3.01 u) +- 1.01 u; the
// margins below are twice that, for the roundings of their own arithmetic.
int najmniejszaIlosc(double x, double T, int N, const Sposob& sposob) {
    const Forma forma = sposob.forma;
    const bool programu = sposob.metoda == Metoda::Forward && sposob.typ == Typ::Double &&
                          sposob.srodek == 0.0 && sposob.wykladnikSrodka == 1.0;
    const KolejneSumy sumy(x);
    reference::Wykladnicza wykladnicza(x, reference::skalaDecyzji(x));
    const double E = wykladnicza.najblizsza();
    const bool wDouble =
        E >= std::numeric_limits<double>::min() && E <= std::numeric_limits<double>::max();
    // The recurrence and Horner's rule have no factorial table: their sums
    // may change at every step count.
    const bool rosnie = sposob.metoda == Metoda::Recurrence || sposob.metoda == Metoda::Horner;
    const int ostatnia = rosnie ? N : std::min(N, kOstatniaZmiana);
    for (int n = 0; n <= ostatnia; ++n) {
        const double S = programu ? sumy.suma(forma, n) : sumaSposobem(sposob, x, n);
        if (!std::isfinite(S)) {
            continue;  // an infinite or undefined error reaches nothing
        }
        if (wDouble) {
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
        if (wykladnicza.osiaga(S, T)) {
            return n;
        }
    }
    return -1;
}

}  // namespace

int potrzebne(const Punkty& punkty, double tolerancja, int maksKrokow, const Sposob& sposob,
              std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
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
        x = x + punkty.co;
    }
    konsola.oproznij();
    return zakoncz({&konsola.blad()}, nullptr);
}

}  // namespace taylor::explore
