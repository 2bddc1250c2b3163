// The command needed: the least step count that reaches a relative error,
// decided in double where the margin allows and exactly elsewhere.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums here must round as the evaluator's.
#include <algorithm>
#include <cmath>

#include "explore/Analiza.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "reference/Tolerancja.h"

namespace taylor::explore {

namespace {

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

// The least n <= N with |e^x - S_n| <= T e^x, or -1.
int najmniejszaIlosc(double x, double T, int N, const Sposob& sposob) {
    const bool programu = sposob.metoda == Metoda::Forward && sposob.typ == Typ::Double &&
                          sposob.srodek == 0.0 && sposob.wykladnikSrodka == 1.0;
    KolejneSumyWFormie sumy(x, sposob.forma);
    reference::Tolerancja tolerancja(x, T);
    // The recurrence and Horner's rule have no factorial table: their sums
    // may change at every step count.
    const bool rosnie = sposob.metoda == Metoda::Recurrence || sposob.metoda == Metoda::Horner;
    const int ostatnia = rosnie ? N : std::min(N, kOstatniaZmiana);
    for (int n = 0; n <= ostatnia; ++n) {
        const double S = programu ? sumy.nastepna() : sumaSposobem(sposob, x, n);
        // An infinite or undefined error reaches nothing.
        if (std::isfinite(S) && tolerancja.osiaga(S)) {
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
