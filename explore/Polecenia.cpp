#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sweep's points and errors are computed
// here, and must round as the evaluator's own.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <system_error>

#include "evaluator/BlokadaPliku.h"
#include "evaluator/Series.h"
#include "evaluator/Slad.h"
#include "evaluator/Taylor.h"
#include "explore/Nieliczby.h"
#include "explore/Polecenia.h"
#include "explore/Program.h"
#include "explore/Widoczny.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"

namespace taylor::explore {

namespace {

// The distance from |y| to the next double up: the unit in the last place
// of y, NaN for infinite y.
double ulp(double y) {
    const double m = std::fabs(y);
    return std::nextafter(m, HUGE_VAL) - m;
}

}  // namespace

double sumaWFormie(Forma forma, double x, int n) {
    return forma == Forma::Programu ? detail::suma(x, n) : sumaPodrecznikowa(x, n);
}

int przebieg(const Przebieg& p) {
    const std::string bladOtwarcia = "cannot open \"" + widoczny(p.plik) + "\" for writing: ";
    // Taken before the file is emptied: a run that holds it keeps its
    // records whole.
    const BlokadaPliku blokada(p.plik);
    if (blokada.zajeta()) {
        const std::string blad = bladOtwarcia + BlokadaPliku::kOpisZajetej;
        return zakoncz({&blad}, nullptr);
    }
    errno = 0;
    // Text mode, truncating, as the evaluator opens its results file. A
    // sweep without its records is no sweep: nothing is traced then.
    std::FILE* plik = std::fopen(p.plik.c_str(), "w");
    if (plik == nullptr) {
        const std::string blad = bladOtwarcia + std::generic_category().message(errno);
        return zakoncz({&blad}, nullptr);
    }
    const std::string bladZapisu = "cannot write to \"" + widoczny(p.plik) + "\": ";
    Wyjscie konsola(stdout, kBladSladu);
    std::optional<Wyjscie> rekordy(std::in_place, plik, bladZapisu);

    Nieliczby nieliczby;
    double x = p.punkty.od;
    for (long long k = 0; k < p.punkty.ile; ++k) {
        const double wartoscExp = std::exp(x);
        double S = 0.0;
        // A failed console is not written to again; the sums and records go on.
        if (konsola.blad().empty()) {
            detail::naglowekSladu(konsola, x, p.iloscKrokow);
            S = detail::sumaSzeregu(x, p.iloscKrokow, [&konsola](int i, double suma) {
                detail::krokSladu(konsola, i, suma);
            });
            detail::wynikSladu(konsola, S, wartoscExp);
            detail::separatorSladu(konsola);
        } else {
            S = detail::suma(x, p.iloscKrokow);
        }
        detail::rekordSladu(*rekordy, x, S, wartoscExp);
        nieliczby.sprawdz(x, S, wartoscExp);
        // Records that cannot be kept end the sweep; a failed console does
        // not, as the records are what the run is for.
        if (!rekordy->blad().empty()) {
            break;
        }
        x = x + p.punkty.co;
    }

    konsola.oproznij();
    rekordy->oproznij();
    std::string bladPliku = rekordy->blad();
    rekordy.reset();  // before the file it writes to is closed
    errno = 0;
    if (std::fclose(plik) != 0 && bladPliku.empty()) {
        bladPliku = bladZapisu + std::generic_category().message(errno);
    }
    return zakoncz({&konsola.blad(), &bladPliku}, &nieliczby);
}

double sumaSposobem(const Sposob& s, double x, int n) {
    const bool programu = s.metoda == Metoda::Forward && s.typ == Typ::Double && s.srodek == 0.0 &&
                          s.wykladnikSrodka == 1.0;
    return programu ? sumaWFormie(s.forma, x, n) : taylor::suma(s, x, n);
}

int wartosc(double x, int iloscKrokow, const Sposob& sposob, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    const double S = sumaSposobem(sposob, x, iloscKrokow);
    konsola.dokladnie(x).tekst(" ").calkowita(iloscKrokow).tekst(" ").dokladnie(S).tekst(" ");
    const double wartoscExp = std::exp(x);
    konsola.dokladnie(wartoscExp - S).koniecLinii();
    Nieliczby nieliczby;
    nieliczby.sprawdzWTypie(sposob.typ == Typ::Float, x, S, wartoscExp);
    return zakoncz(konsola, &nieliczby);
}

int zbieznosc(const std::vector<double>& punkty, int maksKrokow, const Sposob& sposob,
              const std::string& wywolanie, std::FILE* wyjscie) {
    Wyjscie konsola(wyjscie, kBladTabeli);
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola.tekst("# x n S exp(x)-S ulp").koniecLinii();
    Nieliczby nieliczby;
    bool pierwszy = true;
    for (const double x : punkty) {
        if (!pierwszy) {
            konsola.koniecLinii().koniecLinii();
        }
        pierwszy = false;
        const double wartoscExp = std::exp(x);
        const double jednostka = ulp(wartoscExp);
        for (int n = 0; n <= maksKrokow; ++n) {
            const double S = sumaSposobem(sposob, x, n);
            const double d = wartoscExp - S;
            konsola.dokladnie(x).tekst(" ").calkowita(n).tekst(" ").dokladnie(S).tekst(" ");
            konsola.dokladnie(d).tekst(" ").ogolnieWTabeli(d / jednostka).koniecLinii();
            nieliczby.sprawdzWTypie(sposob.typ == Typ::Float, x, S, wartoscExp, d / jednostka);
            // Nothing more can arrive once the table has failed.
            if (!konsola.blad().empty()) {
                return zakoncz(konsola, &nieliczby);
            }
        }
    }
    return zakoncz(konsola, &nieliczby);
}

int sladPojedynczejPrecyzji() {
    errno = 0;
    Taylor taylor(std::cout);
    taylor.ZsumowanieDlaX();
    return zakoncz({&taylor.BladKonsoli()}, nullptr);
}

int sumaPojedynczejPrecyzji(int x) {
    errno = 0;
    Taylor taylor(std::cout);
    const double S = taylor.MaksymalnaIloscKrokow(x);
    Nieliczby nieliczby;
    nieliczby.sprawdzPojedyncza(static_cast<double>(x), static_cast<float>(S));
    return zakoncz({&taylor.BladKonsoli()}, &nieliczby);
}

}  // namespace taylor::explore
