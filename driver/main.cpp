// Tabulates the Taylor approximation of e^x beside std::exp over [-1, 1],
// writing the trace to standard output and the records to "filemoje.txt".
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "console/StandardStreams.h"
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
    // Before the results file is opened: a closed standard output would
    // otherwise hand it descriptor 1 and the trace would land in it.
    if (!taylor::przygotujStandardoweStrumienie()) {
        std::cerr << "taylor: cannot open the null device for a closed standard stream"
                  << std::endl;
        return EXIT_FAILURE;
    }
    const auto ewaluator = std::make_unique<taylor::Taylor>();
    przebieg(*ewaluator);

    // The console and the results file fail independently; either is a
    // failed run, though the other may be complete.
    const int status =
        taylor::zglosBledy("taylor", {&ewaluator->BladKonsoli(), &ewaluator->BladPliku()});

    // A pause before the console closes, with no prompt: the extraction
    // skips blank space, so an empty line does not end it; a number, text
    // that is no number, or end of input does. The number is not used.
    double pauza = 0.0;
    std::cin >> pauza;
    return status;
}
