/*
 * Gathers text and numbers in one buffer and passes it to a C stream when the next piece does not
 * fit or a flush is asked for. Writers append at uzyte, and wypisz sends those bytes out and sets
 * it back to 0, even after a failure. So callers may write on without checks and ask for the error
 * once, after oproznij.
 */
#include "explore/Wyjscie.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "explore/Znaki.h"

namespace taylor::explore {

Wyjscie::Wyjscie(std::FILE* plikWyjscia, std::string opis)
    : plik(plikWyjscia), opisBledu(std::move(opis)), bufor(new char[kRozmiarBufora]) {}

// A failure in this last flush can no longer be read, so callers that report errors call oproznij
// themselves first.
Wyjscie::~Wyjscie() { oproznij(); }

Wyjscie& Wyjscie::tekst(const char* t) { return tekst(t, std::strlen(t)); }

Wyjscie& Wyjscie::tekstPoKawalku(const char* t, std::size_t dlugosc) {
    while (dlugosc > 0) {
        zapewnijMiejsce(1);
        // With 65000 bytes used and 1000 to write, 536 fill the buffer and the other 464 start the
        // next one.
        const std::size_t kawalek = std::min(dlugosc, kRozmiarBufora - uzyte);
        std::memcpy(bufor.get() + uzyte, t, kawalek);
        uzyte += kawalek;
        t += kawalek;
        dlugosc -= kawalek;
    }
    return *this;
}

Wyjscie& Wyjscie::dokladnie(double v) {
    zajete(dokladnieW(miejsce(kMiejsceNaZapisDokladny), v));
    return *this;
}

Wyjscie& Wyjscie::calkowita(long long v) {
    zapewnijMiejsce(kZapas);
    char* poczatek = bufor.get();
    // The longest value takes 20 characters, well within kZapas, so the conversion cannot run out
    // of room.
    const std::to_chars_result r = znaki::doZnakow(poczatek + uzyte, poczatek + kRozmiarBufora, v);
    uzyte = static_cast<std::size_t>(r.ptr - poczatek);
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
        // Cleared first, so that a failure which sets no errno is told as "unknown error", not
        // with an older reason.
        errno = 0;
        if (std::fwrite(bufor.get(), 1, uzyte, plik) != uzyte) {
            const int kod = errno;
            bladWyjscia = opisBledu + (kod != 0 ? std::generic_category().message(kod)
                                                : std::string("unknown error"));
        }
    }
    uzyte = 0;
}

}  // namespace taylor::explore
