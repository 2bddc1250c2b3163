// The commands anatomy and terms: the exact parts of the error, and the
// terms one by one.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums here must round as the evaluator's.
#include <cmath>

#include "explore/Analiza.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "reference/AnatomiaSposobu.h"
#include "reference/Dokladne.h"

namespace taylor::explore {

namespace {

// 17 significant digits; any NaN as "nan".
void liczba(Wyjscie& w, double v) {
    // Only a NaN differs from itself; infinities go on to dokladnie.
    if (v != v) {
        w.tekst("nan");
    } else {
        w.dokladnie(v);
    }
}

}  // namespace

// The form is not compared, so the textbook sum passes as well and callers must still hand
// sposob.forma on. The comparisons are exact: a centre of 1e-300 already makes it another way.
bool domyslny(const Sposob& s) {
    return s.metoda == Metoda::Forward && s.typ == Typ::Double && s.srodek == 0.0 &&
           s.wykladnikSrodka == 1.0;
}

namespace {

// The rows of one point: the program's own sum from the analysis of its
// forward sum, every other way from the analysis of any way.
template <class A>
bool wierszePunktu(Wyjscie& konsola, Nieliczby& nieliczby, A& anatomia, double x, int maksKrokow,
                   bool wPojedynczej) {
    // The analysis hands out its rows in order and is never told n, so it must arrive fresh and be
    // asked exactly once per pass, or the printed n would no longer match the row.
    for (int n = 0; n <= maksKrokow; ++n) {
        const reference::Wiersz w = anatomia.nastepny();
        nieliczby.sprawdzWTypie(wPojedynczej, x, w.S, w.dokladna);
        konsola.dokladnie(x).tekst(" ").calkowita(n);
        for (const double v :
             {w.S, w.dokladna, w.blad, w.wzgledny, w.obciecie, w.zaokraglenie, w.granicaObciecia}) {
            konsola.tekst(" ");
            liczba(konsola, v);
        }
        konsola.tekst(" ");
        // The rounding bound rests on the classical model, which holds only in the normal range.
        // Elsewhere a word takes its place, so that a row keeps its eleven columns.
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
            // Tells the caller to give up the remaining points too, not just this one.
            return false;
        }
    }
    return true;
}

}  // namespace

int anatomia(const std::vector<double>& punkty, int maksKrokow, const Sposob& sposob,
             const std::string& wywolanie, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    Nieliczby nieliczby;
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola
        .tekst(
            "# x n S exact error relative truncation rounding truncation_bound "
            "rounding_bound largest")
        .koniecLinii();
    const bool programu = domyslny(sposob);
    bool pierwszy = true;
    for (const double x : punkty) {
        // The gap is written before every block but the first, so none follows the header or ends
        // the table.
        if (!pierwszy) {
            konsola.koniecLinii().koniecLinii();
        }
        pierwszy = false;
        bool dalej = true;
        // The two analyses are separate types, so each branch calls its own instance of
        // wierszePunktu. Both are built anew for each point, which starts their rows at n = 0.
        if (programu) {
            reference::Anatomia a(x, sposob.forma);
            dalej = wierszePunktu(konsola, nieliczby, a, x, maksKrokow, false);
        } else {
            reference::AnatomiaSposobu a(sposob, x);
            dalej = wierszePunktu(konsola, nieliczby, a, x, maksKrokow, sposob.typ == Typ::Float);
        }
        if (!dalej) {
            // Leaves the loop rather than the function, so that zakoncz still settles the exit
            // status.
            break;
        }
    }
    return zakoncz(konsola, &nieliczby);
}

int wyrazy(double x, int n, const Sposob& sposob, const std::string& wywolanie,
           std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladWyrazow);
    Nieliczby nieliczby;
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola.tekst("# i t S").koniecLinii();
    Rozpisana r;
    // The tables give the program's own terms with the evaluator's rounding. Only the list is
    // filled here; the other members of r keep their initial values.
    if (domyslny(sposob)) {
        r.skladniki = KolejneSumy(x).skladniki(sposob.forma, n);
    } else {
        r = rozpisz(sposob, x, n);
    }
    const bool wPojedynczej = sposob.typ == Typ::Float;
    for (const Skladnik& s : r.skladniki) {
        // A term that is itself infinite or NaN is passed on in place of the sum: where -inf meets
        // a sum of +inf, the check gets -inf and not the NaN they add up to. With a finite term it
        // gets the running sum, which may have overflowed by itself. The 0.0 stands where anatomia
        // passes the exact value, as none is worked out here.
        nieliczby.sprawdzWTypie(wPojedynczej, x, std::isfinite(s.wyraz) ? s.suma : s.wyraz, 0.0);
        konsola.calkowita(s.stopien).tekst(" ");
        liczba(konsola, s.wyraz);
        konsola.tekst(" ");
        liczba(konsola, s.suma);
        konsola.koniecLinii();
        if (!konsola.blad().empty()) {
            return zakoncz(konsola, &nieliczby);
        }
    }
    // Here the last running sum is not yet the answer: a further operation gives r.wynik, which is
    // therefore checked and printed separately.
    if (r.osobnyWynik) {
        nieliczby.sprawdzWTypie(wPojedynczej, x, r.wynik, 0.0);
        konsola.tekst("# result ");
        liczba(konsola, r.wynik);
        konsola.koniecLinii();
    }
    return zakoncz(konsola, &nieliczby);
}

}  // namespace taylor::explore
