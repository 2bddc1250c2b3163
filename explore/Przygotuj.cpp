// The commands: each one's arguments, read through its handles, become the
// call of its writer and the count of lines that writer exports.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: a sweep's points are added up here too, to
// see that each addition moves, and must round as the sweep's own.
#include <string>
#include <type_traits>
#include <utility>

#include "explore/Analiza.h"
#include "explore/Budzet.h"
#include "explore/Polecenia.h"
#include "explore/Przygotuj.h"
#include "explore/Uchwyty.h"
#include "explore/Widoczny.h"
#include "explore/Zakresy.h"
#ifdef TAYLOR_EXPLORE_DOKLADNE
#include "reference/Srodek.h"
#endif

namespace taylor::explore {

namespace {

// The points of a sweep: --from, then each point plus --by, as many as fit
// up to --to, counted exactly on the numbers as written. Refuses A above B
// (exactly, though both round to one double), more than kNajwiecejPunktow
// points, and an H that leaves a point where it is.
template <class P>
Punkty punktySweepu(const Dla<P>& a) {
    const Liczba od = a[P::od];
    const Liczba doPunktu = a[P::doPunktu];
    const Liczba co = a[P::co];
    if (porownaj(od.dokladnie, doPunktu.dokladnie) > 0) {
        odrzuc("--from", a.tekst(P::od), "is above --to " + widoczny(a.tekst(P::doPunktu)));
    }
    const long long ile =
        liczbaPunktow(od.dokladnie, doPunktu.dokladnie, co.dokladnie, kNajwiecejPunktow);
    if (ile > kNajwiecejPunktow) {
        odrzuc("--by", a.tekst(P::co), "makes more than " + slowo(kNajwiecejPunktow) + " points");
    }
    // The points are reached by addition in double, which stops moving where
    // H is below half the spacing of doubles. The last point is never added
    // to, so only the additions that make points are tried.
    double x = od.wartosc;
    for (long long k = 1; k < ile; ++k) {
        const double nastepny = x + co.wartosc;
        if (nastepny == x) {
            odrzuc("--by", a.tekst(P::co),
                   "does not move the point " + krotko(x) + " (x + H == x in double)");
        }
        x = nastepny;
    }
    return {od.wartosc, co.wartosc, ile};
}

// A table's cost with its first line, the call `wywolanie`.
Koszt zWywolaniem(Koszt k, const std::string& wywolanie) {
    k.pierwszaLinia = szerokoscWywolania(wywolanie);
    return k;
}

// The method, type, form and centre of a command's sums, e^a from the
// exact reference.
template <class P>
Sposob sposob(const Dla<P>& a) {
    Sposob s;
    if constexpr (!std::is_same_v<P, opcje::Compare>) {
        s.metoda = a[P::metoda];
    }
    s.typ = a[P::typ];
    s.forma = a[P::forma];
    const Liczba srodek = a[P::srodek];
    s.srodek = srodek.wartosc;
#ifdef TAYLOR_EXPLORE_DOKLADNE
    s.wykladnikSrodka = reference::wykladnikSrodka(s.srodek, s.typ);
#else
    if (s.srodek != 0.0) {
        odrzuc("--center", a.tekst(P::srodek),
               "needs the exact reference for e^a, which this build lacks");
    }
#endif
    return s;
}

// The steps beyond the factorial table of the sums with 0 to n steps.
long long pracaDo(Metoda m, int n) {
    long long w = 0;
    for (int k = 0; k <= n; ++k) {
        w += praca(m, k);
    }
    return w;
}

// The sums' steps for each of `metody` with each of `kroki`, at every point;
// refused past the bound as soon as the count passes it, so that it cannot
// overflow (each sum's work is below 2^20, the points below 2^24).
void sprawdzPraceSum(const char* polecenie, long long punkty, const std::vector<Metoda>& metody,
                     const std::vector<int>& kroki) {
    long long w = 0;
    for (const Metoda m : metody) {
        for (const int k : kroki) {
            w += praca(m, k) * punkty;
            sprawdzPrace(polecenie, w);
        }
    }
}

}  // namespace

Zadanie przygotujPrzebieg(const Argumenty& argumenty) {
    using O = opcje::Sweep;
    const Dla<O> a(argumenty);
    Przebieg p{};
    p.iloscKrokow = a[O::kroki];
    p.punkty = punktySweepu(a);
    p.plik = a[O::plik];
    return {{liniePrzebiegu(p), kNajdluzszaLiniaPrzebiegu}, [p] { return przebieg(p); }};
}

Zadanie przygotujWartosc(const Argumenty& argumenty) {
    using O = opcje::Value;
    const Dla<O> a(argumenty);
    const double x = a[O::x];
    const int n = a[O::kroki];
    const Sposob s = sposob(a);
    return {{linieWartosci(), kNajdluzszaLiniaWartosci}, [x, n, s] { return wartosc(x, n, s); }};
}

Zadanie przygotujZbieznosc(const Argumenty& argumenty) {
    using O = opcje::Convergence;
    const Dla<O> a(argumenty);
    const std::vector<double> punkty = a.wszystkie(O::at);
    const int n = a[O::maksKrokow];
    const Sposob s = sposob(a);
    sprawdzPrace("convergence", static_cast<long long>(punkty.size()) * pracaDo(s.metoda, n));
    std::string w = wywolanie(argumenty);
    return {zWywolaniem({linieZbieznosci(punkty.size(), n), kNajdluzszaLiniaZbieznosci}, w),
            [punkty, n, s, w = std::move(w)] { return zbieznosc(punkty, n, s, w); }};
}

#ifdef TAYLOR_EXPLORE_DOKLADNE
Zadanie przygotujAnatomie(const Argumenty& argumenty) {
    using O = opcje::Anatomy;
    const Dla<O> a(argumenty);
    const std::vector<double> punkty = a.wszystkie(O::at);
    const int n = a[O::maksKrokow];
    const Sposob s = sposob(a);
    sprawdzPrace("anatomy", static_cast<long long>(punkty.size()) * pracaDo(s.metoda, n));
    std::string w = wywolanie(argumenty);
    return {
        zWywolaniem({linieAnatomii(punkty.size(), n), kNajdluzszaLiniaAnatomii,
                     wierszeAnatomii(punkty.size(), n), kNajwiecejWierszyDokladnych, "exact rows"},
                    w),
        [punkty, n, s, w = std::move(w)] { return anatomia(punkty, n, s, w); }};
}

Zadanie przygotujWyrazy(const Argumenty& argumenty) {
    using O = opcje::Terms;
    const Dla<O> a(argumenty);
    const double x = a[O::x];
    const int n = a[O::kroki];
    const Sposob s = sposob(a);
    sprawdzPrace("terms", praca(s.metoda, n));
    std::string w = wywolanie(argumenty);
    const long long linie = domyslny(s) ? linieWyrazow(n) : linieWyrazow(rozpisz(s, x, n));
    return {zWywolaniem({linie, kNajdluzszaLiniaWyrazow}, w),
            [x, n, s, w = std::move(w)] { return wyrazy(x, n, s, w); }};
}

Zadanie przygotujPotrzebne(const Argumenty& argumenty) {
    using O = opcje::Needed;
    const Dla<O> a(argumenty);
    const double tolerancja = a[O::tolerancja];
    const Punkty punkty = punktySweepu(a);
    const int n = a[O::maksKrokow];
    const Sposob s = sposob(a);
    sprawdzPrace("needed", punkty.ile * pracaDo(s.metoda, n));
    std::string w = wywolanie(argumenty);
    return {
        zWywolaniem({liniePotrzebnych(punkty), kNajdluzszaLiniaPotrzebnych,
                     probyPotrzebnych(punkty, n, s.metoda), kNajwiecejProb, "step counts tried"},
                    w),
        [punkty, tolerancja, n, s, w = std::move(w)] {
            return potrzebne(punkty, tolerancja, n, s, w);
        }};
}
Zadanie przygotujPorownanie(const Argumenty& argumenty) {
    using O = opcje::Compare;
    const Dla<O> a(argumenty);
    const int n = a[O::kroki];
    const Punkty punkty = punktySweepu(a);
    const Sposob s = sposob(a);
    const std::vector<Metoda> metody = a[O::metody];
    sprawdzPraceSum("compare", punkty.ile, metody, {n});
    // The exact e^x once a point, then one exact quotient a method.
    const long long ilorazy = punkty.ile * static_cast<long long>(metody.size());
    std::string w = wywolanie(argumenty);
    return {
        zWywolaniem({liniePorownania(punkty), najdluzszaLiniaPorownania(metody.size()), ilorazy,
                     kNajwiecejWierszyDokladnych, "exact relative errors"},
                    w),
        [punkty, n, s, metody, w = std::move(w)] { return porownanie(punkty, n, s, metody, w); }};
}
#else
// Never called: the table marks these commands as not in this build.
Zadanie przygotujPorownanie(const Argumenty&) {
    return {{}, [] { return 1; }};
}
Zadanie przygotujAnatomie(const Argumenty&) {
    return {{}, [] { return 1; }};
}
Zadanie przygotujWyrazy(const Argumenty&) {
    return {{}, [] { return 1; }};
}
Zadanie przygotujPotrzebne(const Argumenty&) {
    return {{}, [] { return 1; }};
}
#endif

Zadanie przygotujKrzywe(const Argumenty& argumenty) {
    using O = opcje::Curves;
    const Dla<O> a(argumenty);
    const std::vector<int> kroki = a[O::kroki];
    const Punkty punkty = punktySweepu(a);
    const Sposob s = sposob(a);
    sprawdzPraceSum("curves", punkty.ile, {s.metoda}, kroki);
    std::string w = wywolanie(argumenty);
    return {zWywolaniem({linieKrzywych(punkty), najdluzszaLiniaKrzywych(kroki.size())}, w),
            [punkty, kroki, s, w = std::move(w)] { return krzywe(punkty, kroki, s, w); }};
}

Zadanie przygotujSlad(const Argumenty&) {
    return {{linieSladuPojedynczego(), kNajdluzszaLiniaSladuPojedynczego},
            [] { return sladPojedynczejPrecyzji(); }};
}

Zadanie przygotujSume(const Argumenty& argumenty) {
    using O = opcje::FloatSum;
    const Dla<O> a(argumenty);
    const int x = a[O::x];
    return {{linieSumyPojedynczej(), kNajdluzszaLiniaSumyPojedynczej},
            [x] { return sumaPojedynczejPrecyzji(x); }};
}

}  // namespace taylor::explore
