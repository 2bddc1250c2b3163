// The command compare: the exact relative error of several methods side by
// side, point by point.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums here must round as the evaluator's.
#include "explore/Analiza.h"
#include "explore/Nieliczby.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "reference/Wzgledny.h"

namespace taylor::explore {

int porownanie(const Punkty& punkty, int n, const Sposob& sposob, const std::vector<Metoda>& metody,
               const std::string& wywolanie, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    Nieliczby nieliczby;
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola.tekst("# x");
    for (const Metoda m : metody) {
        konsola.tekst(" ").tekst(nazwa(m));
    }
    konsola.koniecLinii();
    const bool wPojedynczej = sposob.typ == Typ::Float;
    double x = punkty.od;
    for (long long k = 0; k < punkty.ile; ++k) {
        reference::BladWzgledny wzgledny(x);
        konsola.dokladnie(x);
        for (const Metoda m : metody) {
            Sposob s = sposob;
            s.metoda = m;
            const double S = sumaSposobem(s, x, n);
            nieliczby.sprawdzWTypie(wPojedynczej, x, S, 0.0);
            const double r = wzgledny(S);
            konsola.tekst(" ");
            if (r != r) {
                konsola.tekst("nan");
            } else {
                konsola.dokladnie(r);
            }
        }
        konsola.koniecLinii();
        // Nothing more can arrive once the table has failed.
        if (!konsola.blad().empty()) {
            break;
        }
        x = x + punkty.co;
    }
    return zakoncz(konsola, &nieliczby);
}

}  // namespace taylor::explore
