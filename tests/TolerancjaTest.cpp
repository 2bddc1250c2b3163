// The fast decision of a relative error against the exact one, at the
// comparisons that lie closest: a sum S and the tolerances T nearest to
// S's own relative error, at points where e^x is far outside double's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "reference/Dokladne.h"
#include "reference/Tolerancja.h"
#include "reference/Wzgledny.h"

namespace {

using taylor::reference::BladWzgledny;
using taylor::reference::Tolerancja;
using taylor::reference::Wykladnicza;

constexpr double kNajwieksza = std::numeric_limits<double>::max();
constexpr double kNajmniejsza = std::numeric_limits<double>::denorm_min();

// The sums tried at x: near e^x where it is a double, near the ends of
// double's range where it is not, and a few far from it.
std::vector<double> sumy(double x) {
    const double E = Wykladnicza(x, taylor::reference::skalaDecyzji(x)).najblizsza();
    std::vector<double> S = {
        0.0, 1.0, -1.0, x, kNajwieksza, -kNajwieksza, 0.75 * kNajwieksza, kNajmniejsza, 0x1p-1060};
    if (E > 0.0 && std::isfinite(E)) {
        for (const double c :
             {1.0, 1.0 + 1e-15, 1.0 - 1e-15, 1.0 + 3e-8, 0.5, 1.5, 2.0, -0.5, 1e-200}) {
            S.push_back(E * c);
        }
        S.push_back(std::nextafter(E, 0.0));
        // e^x = m 2^k with 1 <= m < 2: S 2^-k is 2^1024, beyond double.
        S.push_back(std::ldexp(1.0, 1024 + std::ilogb(E)));
    }
    // The sums compared are finite; the products above may not be.
    S.erase(std::remove_if(S.begin(), S.end(), [](double s) { return !std::isfinite(s); }),
            S.end());
    return S;
}

class Tolerancje : public ::testing::TestWithParam<double> {};

// For each S, T is the double nearest to S's exact relative error and its
// neighbours, so that the margins decide which comparisons are close.
TEST_P(Tolerancje, AsExact) {
    const double x = GetParam();
    BladWzgledny wzgledny(x);
    Wykladnicza exp(x, taylor::reference::skalaDecyzji(x));
    for (const double S : sumy(x)) {
        const double blad = std::fabs(wzgledny(S));
        std::vector<double> T = {kNajwieksza, 0x1p1021, 0.5, 1.0, 1e-15};
        if (blad > 0.0 && blad <= kNajwieksza) {
            const double nizej = std::nextafter(blad, 0.0);
            const double wyzej = std::nextafter(blad, kNajwieksza);
            T.insert(T.end(), {blad, nizej, std::nextafter(nizej, 0.0), wyzej,
                               std::nextafter(wyzej, kNajwieksza)});
        }
        for (const double t : T) {
            if (t > 0.0 && t <= kNajwieksza) {
                Tolerancja tolerancja(x, t);
                EXPECT_EQ(tolerancja.osiaga(S), exp.osiaga(S, t))
                    << "x = " << x << ", S = " << S << ", T = " << t;
            }
        }
    }
}

// Beyond 600 on either side, where e^x leaves double's range (709.78) or
// its normal range (-708.4), the ends of the points, and a few inside.
INSTANTIATE_TEST_SUITE_P(Points, Tolerancje,
                         ::testing::Values(-745.0, -744.4, -740.25, -720.0, -709.1, -708.5, -708.3,
                                           -700.0, -650.5, -601.0, -1.5, 0.0, 0.25, 30.0, 601.0,
                                           650.5, 700.0, 709.7, 709.78, 709.8, 710.0, 720.5, 744.9,
                                           745.0));

}  // namespace
