// The command curves.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums and errors here must round as the
// evaluator's own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "explore/Analiza.h"
#include "explore/Polecenia.h"
#include "explore/Wyjscie.h"
#include "explore/Zakonczenie.h"
#include "explore/ZapisOgolny.h"

namespace taylor::explore {

namespace {

// The points go through the sums in blocks of this many: the array form
// sums a block for one step count at a time, and a block's sums for every
// step count wait for their lines in a cache-sized table.
constexpr std::size_t kBlok = 256;

}  // namespace

int krzywe(const Punkty& punkty, const std::vector<int>& kroki, const Sposob& sposob,
           const std::string& wywolanie, std::FILE* wyjscie) {
    const Forma forma = sposob.forma;
    const bool programu = sposob.metoda == Metoda::Forward && sposob.typ == Typ::Double &&
                          sposob.srodek == 0.0 && sposob.wykladnikSrodka == 1.0;
    Wyjscie konsola(wyjscie, kBladTabeli);
    Nieliczby nieliczby;
    konsola.tekst(wywolanie.data(), wywolanie.size()).koniecLinii();
    konsola.tekst("# x exp");
    for (const int k : kroki) {
        konsola.tekst(" S_").calkowita(k);
    }
    konsola.koniecLinii();
    // A line: x, exp(x) and the sums. Its room is that of each number with
    // a space, and the newline; one longer than the buffer goes a number at
    // a time.
    std::vector<double> wiersz(kroki.size() + 2);
    const std::size_t dlugoscLinii = wiersz.size() * (kMiejsceNaZapisDokladny + 1) + 1;
    const bool calaLinia = dlugoscLinii <= Wyjscie::kRozmiarBufora;
    const detail::Wariant wariant = detail::najlepszyWariant();
    std::array<double, kBlok> x{};
    std::vector<std::array<double, kBlok>> sumy(kroki.size());
    double nastepny = punkty.od;
    for (long long poczatek = 0; poczatek < punkty.ile; poczatek += static_cast<long long>(kBlok)) {
        const auto ile = static_cast<std::size_t>(
            std::min(punkty.ile - poczatek, static_cast<long long>(kBlok)));
        for (std::size_t i = 0; i < ile; ++i) {
            x[i] = nastepny;
            nastepny = nastepny + punkty.co;
        }
        for (std::size_t k = 0; k < kroki.size(); ++k) {
            if (programu && forma == Forma::Programu) {
                detail::sumyTablicy(x.data(), sumy[k].data(), ile, kroki[k], wariant);
            } else {
                for (std::size_t i = 0; i < ile; ++i) {
                    sumy[k][i] = sumaSposobem(sposob, x[i], kroki[k]);
                }
            }
        }
        for (std::size_t i = 0; i < ile; ++i) {
            const double wartoscExp = std::exp(x[i]);
            wiersz[0] = x[i];
            wiersz[1] = wartoscExp;
            for (std::size_t k = 0; k < sumy.size(); ++k) {
                const double s = sumy[k][i];
                // Finite results leave nothing to note.
                if (!std::isfinite(s) || !std::isfinite(wartoscExp)) {
                    nieliczby.sprawdzWTypie(sposob.typ == Typ::Float, x[i], s, wartoscExp);
                }
                wiersz[k + 2] = s;
            }
            if (calaLinia) {
                char* p = zapiszDokladnieRzad(konsola.miejsce(dlugoscLinii), wiersz.data(),
                                              wiersz.size());
                *p++ = '\n';
                konsola.zajete(p);
            } else {
                konsola.dokladnie(wiersz[0]);
                for (std::size_t k = 1; k < wiersz.size(); ++k) {
                    konsola.tekst(" ", 1).dokladnie(wiersz[k]);
                }
                konsola.koniecLinii();
            }
        }
        // Nothing more can arrive once the table has failed.
        if (!konsola.blad().empty()) {
            break;
        }
    }
    return zakoncz(konsola, &nieliczby);
}

}  // namespace taylor::explore
