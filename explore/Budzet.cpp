// The bound on a call's output, checked before anything is written.
#include "explore/Budzet.h"

#include <string>

#include "explore/Argumenty.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

void sprawdzBudzet(const char* polecenie, long long linie) {
    if (linie > kNajwiecejLinii) {
        throw BladArgumentu{std::string(polecenie) + " would write " + std::to_string(linie) +
                            " lines, more than the bound of " + slowo(kNajwiecejLinii)};
    }
}

void sprawdzPrace(const char* polecenie, long long praca) {
    if (praca > kNajwiecejPracy) {
        throw BladArgumentu{std::string(polecenie) + " would run " + std::to_string(praca) +
                            " steps of its sums, more than the bound of " + slowo(kNajwiecejPracy)};
    }
}

}  // namespace taylor::explore
