// Tabulates the Taylor approximation of e^x beside std::exp over [-1, 1],
// writing the trace to standard output and the records to "filemoje.txt".
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "evaluator/Taylor.h"

namespace {

constexpr double kPoczatek = -1.0;
constexpr double kKrok = 0.1;
constexpr int kLiczbaPunktow = 21;
constexpr int kIloscKrokow = 4;

// The points come from repeated addition, so they carry its rounding: the
// middle one is -1.3877787807814457e-16, the last 0.9999999999999998.
// Returns why standard output failed, or an empty text if it did not.
std::string przebieg(taylor::Taylor& ewaluator) {
    std::string bladKonsoli;
    double x = kPoczatek;
    for (int k = 0; k < kLiczbaPunktow; ++k) {
        errno = 0;
        ewaluator.ObliczycWartoscEdoX(x, kIloscKrokow);
        if (!std::cout && bladKonsoli.empty()) {
            bladKonsoli = errno != 0 ? std::generic_category().message(errno) : "unknown error";
        }
        x = x + kKrok;
    }
    return bladKonsoli;
}

}  // namespace

int main() {
    const auto ewaluator = std::make_unique<taylor::Taylor>();
    const std::string bladKonsoli = przebieg(*ewaluator);

    int status = EXIT_SUCCESS;
    if (!ewaluator->BladPliku().empty()) {
        std::cerr << "taylor: " << ewaluator->BladPliku() << std::endl;
        status = EXIT_FAILURE;
    }
    if (!bladKonsoli.empty()) {
        std::cerr << "taylor: cannot write to standard output: " << bladKonsoli << std::endl;
        status = EXIT_FAILURE;
    }

    // A pause before the console closes; the number is not used, and end of
    // input or text that is no number ends the pause just as well.
    double pauza = 0.0;
    std::cin >> pauza;
    return status;
}
