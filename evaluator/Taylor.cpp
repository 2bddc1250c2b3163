#include "evaluator/Taylor.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <limits>
#include <system_error>

// Every result here is fixed to the bit by IEEE 754 arithmetic done one
// rounded operation at a time: no fused multiply-add, no excess precision,
// no fast-math. The build sees to that; these lines hold it, or fail the
// compilation, when the file is compiled some other way.
#if defined(__FAST_MATH__)
#error "The evaluator must not be built with -ffast-math: its results would change."
#endif
#if defined(_MSC_VER) && !defined(__clang__)
#pragma fp_contract(off)
#elif defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif
static_assert(FLT_EVAL_METHOD == 0,
              "The evaluator needs float and double arithmetic without excess precision "
              "(on 32-bit x86, build with -msse2 -mfpmath=sse).");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "The evaluator needs IEEE 754 float and double.");

namespace taylor {

namespace {

// Euler's number as the evaluator has always held it: 2.71828 in float.
constexpr float kE = 2.71828f;

// The expansion point of every series; e^a is therefore exactly 1.
constexpr int a = 0;

// 170! is the largest factorial below the largest double.
constexpr int kNajwiekszaSkonczonaSilnia = 170;

constexpr const char* kSeparator = "________________________________";

// The fixed point and step count of the single-precision runs.
constexpr float kPunktZsumowania = 0.785f;
constexpr int kKrokiPojedynczejPrecyzji = 14;

template <typename T>
T potega(T b, int k) {
    // |k| taken in unsigned arithmetic, so that INT_MIN has a magnitude too.
    unsigned int N = k < 0 ? 0u - static_cast<unsigned int>(k) : static_cast<unsigned int>(k);
    T Z = 1;
    for (;;) {
        if ((N & 1u) != 0) {
            Z = Z * b;
        }
        N >>= 1;
        if (N == 0) {
            return k >= 0 ? Z : T(1) / Z;
        }
        b = b * b;
    }
}

// A stream's failure seldom says why; errno, cleared before the operation,
// usually does.
std::string opisBledu(int kod) {
    return kod != 0 ? std::generic_category().message(kod) : "unknown error";
}

}  // namespace

float pow(float b, int k) { return potega(b, k); }

double pow(double b, int k) { return potega(b, k); }

Taylor::Taylor() : Taylor(std::cout, NazwaPliku) {}

Taylor::Taylor(std::ostream& strumienKonsoli, const std::string& sciezka)
    : e(kE), konsola(strumienKonsoli), sciezkaPliku(sciezka) {
    errno = 0;
    plik.open(sciezkaPliku);  // output, text mode, truncating
    if (!plik.is_open()) {
        bladPliku = "cannot open \"" + sciezkaPliku + "\" for writing: " + opisBledu(errno);
    }
}

double Taylor::Silnia(int n) {
    if (n < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (n > kNajwiekszaSkonczonaSilnia) {
        return std::numeric_limits<double>::infinity();
    }
    double wynik = 1.0;
    for (int i = 2; i <= n; ++i) {
        wynik = wynik * i;
    }
    return wynik;
}

double Taylor::czynnikEa() const { return static_cast<double>(pow(e, a)); }

double Taylor::szereg(double x, int n, std::ostream* slad) const {
    if (n < 0 || n > NajwiekszaIloscKrokow) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double S = n > 0 ? czynnikEa() : 0.0;
    for (int i = 1; i < n; ++i) {
        const double q = czynnikEa() / Silnia(i);
        const double t = q * pow(x - a, i);
        S = S + t;
        if (slad != nullptr) {
            *slad << "Krok " << i << " - " << S << std::endl;
        }
    }
    // The correction term has degree n + 1; the degree-n term is never added.
    return S + (czynnikEa() * pow(x - a, n + 1)) / Silnia(n + 1);
}

double Taylor::ObliczycWartoscEdoX(double x, int iloscKrokow) {
    // Taken first, so that only the stream operations below can set errno.
    const double wartoscExp = std::exp(x);

    errno = 0;
    konsola << "Badany punkt: " << x << ", ilosc krokow: " << iloscKrokow << std::endl;
    const double S = szereg(x, iloscKrokow, &konsola);
    konsola << "Wynik: " << S << ", Wynik klasy math: " << wartoscExp << std::endl;
    konsola << kSeparator << std::endl;
    odnotujBlad(konsola, bladKonsoli, "cannot write the trace: ");

    if (plik) {  // else its first failure is already on record
        errno = 0;
        plik << x << ' ' << S << ' ' << x << ' ' << wartoscExp - S << std::endl;
        odnotujBlad(plik, bladPliku, "cannot write to \"" + sciezkaPliku + "\": ");
    }
    return S;
}

double Taylor::Optymalizacja(double x, int iloscKrokow) const {
    return szereg(x, iloscKrokow, nullptr);
}

int Taylor::ZsumowanieDlaX() {
    const float X = kPunktZsumowania;
    const float E = pow(e, a);
    float S = 0.0f;
    konsola << "Badany punkt: " << a << std::endl;
    for (int i = 0; i < kKrokiPojedynczejPrecyzji; ++i) {
        if (i == 0) {
            S = E;
            continue;
        }
        const float u = static_cast<float>(static_cast<double>(X) - a);
        const double p = static_cast<double>(pow(u, i));
        const double silnia = Silnia(i);
        const float t = static_cast<float>((static_cast<double>(E) / silnia) * p);
        S = static_cast<float>(static_cast<double>(S) + static_cast<double>(t));
        // i! is exact up to 22!, and so is its integer form for i <= 13.
        konsola << "Krok: " << i << ", wynik: " << S << ", silnia: " << static_cast<long long>(silnia)
                << std::endl;
    }
    return 0;
}

double Taylor::MaksymalnaIloscKrokow(int x) {
    konsola << kSeparator << std::endl;
    const double X = x;
    const float E = pow(e, a);
    float S = 0.0f;
    int i = 0;
    for (; i < kKrokiPojedynczejPrecyzji; ++i) {
        if (i == 0) {
            S = E;
            continue;
        }
        const float t = static_cast<float>((static_cast<double>(E) / Silnia(i)) * pow(X - a, i));
        S = static_cast<float>(static_cast<double>(S) + static_cast<double>(t));
    }
    konsola << "Wynik dla: " << x << " wynosi: " << S << std::endl;
    konsola << "Maksymalna ilosc krokow: " << i - 1 << std::endl;
    return static_cast<double>(S);
}

void Taylor::odnotujBlad(const std::ostream& strumien, std::string& blad, const std::string& co) {
    if (!strumien && blad.empty()) {
        blad = co + opisBledu(errno);
    }
}

}  // namespace taylor
