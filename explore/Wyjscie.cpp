#include "explore/Wyjscie.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

namespace taylor::explore {

Wyjscie::Wyjscie(std::FILE* plikWyjscia, std::string opis)
    : plik(plikWyjscia), opisBledu(std::move(opis)) {}

Wyjscie::~Wyjscie() { oproznij(); }

Wyjscie& Wyjscie::tekst(const char* t) { return tekst(t, std::strlen(t)); }

Wyjscie& Wyjscie::tekstPoKawalku(const char* t, std::size_t dlugosc) {
    while (dlugosc > 0) {
        zapewnijMiejsce(1);
        const std::size_t kawalek = std::min(dlugosc, kRozmiarBufora - uzyte);
        std::memcpy(bufor + uzyte, t, kawalek);
        uzyte += kawalek;
        t += kawalek;
        dlugosc -= kawalek;
    }
    return *this;
}

Wyjscie& Wyjscie::dokladnie(double v) {
    zapewnijMiejsce(kMiejsceNaZapisDokladny);
    uzyte = static_cast<std::size_t>(zapiszDokladnie(bufor + uzyte, v) - bufor);
    return *this;
}

Wyjscie& Wyjscie::calkowita(long long v) {
    zapewnijMiejsce(kZapas);
    const std::to_chars_result r = std::to_chars(bufor + uzyte, bufor + kRozmiarBufora, v);
    uzyte = static_cast<std::size_t>(r.ptr - bufor);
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
