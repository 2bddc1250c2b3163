// The double-word e^x of the exact reference against its exact enclosure:
// within the error bound it promises, over its whole range.
#include "evaluator/FloatingPoint.h"
// The guard above comes first: the double-word arithmetic must round as
// the reference's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "reference/Dokladne.h"

namespace {

using taylor::reference::Calkowita;
using taylor::reference::kBladPrzyblizonej;
using taylor::reference::kZasiegPrzyblizonej;

// v * 2^W as an integer; W must make it one.
Calkowita naSkali(double v, int W) {
    const taylor::reference::Dwojkowa d = taylor::reference::dwojkowa(v);
    return d.m << (d.e + W);
}

// The scale that makes v * 2^k an integer, at least W.
int skalaDla(double v, int k, int W) {
    return v == 0.0 ? W : std::max(W, -(taylor::reference::dwojkowa(v).e + k));
}

// kBladPrzyblizonej = 2^-72.
constexpr int kBityBledu = 72;

// Whether (hi + lo) 2^k lies within kBladPrzyblizonej of every value in the
// exact enclosure of e^x: (1 - 2^-72) gora <= (hi + lo) 2^k <= (1 + 2^-72)
// dol, compared at a scale where every bit of both words counts.
::testing::AssertionResult wGranicy(double x) {
    const taylor::reference::PrzyblizonaWykladnicza V =
        taylor::reference::przyblizonaWykladnicza(x);
    taylor::reference::Wykladnicza exp(x, taylor::reference::skalaDecyzji(x) + 64);
    const taylor::reference::Przedzial& p = exp.przedzial();
    const int W = skalaDla(V.v.lo, V.k, skalaDla(V.v.hi, V.k, p.skala));
    const int q = W - p.skala;
    const Calkowita v = (naSkali(V.v.hi, W + V.k) + naSkali(V.v.lo, W + V.k)) << kBityBledu;
    const Calkowita jeden = Calkowita(1) << kBityBledu;
    const Calkowita nad = (p.dol * (jeden + 1)) << q;
    const Calkowita pod = (p.gora * (jeden - 1)) << q;
    if (V.v.hi < 1.0 || V.v.hi > 2.0) {
        return ::testing::AssertionFailure() << "the first word off [1, 2] at x = " << x;
    }
    if (v <= nad && v >= pod) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "e^x off by more than 2^-72 of it at x = " << x;
}

// A grid over the whole range, its ends, the points where the reduction
// halves once more and their neighbours, and tiny points, subnormal too.
TEST(PrzyblizonaWykladnicza, WithinBound) {
    std::vector<double> punkty = {0.0,
                                  -0.0,
                                  1e-300,
                                  -1e-300,
                                  1e-20,
                                  -1e-20,
                                  4.9e-324,
                                  -4.9e-324,
                                  1e-310,
                                  -1e-310,
                                  kZasiegPrzyblizonej,
                                  -kZasiegPrzyblizonej,
                                  std::nextafter(kZasiegPrzyblizonej, 0.0),
                                  std::nextafter(-kZasiegPrzyblizonej, 0.0)};
    for (double x = -kZasiegPrzyblizonej; x <= kZasiegPrzyblizonej; x += 1.37) {
        punkty.push_back(x);
    }
    for (int k = -4; k <= 9; ++k) {  // kZasiegPrzyblizonej = 2^10
        const double granica = std::ldexp(1.0, k);
        for (const double g : {granica, -granica}) {
            punkty.push_back(g);
            punkty.push_back(std::nextafter(g, 0.0));
            punkty.push_back(std::nextafter(g, 2 * g));
        }
    }
    std::mt19937_64 los(20261220u);
    std::uniform_real_distribution<double> rozklad(-kZasiegPrzyblizonej, kZasiegPrzyblizonej);
    std::uniform_real_distribution<double> blisko(-2.0, 2.0);
    for (int i = 0; i < 500; ++i) {
        punkty.push_back(rozklad(los));
        punkty.push_back(blisko(los));
    }
    int zle = 0;
    for (const double x : punkty) {
        const ::testing::AssertionResult wynik = wGranicy(x);
        if (!wynik && zle++ < 5) {
            ADD_FAILURE() << wynik.message();
        }
    }
    EXPECT_EQ(zle, 0);
}

}  // namespace
