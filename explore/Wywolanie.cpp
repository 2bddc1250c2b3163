// A table's first line: the call that wrote it, from the command's rows and
// the arguments as given.
#include <cstddef>
#include <string>
#include <vector>

#include "explore/Argumenty.h"
#include "explore/Program.h"
#include "explore/Widoczny.h"

namespace taylor::explore {

std::string wywolanie(const Argumenty& a) {
    const Polecenie& p = a.polecenie;
    std::string t = std::string("# ") + kProgram + " " + p.nazwa;
    if (p.pozycyjny != nullptr) {
        t += " " + widoczny(a.pozycyjny);
    }
    for (std::size_t k = 0; k < p.opcje.size(); ++k) {
        const Wiersz& w = p.opcje[k];
        std::vector<std::string> dane = a.wartosci[k];
        if (dane.empty() && w.wiele) {
            dane.assign(w.domyslne.begin(), w.domyslne.end());
        } else if (dane.empty() && w.domyslna != nullptr) {
            dane.emplace_back(w.domyslna);
        }
        for (const std::string& d : dane) {
            t += std::string(" ") + w.nazwa + " " + widoczny(d);
        }
    }
    return t;
}

}  // namespace taylor::explore
