// Whether sums reach a relative error at one point: decided with the
// double-word e^x where its error bound allows, exactly elsewhere.
#ifndef TAYLOR_REFERENCE_TOLERANCJA_H
#define TAYLOR_REFERENCE_TOLERANCJA_H

#include <optional>

#include "reference/Dokladne.h"

namespace taylor::reference {

class Tolerancja {
public:
    // T finite and above 0.
    Tolerancja(double x, double T);

    // Whether |e^x - S| <= T e^x, exactly, for a finite S. The exact e^x
    // is made only for a comparison that lies too close for the double-word
    // one, or for every comparison where |x| > kZasiegPrzyblizonej.
    bool osiaga(double S);

private:
    // 1 or 0 where the double-word e^x decides, -1 where it lies too close.
    int przyblizenie(double S) const;

    double x;
    double T;
    bool przyblizona;
    PrzyblizonaWykladnicza V{};
    // 2^-k as two factors, each a double, for e^x = V 2^k.
    double skala1 = 1.0;
    double skala2 = 1.0;
    std::optional<Wykladnicza> wykladnicza;
};

}  // namespace taylor::reference

#endif  // TAYLOR_REFERENCE_TOLERANCJA_H
