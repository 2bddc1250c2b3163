// --describe: the table as JSON, for the front ends that build their forms
// from it.
#include <vector>

#include "explore/Dziesietne.h"
#include "explore/Pomoc.h"
#include "explore/Program.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

namespace {

// Turns the table of commands into one JSON text, built by joining strings and returned whole to
// the caller. opisJson walks the commands in the table's order, opcja makes the object of one
// option, and klucze writes the keys that options and a positional argument have in common. Text
// from the table goes through napis, directly or by way of napisLubNull and lista, which adds the
// quotes and the escapes; limits go through liczba. The helpers end without a comma or a newline,
// so the code that joins the pieces places the separators.
std::string napis(const std::string& t) {
    static constexpr char kCyfry[] = "0123456789abcdef";
    std::string w = "\"";
    for (const char z : t) {
        // Where char is signed, a byte of a UTF-8 letter is negative: it would pass the test for
        // control characters below and index kCyfry out of its bounds. As unsigned it is copied
        // unchanged.
        const auto c = static_cast<unsigned char>(z);
        if (c == '"' || c == '\\') {
            w += '\\';
            w += z;
        } else if (c == '\n') {
            w += "\\n";
        } else if (c < 0x20) {
            w += "\\u00";
            w += kCyfry[c >> 4];
            w += kCyfry[c & 0xF];
        } else {
            w += z;
        }
    }
    return w + "\"";
}

// The bare word null keeps a value that is absent apart from an empty one, which gives "".
std::string napisLubNull(const char* t) { return t == nullptr ? "null" : napis(t); }

std::string lista(const std::vector<const char*>& t) {
    std::string w = "[";
    for (std::size_t k = 0; k < t.size(); ++k) {
        w += (k == 0 ? "" : ", ") + napis(t[k]);
    }
    return w + "]";
}

const char* rodzaj(Rodzaj r) {
    switch (r) {
        case Rodzaj::Calkowita:
            return "integer";
        case Rodzaj::Rzeczywista:
            return "real";
        case Rodzaj::ListaCalkowitych:
            return "integer-list";
        case Rodzaj::Wybor:
            return "choice";
        case Rodzaj::ListaWyborow:
            return "choice-list";
        case Rodzaj::Plik:
            return "file";
    }
    // Reached by a kind without a case above; with no default label, compilers can warn when a new
    // kind is left out.
    return "text";
}

// The flag decides whether there is a limit, not the value, as 0 can be a limit too. For a kind
// other than real the limit loses any fraction and must fit a long long.
std::string liczba(const Wiersz& w, bool jest, double v) {
    if (!jest) {
        return "null";
    }
    return w.rodzaj == Rodzaj::Rzeczywista ? krotko(v) : slowo(static_cast<long long>(v));
}

// The keys of a row after its name (and value): its kind and range, then
// `posrodku` (an option's default, choices and repeats), then the rest.
std::string klucze(const Wiersz& w, const std::string& wciecie, const std::string& posrodku) {
    std::string t;
    t += wciecie + "\"kind\": " + napis(rodzaj(w.rodzaj)) + ",\n";
    t += wciecie + "\"min\": " + liczba(w, w.zakres.maOd, w.zakres.od) + ",\n";
    t += wciecie + "\"max\": " + liczba(w, w.zakres.maDo, w.zakres.doIlu) + ",\n";
    t += posrodku;
    t += wciecie + "\"required\": " + (w.wymagana ? "true" : "false") + ",\n";
    t += wciecie + "\"help\": " + napis(pomocWiersza(w)) + ",\n";
    t += wciecie + "\"minExclusive\": " + (w.zakres.odOtwarte ? "true" : "false") + ",\n";
    t += wciecie + "\"minOption\": " +
         (w.zakres.nazwaOd != nullptr ? std::string("\"--from\"") : std::string("null"));
    // The last key has no comma or newline after it: the caller closes the object, each at its own
    // indent.
    return t;
}

std::string opcja(const Wiersz& w) {
    const std::string wc = "          ";
    std::string t = "        {\n";
    t += wc + "\"name\": " + napis(w.nazwa) + ",\n";
    t += wc + "\"value\": " + napis(w.wartosc) + ",\n";
    std::string posrodku = wc + "\"default\": " + napisLubNull(w.domyslna) + ",\n";
    // This key is left out when there are no such defaults, while "choices" below is always
    // written, as null when empty.
    if (!w.domyslne.empty()) {
        posrodku += wc + "\"defaults\": " + lista(w.domyslne) + ",\n";
    }
    posrodku += wc + "\"choices\": " + (w.wybory.empty() ? "null" : lista(w.wybory)) + ",\n";
    posrodku += wc + "\"repeats\": " + (w.wiele ? "true" : "false") + ",\n";
    return t + klucze(w, wc, posrodku) + "\n        }";
}

}  // namespace

std::string opisJson() {
    std::string t = "{\n";
    t += std::string("  \"program\": ") + napis(kProgram) + ",\n";
    t += "  \"version\": " + napis(TAYLOR_VERSION) + ",\n";
    t += "  \"commands\": [";
    const std::vector<Polecenie>& lista_ = polecenia();
    for (std::size_t k = 0; k < lista_.size(); ++k) {
        const Polecenie& p = lista_[k];
        // The comma goes before each command but the first, since JSON allows none after the last.
        t += k == 0 ? "\n" : ",\n";
        t += "    {\n";
        t += "      \"name\": " + napis(p.nazwa) + ",\n";
        t += "      \"purpose\": " + napis(p.cel) + ",\n";
        t += std::string("      \"available\": ") + (p.dostepne ? "true" : "false") + ",\n";
        t += "      \"unavailable\": " + napisLubNull(p.niedostepne) + ",\n";
        t += "      \"steps\": " + std::string(p.kroki ? "true" : "false") + ",\n";
        if (p.pozycyjny == nullptr) {
            t += "      \"positional\": null,\n";
        } else {
            t += "      \"positional\": {\n        \"name\": " + napis(p.pozycyjny->nazwa) + ",\n";
            t += klucze(*p.pozycyjny, "        ", "") + "\n      },\n";
        }
        t += "      \"options\": [";
        for (std::size_t o = 0; o < p.opcje.size(); ++o) {
            t += (o == 0 ? "\n" : ",\n") + opcja(p.opcje[o]);
        }
        // Without options the bracket closes at once, giving "[]"; otherwise it goes on a line of
        // its own.
        t += p.opcje.empty() ? "],\n" : "\n      ],\n";
        t += "      \"columns\": " + (p.kolumny.empty() ? std::string("null") : lista(p.kolumny)) +
             ",\n";
        t += "      \"columnPerValue\": " + napisLubNull(p.kolumnaNaWartosc) + "\n";
        t += "    }";
    }
    return t + "\n  ]\n}\n";
}

}  // namespace taylor::explore
