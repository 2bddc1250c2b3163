// The bound on a call's cost, checked before anything is written.
#include "explore/Budzet.h"

#include <string>

#include "explore/Argumenty.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

// Works by division, so that an oversized call is caught before its product could overflow.
long long bajty(const Koszt& k) {
    // A first line with its own width is already counted in `linie`, so it is taken off here and
    // not charged twice.
    const long long reszta = k.pierwszaLinia > 0 ? k.linie - 1 : k.linie;
    // The first test keeps the room left from going negative, the second guards the division. With
    // a first line of 100 bytes and others of 50, 199999998 more lines come to exactly the limit
    // and pass; one more is refused.
    if (k.pierwszaLinia > kNajwiecejBajtow ||
        (k.najdluzszaLinia > 0 &&
         reszta > (kNajwiecejBajtow - k.pierwszaLinia) / k.najdluzszaLinia)) {
        // Only a mark for "too much", not the real size, so messages must not quote it.
        return kNajwiecejBajtow + 1;
    }
    return k.pierwszaLinia + reszta * k.najdluzszaLinia;
}

std::string slowoBajtow(long long b) {
    constexpr long long kGB = 1000000000;
    constexpr long long kMB = 1000000;
    // Only whole multiples are shortened, so nothing is rounded: 1500000000 gives "1500 MB", 1500
    // gives "1500 bytes".
    if (b >= kGB && b % kGB == 0) {
        return std::to_string(b / kGB) + " GB";
    }
    if (b >= kMB && b % kMB == 0) {
        return std::to_string(b / kMB) + " MB";
    }
    return std::to_string(b) + " bytes";
}

void sprawdzBudzet(const char* polecenie, const Koszt& k) {
    const long long b = bajty(k);
    if (b > kNajwiecejBajtow) {
        // A first line wider than the others is named, or the count would not add up.
        const bool pierwsza = k.pierwszaLinia > k.najdluzszaLinia;
        const std::string linie = pierwsza ? "a first line of " + std::to_string(k.pierwszaLinia) +
                                                 " bytes and " + std::to_string(k.linie - 1) +
                                                 " more lines"
                                           : std::to_string(k.linie) + " lines";
        throw BladArgumentu{std::string(polecenie) + " could write " + linie + " of up to " +
                            std::to_string(k.najdluzszaLinia) + " bytes, more than the " +
                            slowoBajtow(kNajwiecejBajtow) + " a call may write"};
    }
    // Reached only when the bytes fit, so a call over both bounds hears of its bytes alone.
    if (k.najwiecejPracy > 0 && k.praca > k.najwiecejPracy) {
        throw BladArgumentu{std::string(polecenie) + " would take " + std::to_string(k.praca) +
                            " " + k.czego + ", more than the " + slowo(k.najwiecejPracy) +
                            " a call may take"};
    }
}

void sprawdzPrace(const char* polecenie, long long praca) {
    // Exactly the limit still passes.
    if (praca > kNajwiecejPracy) {
        throw BladArgumentu{std::string(polecenie) + " would take " + std::to_string(praca) +
                            " steps of its sums' loops, more than the " + slowo(kNajwiecejPracy) +
                            " a call may take"};
    }
}

}  // namespace taylor::explore
