// Tabulates the Taylor approximation of e^x beside std::exp over [-1, 1],
// writing the trace to standard output and the records to "filemoje.txt".
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>

#include "evaluator/Taylor.h"

namespace {

constexpr double kPoczatek = -1.0;
constexpr double kKrok = 0.1;
constexpr int kLiczbaPunktow = 21;
constexpr int kIloscKrokow = 4;

// The points come from repeated addition, so they carry its rounding: the
// middle one is -1.3877787807814457e-16, the last 0.9999999999999998.
void przebieg(taylor::Taylor& ewaluator) {
    double x = kPoczatek;
    for (int k = 0; k < kLiczbaPunktow; ++k) {
        ewaluator.ObliczycWartoscEdoX(x, kIloscKrokow);
        x = x + kKrok;
    }
}

}  // namespace

int main() {
    const auto ewaluator = std::make_unique<taylor::Taylor>();
    przebieg(*ewaluator);

    // The console and the results file fail independently; either is a
    // failed run, though the other may be complete.
    int status = EXIT_SUCCESS;
    for (const std::string* blad : {&ewaluator->BladKonsoli(), &ewaluator->BladPliku()}) {
        if (!blad->empty()) {
            std::cerr << "taylor: " << *blad << std::endl;
            status = EXIT_FAILURE;
        }
    }

    // A pause before the console closes; the number is not used, and end of
    // input or text that is no number ends the pause just as well.
    double pauza = 0.0;
    std::cin >> pauza;
    return status;
}
