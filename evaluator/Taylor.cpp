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
#if defined(FLT_EVAL_METHOD)
static_assert(FLT_EVAL_METHOD == 0,
              "The evaluator needs float and double arithmetic without excess precision "
              "(on 32-bit x86, build with -msse2 -mfpmath=sse).");
#elif defined(_M_IX86_FP) && _M_IX86_FP < 2
#error "The evaluator needs SSE2 arithmetic on 32-bit x86 (/arch:SSE2), not the x87 stack."
#endif
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "The evaluator needs IEEE 754 float and double.");

namespace taylor {

namespace {

// Euler's number to six significant digits, in float.
constexpr float kE = 2.71828f;

// The expansion point of every series; e^a is therefore exactly 1.
constexpr int a = 0;

// 170! is the largest factorial below the largest double.
constexpr int kNajwiekszaSkonczonaSilnia = 170;

constexpr const char* kSeparator = "________________________________";
constexpr const char* kBladKonsoli = "cannot write the trace: ";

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

// x^1, x^2, ... in turn, each the very value pow(x, i) gives, at one or two
// multiplications a power: pow multiplies the squares x^h (h a power of two)
// for the bits of i from the lowest up, so x^i is x^(i-h) times x^h for the
// highest such h in i, and x^h is the square of x^(h/2).
class KolejnePotegi {
public:
    explicit KolejnePotegi(double x) : kwadrat(x) { potegi[0] = 1.0; }

    // x^i, for i = 1, 2, 3, ... up to NajwiekszaIloscKrokow + 1, in order.
    double nastepna(int i) {
        if (i == 2 * h) {
            h = i;
            kwadrat = kwadrat * kwadrat;
        }
        potegi[i] = potegi[i - h] * kwadrat;
        return potegi[i];
    }

private:
    double potegi[Taylor::NajwiekszaIloscKrokow + 2];
    double kwadrat;  // x^h
    int h = 1;
};

// The series about a of e^x with n steps, E being e^a: the terms of degree 0
// to n - 1, then the correction term of degree n + 1 (the degree-n term is
// never added). x^i and i! are built up degree by degree, with the same bits
// as pow(x - a, i) and Silnia(i). Calls slad(i, S) with the running sum after
// each step from step 1 on. NaN for a step count outside
// 0..NajwiekszaIloscKrokow.
template <typename Slad>
double sumaSzeregu(double E, double x, int n, Slad slad) {
    if (n < 0 || n > Taylor::NajwiekszaIloscKrokow) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    KolejnePotegi potegi(x - a);
    double silnia = 1.0;  // i!, one factor at a time, as Silnia multiplies
    double S = n > 0 ? E : 0.0;
    for (int i = 1; i <= n + 1; ++i) {
        silnia = silnia * i;
        const double p = potegi.nastepna(i);
        // Degree n leads on to n + 1; its own term is never added.
        if (i < n) {
            const double q = E / silnia;
            const double t = q * p;
            S = S + t;
            slad(i, S);
        } else if (i == n + 1) {
            S = S + (E * p) / silnia;
        }
    }
    return S;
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

double Taylor::ObliczycWartoscEdoX(double x, int iloscKrokow) {
    // Taken first, so that only the stream operations below can set errno.
    const double wartoscExp = std::exp(x);

    errno = 0;
    konsola << "Badany punkt: " << x << ", ilosc krokow: " << iloscKrokow << std::endl;
    const double S = sumaSzeregu(czynnikEa(), x, iloscKrokow, [this](int i, double suma) {
        konsola << "Krok " << i << " - " << suma << std::endl;
    });
    konsola << "Wynik: " << S << ", Wynik klasy math: " << wartoscExp << std::endl;
    konsola << kSeparator << std::endl;
    odnotujBlad(konsola, bladKonsoli, kBladKonsoli);

    if (plik) {  // else its first failure is already on record
        errno = 0;
        plik << x << ' ' << S << ' ' << x << ' ' << wartoscExp - S << std::endl;
        odnotujBlad(plik, bladPliku, "cannot write to \"" + sciezkaPliku + "\": ");
    }
    return S;
}

double Taylor::Optymalizacja(double x, int iloscKrokow) const {
    return sumaSzeregu(czynnikEa(), x, iloscKrokow, [](int, double) {});
}

int Taylor::ZsumowanieDlaX() {
    const float X = kPunktZsumowania;
    const float E = pow(e, a);
    float S = E;  // step 0
    errno = 0;
    konsola << "Badany punkt: " << a << std::endl;
    for (int i = 1; i < kKrokiPojedynczejPrecyzji; ++i) {
        const float u = static_cast<float>(static_cast<double>(X) - a);
        const double p = static_cast<double>(pow(u, i));
        const double silnia = Silnia(i);
        const float t = static_cast<float>((static_cast<double>(E) / silnia) * p);
        S = static_cast<float>(static_cast<double>(S) + static_cast<double>(t));
        // i! is exact up to 22!, and so is its integer form for i <= 13.
        konsola << "Krok: " << i << ", wynik: " << S
                << ", silnia: " << static_cast<long long>(silnia) << std::endl;
    }
    odnotujBlad(konsola, bladKonsoli, kBladKonsoli);
    return 0;
}

double Taylor::MaksymalnaIloscKrokow(int x) {
    errno = 0;
    konsola << kSeparator << std::endl;
    const double X = x;
    const float E = pow(e, a);
    float S = E;  // step 0
    int i = 1;
    for (; i < kKrokiPojedynczejPrecyzji; ++i) {
        const float t = static_cast<float>((static_cast<double>(E) / Silnia(i)) * pow(X - a, i));
        S = static_cast<float>(static_cast<double>(S) + static_cast<double>(t));
    }
    konsola << "Wynik dla: " << x << " wynosi: " << S << std::endl;
    konsola << "Maksymalna ilosc krokow: " << i - 1 << std::endl;
    odnotujBlad(konsola, bladKonsoli, kBladKonsoli);
    return static_cast<double>(S);
}

void Taylor::odnotujBlad(const std::ostream& strumien, std::string& blad, const std::string& co) {
    if (!strumien && blad.empty()) {
        blad = co + opisBledu(errno);
    }
}

}  // namespace taylor
