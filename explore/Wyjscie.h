// A buffered text output for the explorer: numbers are formatted with
// std::to_chars straight into the buffer, which goes to its file in large
// writes, and the first failure is kept with its reason.
#ifndef TAYLOR_EXPLORE_WYJSCIE_H
#define TAYLOR_EXPLORE_WYJSCIE_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace taylor::explore {

class Wyjscie {
public:
    // Writes to `plik`, which stays the caller's; `opisBledu` begins the
    // message of a failure ("cannot write the trace: ", say).
    Wyjscie(std::FILE* plik, std::string opisBledu);
    Wyjscie(const Wyjscie&) = delete;
    Wyjscie& operator=(const Wyjscie&) = delete;
    ~Wyjscie();

    Wyjscie& tekst(const char* t);
    Wyjscie& tekst(const char* t, std::size_t dlugosc);

    // As a standard stream writes a double by default: %g with 6 significant
    // digits ("-1", "0.5", "-1.38778e-16", "nan", "inf").
    Wyjscie& ogolnie(double v);

    // With 17 significant digits in the same notation: reads back to the
    // very same double.
    Wyjscie& dokladnie(double v);

    Wyjscie& calkowita(long long v);

    // A newline; the buffer goes out when it is nearly full.
    Wyjscie& koniecLinii();

    // Everything buffered goes to the file, which is flushed. False once
    // anything has failed.
    bool oproznij();

    // Empty while every byte has got out; else why the first failure happened.
    const std::string& blad() const { return bladWyjscia; }

private:
    static constexpr std::size_t kRozmiar = 1 << 16;
    // Room for the longest number text, "-1.2345678901234567e-308".
    static constexpr std::size_t kZapas = 64;

    // v with `cyfry` significant digits in the general notation.
    Wyjscie& zmiennoprzecinkowa(double v, int cyfry);
    void zapewnijMiejsce(std::size_t ile);
    void wypisz();

    std::FILE* plik;
    std::string opisBledu;
    std::string bladWyjscia;
    std::size_t uzyte = 0;
    char bufor[kRozmiar];
};

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_WYJSCIE_H
