// The command curves.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums and errors here must round as the
// evaluator's own.
#include <cmath>

#include "console/StandardStreams.h"
#include "explore/Analiza.h"
#include "explore/Polecenia.h"
#include "explore/Wyjscie.h"

namespace taylor::explore {

namespace {

using tekst::kBladKonsoli;
using tekst::kProgram;

}  // namespace

int krzywe(const Punkty& punkty, const std::vector<int>& kroki, Forma forma, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladKonsoli);
    konsola.tekst("# x exp");
    for (const int k : kroki) {
        konsola.tekst(" S_").calkowita(k);
    }
    konsola.koniecLinii();
    double x = punkty.od;
    for (long long i = 0; i < punkty.ile; ++i) {
        konsola.dokladnie(x).tekst(" ").dokladnie(std::exp(x));
        for (const int k : kroki) {
            konsola.tekst(" ").dokladnie(sumaWFormie(forma, x, k));
        }
        konsola.koniecLinii();
        x = x + punkty.co;
    }
    konsola.oproznij();
    return zglosBledy(kProgram, {&konsola.blad()});
}

}  // namespace taylor::explore
