// The command curves.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums and errors here must round as the
// evaluator's own.
#include <cmath>

#include "explore/Analiza.h"
#include "explore/Polecenia.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"

namespace taylor::explore {

int krzywe(const Punkty& punkty, const std::vector<int>& kroki, const Sposob& sposob,
           std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    Nieliczby nieliczby;
    konsola.tekst("# x exp");
    for (const int k : kroki) {
        konsola.tekst(" S_").calkowita(k);
    }
    konsola.koniecLinii();
    double x = punkty.od;
    for (long long i = 0; i < punkty.ile; ++i) {
        const double wartoscExp = std::exp(x);
        konsola.dokladnie(x).tekst(" ").dokladnie(wartoscExp);
        for (const int k : kroki) {
            const double S = sumaSposobem(sposob, x, k);
            nieliczby.sprawdzWTypie(sposob.typ == Typ::Float, x, S, wartoscExp);
            konsola.tekst(" ").dokladnie(S);
        }
        konsola.koniecLinii();
        x = x + punkty.co;
    }
    konsola.oproznij();
    return zakoncz({&konsola.blad()}, &nieliczby);
}

}  // namespace taylor::explore
