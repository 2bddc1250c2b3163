// The checks on ranges and their words, for the help and the messages alike.
#include "explore/Zakresy.h"

#include "explore/Dziesietne.h"

namespace taylor::explore {

namespace {

// An end as the help writes it: a whole number for the whole kinds.
std::string koniec(const Wiersz& w, double v) {
    // The whole kinds keep their ends as doubles too, so the cast makes 1000.0 read "1000".
    return w.rodzaj == Rodzaj::Rzeczywista ? krotko(v) : slowo(static_cast<long long>(v));
}

}  // namespace

bool wZakresie(const Zakres& z, double v) {
    // With the lower end 0, an open range refuses 0 and a closed one takes it. A NaN is refused
    // only by the open end, as each comparison with it is false.
    if (z.maOd && (z.odOtwarte ? !(v > z.od) : v < z.od)) {
        return false;
    }
    return !(z.maDo && v > z.doIlu);
}

std::string slowo(long long v) { return std::to_string(v); }

// Gives "0 to 1000", "above 0", "1 or above" or "1000 or below" by the ends that are set, and an
// empty text when there are none.
std::string slowaZakresu(const Wiersz& w, bool wPomocy) {
    const Zakres& z = w.zakres;
    // Only the help names the other option; a message shows the number in z.od.
    const bool nazwana = wPomocy && z.nazwaOd != nullptr;
    const std::string od = nazwana ? z.nazwaOd : z.maOd ? koniec(w, z.od) : "";
    std::string t;
    if (z.maDo && (z.maOd || nazwana)) {
        t = od + " to " + koniec(w, z.doIlu);
    } else if (z.maOd || nazwana) {
        t = z.odOtwarte && !nazwana ? "above " + od : od + " or above";
    } else if (z.maDo) {
        t = koniec(w, z.doIlu) + " or below";
    }
    // The words around the range go into messages only, and never around an empty range.
    return wPomocy || t.empty() ? t : z.przed + t + z.po;
}

std::string pomocWiersza(const Wiersz& w) {
    std::string t = w.opis;
    // Only the first "{}" is filled in.
    const std::size_t miejsce = t.find("{}");
    if (miejsce != std::string::npos) {
        t.replace(miejsce, 2, slowaZakresu(w, true));
    }
    if (w.rodzaj == Rodzaj::ListaWyborow) {
        std::string wszystkie;
        t += ":";
        for (std::size_t k = 0; k < w.wybory.size(); ++k) {
            t += k == 0 ? " " : (k + 1 == w.wybory.size() ? " and " : ", ");
            t += w.wybory[k];
            // Joined by bare commas, as a list is given on the command line, to be compared with
            // the default. Words a, b and c are shown as "a, b and c" but compared as "a,b,c"; the
            // same words in another order are not "all" and are printed as they stand.
            wszystkie += (k == 0 ? "" : ",") + std::string(w.wybory[k]);
        }
        if (w.domyslna != nullptr) {
            t += wszystkie == w.domyslna ? std::string(" (default all, in this order)")
                                         : std::string(" (default ") + w.domyslna + ")";
        }
    } else if (w.rodzaj == Rodzaj::Wybor) {
        t += ":";
        for (std::size_t k = 0; k < w.wybory.size(); ++k) {
            t += k == 0 ? " " : (k + 1 == w.wybory.size() ? " or " : ", ");
            t += w.wybory[k];
            // Compared as strings, since two equal literals may have different addresses.
            if (w.domyslna != nullptr && std::string(w.domyslna) == w.wybory[k]) {
                t += " (the default)";
            }
        }
    } else if (w.domyslna != nullptr) {
        t += std::string(" (default ") + w.domyslna + ")";
    } else if (!w.domyslne.empty()) {
        t += " (default ";
        // Three defaults 10, 100 and 1000 read "(default 10, 100 and 1000)".
        for (std::size_t k = 0; k < w.domyslne.size(); ++k) {
            t += k == 0 ? "" : (k + 1 == w.domyslne.size() ? " and " : ", ");
            t += w.domyslne[k];
        }
        t += ")";
    }
    return t;
}

}  // namespace taylor::explore
