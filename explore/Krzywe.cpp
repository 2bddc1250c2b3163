// The command curves, and value and convergence for the textbook sum.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums and errors here must round as the
// evaluator's own.
#include <cmath>
#include <string>

#include "console/StandardStreams.h"
#include "evaluator/Series.h"
#include "explore/Analiza.h"
#include "explore/Wyjscie.h"

namespace taylor::explore {

namespace {

using tekst::kBladKonsoli;
using tekst::kProgram;

double suma(Forma forma, double x, int n) {
    return forma == Forma::Programu ? detail::suma(x, n) : reference::sumaPodrecznikowa(x, n);
}

// The distance from |y| to the next double up, NaN for infinite y.
double ulp(double y) {
    const double m = std::fabs(y);
    return std::nextafter(m, HUGE_VAL) - m;
}

}  // namespace

int wartoscPodrecznikowa(double x, int n, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladKonsoli);
    const double S = reference::sumaPodrecznikowa(x, n);
    konsola.dokladnie(x).tekst(" ").calkowita(n).tekst(" ").dokladnie(S).tekst(" ");
    konsola.dokladnie(std::exp(x) - S).koniecLinii();
    konsola.oproznij();
    return zglosBledy(kProgram, {&konsola.blad()});
}

int zbieznoscPodrecznikowa(const std::vector<double>& punkty, int maksKrokow, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladKonsoli);
    konsola.tekst("# x n S exp(x)-S ulp").koniecLinii();
    bool pierwszy = true;
    for (const double x : punkty) {
        if (!pierwszy) {
            konsola.koniecLinii().koniecLinii();
        }
        pierwszy = false;
        const double wartoscExp = std::exp(x);
        const double jednostka = ulp(wartoscExp);
        for (int n = 0; n <= maksKrokow; ++n) {
            const double S = reference::sumaPodrecznikowa(x, n);
            const double d = wartoscExp - S;
            konsola.dokladnie(x).tekst(" ").calkowita(n).tekst(" ").dokladnie(S).tekst(" ");
            konsola.dokladnie(d).tekst(" ").ogolnie(d / jednostka).koniecLinii();
        }
    }
    konsola.oproznij();
    return zglosBledy(kProgram, {&konsola.blad()});
}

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
            konsola.tekst(" ").dokladnie(suma(forma, x, k));
        }
        konsola.koniecLinii();
        x = x + punkty.co;
    }
    konsola.oproznij();
    return zglosBledy(kProgram, {&konsola.blad()});
}

}  // namespace taylor::explore
