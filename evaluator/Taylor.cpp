#include "evaluator/FloatingPoint.h"
// The guard above comes first, so that it covers everything below.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <limits>
#include <locale>
#include <system_error>

#include "evaluator/BlokadaPliku.h"
#include "evaluator/Series.h"
#include "evaluator/Slad.h"
#include "evaluator/Taylor.h"

namespace taylor {

namespace {

using detail::a;

// Euler's number to six significant digits, in float.
constexpr float kE = 2.71828f;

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

// The single-precision runs: step 0 is e^a, then steps 1 to 13 each add the
// term (e^a / i!) * potegaKroku(i), formed in double and rounded to float,
// the sum rounded to float as well. Calls slad(i, S) after each step.
template <typename Potega, typename Slad>
float sumaPojedynczejPrecyzji(float E, Potega potegaKroku, Slad slad) {
    float S = E;
    for (int i = 1; i < kKrokiPojedynczejPrecyzji; ++i) {
        const double q = static_cast<double>(E) / Taylor::Silnia(i);
        const float t = static_cast<float>(q * potegaKroku(i));
        S = static_cast<float>(static_cast<double>(S) + static_cast<double>(t));
        slad(i, S);
    }
    return S;
}

// The precision of a stream's default formatting.
constexpr std::streamsize kDomyslnaPrecyzja = 6;

// Whether `s` formats as a stream does by default, in the classic locale:
// a double then prints as printf's %g, which std::to_chars writes as well,
// without the locale machinery (half of what a run of taylor costs in the
// program itself, measured with perf).
bool domyslneFormatowanie(const std::ostream& s) {
    return s.flags() == (std::ios_base::skipws | std::ios_base::dec) &&
           s.precision() == kDomyslnaPrecyzja && s.width() == 0 &&
           s.getloc() == std::locale::classic();
}

// The trace's lines on a standard stream, each flushed as it ends.
class LinieStrumienia {
public:
    explicit LinieStrumienia(std::ostream& strumien)
        : s(strumien), zwykly(domyslneFormatowanie(strumien)) {}
    void tekst(const char* t, std::size_t n) { s.write(t, static_cast<std::streamsize>(n)); }
    void ogolnie(double v) {
#if defined(__cpp_lib_to_chars)
        if (zwykly) {
            // Room for %g at precision 6: sign, six digits, point, "e-308".
            constexpr std::size_t kDlugoscOgolnie = 16;
            char tekst[kDlugoscOgolnie];
            const std::to_chars_result r =
                std::to_chars(tekst, tekst + sizeof tekst, v, std::chars_format::general,
                              static_cast<int>(kDomyslnaPrecyzja));
            s.write(tekst, r.ptr - tekst);
            return;
        }
#endif
        // A library without the floating-point std::to_chars (libc++ before
        // 14, emscripten's among them) formats through the stream.
        s << v;
    }
    void calkowita(int v) { s << v; }
    void koniecLinii() { s << std::endl; }

private:
    std::ostream& s;
    // Formats by default, as taken at the start of the trace; unread where
    // the library has no std::to_chars for doubles.
    [[maybe_unused]] bool zwykly;
};

// A stream's failure seldom says why; errno, cleared before the operation,
// usually does.
std::string opisBledu(int kod) {
    return kod != 0 ? std::generic_category().message(kod) : "unknown error";
}

// Keeps the first failure of `strumien` in `blad`, after `co`, with the
// reason errno gives. errno must have been cleared before the writes.
void odnotujBlad(const std::ostream& strumien, std::string& blad, const std::string& co) {
    if (!strumien && blad.empty()) {
        blad = co + opisBledu(errno);
    }
}

}  // namespace

float pow(float b, int k) { return potega(b, k); }

double pow(double b, int k) { return potega(b, k); }

Taylor::Taylor() : Taylor(std::cout, NazwaPliku) {}

Taylor::Taylor(std::ostream& strumienKonsoli, const std::string& sciezka)
    : e(kE),
      konsola(strumienKonsoli),
      sciezkaPliku(sciezka),
      blokada(std::make_unique<BlokadaPliku>(sciezka)) {
    // Emptied only once the lock is held: the run that has it keeps its
    // records whole.
    if (blokada->zajeta()) {
        bladPliku =
            "cannot open \"" + sciezkaPliku + "\" for writing: " + BlokadaPliku::kOpisZajetej;
        return;
    }
    errno = 0;
    plik.open(sciezkaPliku);  // output, text mode, truncating
    if (!plik.is_open()) {
        bladPliku = "cannot open \"" + sciezkaPliku + "\" for writing: " + opisBledu(errno);
    }
}

Taylor::Taylor(std::ostream& strumienKonsoli) : e(kE), konsola(strumienKonsoli) {}

// The file is closed before the lock goes, so that no other run empties it
// while the last records are still on their way.
Taylor::~Taylor() { plik.close(); }

double Taylor::Silnia(int n) {
    if (n < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (n > detail::kNajwiekszaSkonczonaSilnia) {
        return std::numeric_limits<double>::infinity();
    }
    double wynik = 1.0;
    for (int i = 2; i <= n; ++i) {
        wynik = wynik * i;
    }
    return wynik;
}

double Taylor::ObliczycWartoscEdoX(double x, int iloscKrokow) {
    // Taken first, so that only the stream operations below can set errno.
    const double wartoscExp = std::exp(x);

    errno = 0;
    LinieStrumienia slad(konsola);
    detail::naglowekSladu(slad, x, iloscKrokow);
    const double S = detail::sumaSzeregu(
        x, iloscKrokow, [&slad](int i, double suma) { detail::krokSladu(slad, i, suma); });
    detail::wynikSladu(slad, S, wartoscExp);
    detail::separatorSladu(slad);
    odnotujBlad(konsola, bladKonsoli, kBladKonsoli);

    // Skipped without a results file, or once it has failed: that failure
    // is on record already.
    if (plik.is_open() && plik) {
        errno = 0;
        LinieStrumienia rekordy(plik);
        detail::rekordSladu(rekordy, x, S, wartoscExp);
        odnotujBlad(plik, bladPliku, "cannot write to \"" + sciezkaPliku + "\": ");
    }
    return S;
}

double Taylor::Optymalizacja(double x, int iloscKrokow) const {
    return detail::sumaPunktu(x, iloscKrokow);
}

void Taylor::Optymalizacja(const double* x, double* wynik, std::size_t ile, int iloscKrokow) const {
    detail::sumyTablicy(x, wynik, ile, iloscKrokow, detail::najlepszyWariant());
}

int Taylor::ZsumowanieDlaX() {
    const float X = kPunktZsumowania;
    const float u = static_cast<float>(static_cast<double>(X) - a);
    errno = 0;
    konsola << detail::kBadanyPunkt << a << std::endl;
    sumaPojedynczejPrecyzji(
        pow(e, a), [u](int i) { return static_cast<double>(pow(u, i)); },
        [this](int i, float S) {
            // i! is exact up to 22!, and so is its integer form for i <= 13.
            konsola << "Krok: " << i << ", wynik: " << S
                    << ", silnia: " << static_cast<long long>(Silnia(i)) << std::endl;
        });
    odnotujBlad(konsola, bladKonsoli, kBladKonsoli);
    return 0;
}

double Taylor::MaksymalnaIloscKrokow(int x) {
    errno = 0;
    LinieStrumienia linie(konsola);
    detail::separatorSladu(linie);
    const double X = x;
    const float S = sumaPojedynczejPrecyzji(
        pow(e, a), [X](int i) { return pow(X - a, i); }, [](int, float) {});
    konsola << "Wynik dla: " << x << " wynosi: " << S << std::endl;
    // The loop counter ends at the step count; the last step's index is one less.
    konsola << "Maksymalna ilosc krokow: " << kKrokiPojedynczejPrecyzji - 1 << std::endl;
    odnotujBlad(konsola, bladKonsoli, kBladKonsoli);
    return static_cast<double>(S);
}

}  // namespace taylor
