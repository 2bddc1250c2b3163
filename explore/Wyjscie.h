// A buffered text output for the explorer: numbers are formatted straight
// into the buffer, which goes to its file in large writes, and the first
// failure is kept with its reason.
#ifndef TAYLOR_EXPLORE_WYJSCIE_H
#define TAYLOR_EXPLORE_WYJSCIE_H

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "explore/ZapisOgolny.h"

namespace taylor::explore {

class Wyjscie {
public:
    // What is written goes to the file in pieces of at most this size.
    static constexpr std::size_t kRozmiarBufora = std::size_t{1} << 16;

    // Writes to `plik`, which stays the caller's; `opisBledu` begins the
    // message of a failure ("cannot write the trace: ", say).
    Wyjscie(std::FILE* plik, std::string opisBledu);
    Wyjscie(const Wyjscie&) = delete;
    Wyjscie& operator=(const Wyjscie&) = delete;
    ~Wyjscie();

    Wyjscie& tekst(const char* t);

    // Of any length: one longer than the room left goes out in pieces.
    Wyjscie& tekst(const char* t, std::size_t dlugosc) {
        if (dlugosc > kRozmiarBufora - uzyte) {
            return tekstPoKawalku(t, dlugosc);
        }
        std::memcpy(bufor.get() + uzyte, t, dlugosc);
        uzyte += dlugosc;
        return *this;
    }

    // As a standard stream writes a double by default: %g with 6 significant
    // digits ("-1", "0.5", "-1.38778e-16", "nan", "inf").
    Wyjscie& ogolnie(double v) {
        zapewnijMiejsce(kMiejsceNaZapisOgolny);
        uzyte = static_cast<std::size_t>(zapiszOgolnie(bufor.get() + uzyte, v) - bufor.get());
        return *this;
    }

    // The same in the explorer's own tables, where any NaN is "nan".
    Wyjscie& ogolnieWTabeli(double v) { return v != v ? tekst("nan") : ogolnie(v); }

    // With 17 significant digits in the same notation: reads back to the
    // very same double; any NaN as "nan". Every such number goes through it.
    Wyjscie& dokladnie(double v);

    Wyjscie& calkowita(long long v);

    // The room for a text of at most `ile` bytes, ile <= kRozmiarBufora, to
    // be written straight into the buffer and then ended by zajete with the
    // text's end: a line of numbers checks for room once, not at each number.
    char* miejsce(std::size_t ile) {
        zapewnijMiejsce(ile);
        return bufor.get() + uzyte;
    }
    void zajete(const char* koniec) { uzyte = static_cast<std::size_t>(koniec - bufor.get()); }

    // What dokladnie writes, at p, which has kMiejsceNaZapisDokladny bytes
    // of room; returns the text's end.
    static char* dokladnieW(char* p, double v) {
        // One spelling, whatever the sign bit of the NaN.
        if (v != v) {
            // The terminating zero goes too, within the room, and is no part of the text.
            std::memcpy(p, "nan", 4);
            return p + 3;
        }
        return zapiszDokladnie(p, v);
    }

    // A newline; the buffer goes out when it is nearly full.
    Wyjscie& koniecLinii() {
        zapewnijMiejsce(1);
        bufor[uzyte++] = '\n';
        return *this;
    }

    // Everything buffered goes to the file, which is flushed. False once
    // anything has failed.
    bool oproznij();

    // Empty while every byte has got out; else why the first failure happened.
    const std::string& blad() const { return bladWyjscia; }

private:
    // Room for the longest number text, "-1.2345678901234567e-308".
    static constexpr std::size_t kZapas = 64;

    Wyjscie& tekstPoKawalku(const char* t, std::size_t dlugosc);
    // At least `ile` bytes free, ile <= kRozmiarBufora.
    void zapewnijMiejsce(std::size_t ile) {
        if (kRozmiarBufora - uzyte < ile) {
            wypisz();
        }
    }
    void wypisz();

    std::FILE* plik;
    std::string opisBledu;
    std::string bladWyjscia;
    std::size_t uzyte = 0;
    // On the heap: a small stack (a WebAssembly build's) holds no such buffer.
    std::unique_ptr<char[]> bufor;
};

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_WYJSCIE_H
