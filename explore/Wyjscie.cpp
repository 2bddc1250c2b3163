#include "explore/Wyjscie.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

namespace taylor::explore {

namespace {

// The precision of a standard stream's default floating-point output.
constexpr int kCyfryDomyslne = 6;
// Enough significant digits to tell every double from its neighbours.
constexpr int kCyfryDokladne = 17;

}  // namespace

Wyjscie::Wyjscie(std::FILE* plikWyjscia, std::string opis)
    : plik(plikWyjscia), opisBledu(std::move(opis)) {}

Wyjscie::~Wyjscie() { oproznij(); }

Wyjscie& Wyjscie::tekst(const char* t) { return tekst(t, std::strlen(t)); }

Wyjscie& Wyjscie::tekst(const char* t, std::size_t dlugosc) {
    while (dlugosc > 0) {
        zapewnijMiejsce(1);
        const std::size_t kawalek = std::min(dlugosc, kRozmiar - uzyte);
        std::memcpy(bufor + uzyte, t, kawalek);
        uzyte += kawalek;
        t += kawalek;
        dlugosc -= kawalek;
    }
    return *this;
}

Wyjscie& Wyjscie::ogolnie(double v) { return zmiennoprzecinkowa(v, kCyfryDomyslne); }

Wyjscie& Wyjscie::dokladnie(double v) { return zmiennoprzecinkowa(v, kCyfryDokladne); }

Wyjscie& Wyjscie::zmiennoprzecinkowa(double v, int cyfry) {
    zapewnijMiejsce(kZapas);
    // The text of printf's %.*g, which is what a default stream writes with
    // a precision of 6.
    const std::to_chars_result r =
        std::to_chars(bufor + uzyte, bufor + kRozmiar, v, std::chars_format::general, cyfry);
    uzyte = static_cast<std::size_t>(r.ptr - bufor);
    return *this;
}

Wyjscie& Wyjscie::calkowita(long long v) {
    zapewnijMiejsce(kZapas);
    const std::to_chars_result r = std::to_chars(bufor + uzyte, bufor + kRozmiar, v);
    uzyte = static_cast<std::size_t>(r.ptr - bufor);
    return *this;
}

Wyjscie& Wyjscie::koniecLinii() {
    zapewnijMiejsce(1);
    bufor[uzyte++] = '\n';
    return *this;
}

bool Wyjscie::oproznij() {
    wypisz();
    if (bladWyjscia.empty()) {
        errno = 0;
        if (std::fflush(plik) != 0) {
            bladWyjscia = opisBledu + std::generic_category().message(errno);
        }
    }
    return bladWyjscia.empty();
}

void Wyjscie::zapewnijMiejsce(std::size_t ile) {
    if (kRozmiar - uzyte < ile) {
        wypisz();
    }
}

void Wyjscie::wypisz() {
    // Once the file has failed, the rest is dropped.
    if (uzyte > 0 && bladWyjscia.empty()) {
        errno = 0;
        if (std::fwrite(bufor, 1, uzyte, plik) != uzyte) {
            const int kod = errno;
            bladWyjscia = opisBledu + (kod != 0 ? std::generic_category().message(kod)
                                                : std::string("unknown error"));
        }
    }
    uzyte = 0;
}

}  // namespace taylor::explore
