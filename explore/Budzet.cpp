// The bound on a call's cost, checked before anything is written.
#include "explore/Budzet.h"

#include <string>

#include "explore/Argumenty.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

long long bajty(const Koszt& k) {
    if (k.najdluzszaLinia > 0 && k.linie > kNajwiecejBajtow / k.najdluzszaLinia) {
        return kNajwiecejBajtow + 1;
    }
    return k.linie * k.najdluzszaLinia;
}

std::string slowoBajtow(long long b) {
    constexpr long long kGB = 1000000000;
    constexpr long long kMB = 1000000;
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
        throw BladArgumentu{std::string(polecenie) + " could write " + std::to_string(k.linie) +
                            " lines of up to " + std::to_string(k.najdluzszaLinia) +
                            " bytes, more than the " + slowoBajtow(kNajwiecejBajtow) +
                            " a call may write"};
    }
    if (k.najwiecejPracy > 0 && k.praca > k.najwiecejPracy) {
        throw BladArgumentu{std::string(polecenie) + " would take " + std::to_string(k.praca) +
                            " " + k.czego + ", more than the " + slowo(k.najwiecejPracy) +
                            " a call may take"};
    }
}

void sprawdzPrace(const char* polecenie, long long praca) {
    if (praca > kNajwiecejPracy) {
        throw BladArgumentu{std::string(polecenie) + " would take " + std::to_string(praca) +
                            " steps of its sums' loops, more than the " + slowo(kNajwiecejPracy) +
                            " a call may take"};
    }
}

}  // namespace taylor::explore
