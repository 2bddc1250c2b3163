// The commands anatomy and terms: the exact parts of the error, and the
// terms one by one.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums here must round as the evaluator's.
#include <cmath>

#include "explore/Analiza.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "reference/Dokladne.h"

namespace taylor::explore {

namespace {

// 17 significant digits; any NaN as "nan".
void liczba(Wyjscie& w, double v) {
    if (v != v) {
        w.tekst("nan");
    } else {
        w.dokladnie(v);
    }
}

}  // namespace

int anatomia(const std::vector<double>& punkty, int maksKrokow, Forma forma,
             const std::string& wywolanie, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    Nieliczby nieliczby;
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola
        .tekst(
            "# x n S exact error relative truncation rounding truncation_bound "
            "rounding_bound largest")
        .koniecLinii();
    bool pierwszy = true;
    for (const double x : punkty) {
        if (!pierwszy) {
            konsola.koniecLinii().koniecLinii();
        }
        pierwszy = false;
        reference::Anatomia anatomia(x, forma);
        for (int n = 0; n <= maksKrokow; ++n) {
            const reference::Wiersz w = anatomia.nastepny();
            nieliczby.sprawdz(x, w.S, w.dokladna);
            konsola.dokladnie(x).tekst(" ").calkowita(n);
            for (const double v : {w.S, w.dokladna, w.blad, w.wzgledny, w.obciecie, w.zaokraglenie,
                                   w.granicaObciecia}) {
                konsola.tekst(" ");
                liczba(konsola, v);
            }
            konsola.tekst(" ");
            switch (w.zakres) {
                case Zakres::Normalny:
                    liczba(konsola, w.granicaZaokraglenia);
                    break;
                case Zakres::Niedomiar:
                    konsola.tekst("underflow");
                    break;
                case Zakres::Nadmiar:
                    konsola.tekst("overflow");
                    break;
            }
            konsola.tekst(" ");
            liczba(konsola, w.najwiekszy);
            konsola.koniecLinii();
            // Nothing more can arrive once the table has failed.
            if (!konsola.blad().empty()) {
                return zakoncz(konsola, &nieliczby);
            }
        }
    }
    return zakoncz(konsola, &nieliczby);
}

int wyrazy(double x, int n, Forma forma, const std::string& wywolanie, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladWyrazow);
    Nieliczby nieliczby;
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola.tekst("# i t S").koniecLinii();
    const KolejneSumy sumy(x);
    for (const Skladnik& s : sumy.skladniki(forma, n)) {
        nieliczby.sprawdz(x, std::isfinite(s.wyraz) ? s.suma : s.wyraz, 0.0);
        konsola.calkowita(s.stopien).tekst(" ");
        liczba(konsola, s.wyraz);
        konsola.tekst(" ");
        liczba(konsola, s.suma);
        konsola.koniecLinii();
        if (!konsola.blad().empty()) {
            break;
        }
    }
    return zakoncz(konsola, &nieliczby);
}

}  // namespace taylor::explore
