// The anatomy of any way of summing (method, type, form, centre): the exact
// parts of the error of suma, and the bounds of reference/Granice.h.
//
// P is the exact value of what the way evaluates: e^a M(d), d = x - a
// exactly, M(d) = T_n(d) (the form's exact polynomial, every degree), or
// 1 / T_n(-d) where the reciprocal takes its quotient (d rounded below 0),
// or 2^k T_n(d - k ln 2) for the reduced sum, k its own. e^a and ln 2 are
// exact: every value is worked out from enclosures at a scale 2^-F, doubled
// until each printed rounding is settled. The truncation e^x - P is exactly
// 0 only where e^d = M(d), which (e being transcendental) is where d = 0 and
// M(0) = 1; elsewhere its sign is that of e^y - T_n(y), known from the
// series, which settles a value too small for any double. Where P is
// rational (a = 0, and no ln 2 in it) P - S is decided from the exact sums.
#ifndef TAYLOR_REFERENCE_ANATOMIASPOSOBU_H
#define TAYLOR_REFERENCE_ANATOMIASPOSOBU_H

#include <optional>
#include <vector>

#include "evaluator/Metody.h"
#include "reference/Dokladne.h"
#include "reference/Granice.h"

namespace taylor::reference {

// The rows n = 0, 1, 2, ... at one point, one after the other. Every
// enclosure grows from the row before at a cost that does not grow with n;
// a finer scale starts them again.
class AnatomiaSposobu {
public:
    AnatomiaSposobu(const Sposob& sposob, double punkt);
    Wiersz nastepny();

private:
    struct Przedzialy {
        Calkowita dol;
        Calkowita gora;
    };
    // What the way evaluates at y: T_n(y), its reciprocal, or 2^k T_n(y).
    enum class Rodzaj { Wprost, Odwrotnosc, Skalowanie };

    void ustawSkale();          // the enclosures at the scale F, from the start
    void dojdzDo(int stopien);  // the terms and partial sums up to that degree
    bool policz(Wiersz& w);     // false where the scale cannot settle a value
    bool najwiekszy(Wiersz& w);
    bool najwiekszyHornera(Wiersz& w);
    int znakObciecia() const;  // of e^x - P: -1, 0 or 1
    bool wymierne() const;     // P rational
    double zaokraglenieDokladnie(double S);
    Przedzialy wyraz(int i) const;  // t_i = y^i / i!, with its sign

    Sposob s;
    double x;
    Granice granice;
    int n = 0;
    Rodzaj rodzaj = Rodzaj::Wprost;
    int k = 0;  // the reduced sum's k
    // y = d or -d exactly: Y 2^-ky (for the reduced sum d, from which r).
    Calkowita Y;
    unsigned ky = 0;

    Wykladnicza ex;
    std::optional<Wykladnicza> ea;  // none for a = 0
    int F = 0;
    // At the scale F: |y| and its sign, the magnitudes |y|^i / i!, and the
    // partial sums of the signed terms.
    Przedzialy modulY;
    int znakY = 0;
    std::vector<Przedzialy> moduly;
    std::vector<Przedzialy> sumy;

    // The exact sums, made only where P is rational and an enclosure of
    // P - S cannot settle it: T_j = liczniki[j] / (2^(ky j) j!).
    std::vector<Calkowita> potegi;
    std::vector<Calkowita> silnie;
    std::vector<Calkowita> liczniki;
};

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_ANATOMIASPOSOBU_H
