// The tokenizer of a command's words and the readers of their values, in the
// explorer's one strict number syntax.
#include <string>

#include "explore/Argumenty.h"
#include "explore/Widoczny.h"
#include "explore/Zakresy.h"
#include "explore/Znaki.h"

namespace taylor::explore {

namespace {

std::string cytat(const std::string& t) { return "\"" + widoczny(t) + "\""; }

// nullptr for a name that is none of the command's options ("--help" is not
// in the table).
const Wiersz* opcjaPolecenia(const Polecenie& p, const std::string& nazwa, std::size_t& indeks) {
    for (indeks = 0; indeks < p.opcje.size(); ++indeks) {
        if (nazwa == p.opcje[indeks].nazwa) {
            return &p.opcje[indeks];
        }
    }
    return nullptr;
}

// Whether `slowo` is one of the command's options (so not an option's value).
bool jestOpcja(const Polecenie& p, const std::string& slowo) {
    if (slowo == "-h" || slowo == "--help" || slowo == "--") {
        return true;
    }
    std::size_t indeks = 0;
    return slowo.rfind("--", 0) == 0 &&
           opcjaPolecenia(p, slowo.substr(0, slowo.find('=')), indeks) != nullptr;
}

// A whole number (an optional single sign, then decimal digits) within the
// row's range.
long long calkowita(const Wiersz& w, const std::string& tekst) {
    const bool znak = !tekst.empty() && (tekst[0] == '+' || tekst[0] == '-');
    const std::size_t cyfry = znak ? 1 : 0;
    if (tekst.size() == cyfry ||
        tekst.find_first_not_of("0123456789", cyfry) != std::string::npos) {
        odrzuc(w.nazwa, tekst, "is not a whole number");
    }
    // from_chars takes a minus but no plus.
    const char* poczatek = tekst.data() + (tekst[0] == '+' ? 1 : 0);
    long long wartosc = 0;
    const std::from_chars_result r =
        znaki::zeZnakow(poczatek, tekst.data() + tekst.size(), wartosc);
    if (r.ec != std::errc() || !wZakresie(w.zakres, static_cast<double>(wartosc))) {
        odrzuc(w.nazwa, tekst, "is outside " + slowaZakresu(w, false));
    }
    return wartosc;
}

}  // namespace

void odrzuc(const std::string& argument, const std::string& wartosc, const std::string& dlaczego) {
    throw BladArgumentu{argument + ": " + cytat(wartosc) + " " + dlaczego};
}

Argumenty rozbierz(const Polecenie& p, int argc, const char* const* argv, bool& pomoc) {
    Argumenty a(p);
    pomoc = false;
    bool poOpcjach = false;  // after "--" every word is a value
    for (int i = 2; i < argc; ++i) {
        const std::string slowo = argv[i];
        if (!poOpcjach && (slowo == "-h" || slowo == "--help")) {
            pomoc = true;
            return a;
        }
        if (!poOpcjach && slowo == "--") {
            poOpcjach = true;
            continue;
        }
        if (!poOpcjach && slowo.rfind("--", 0) == 0) {
            const std::size_t rowna = slowo.find('=');
            const std::string nazwa = slowo.substr(0, rowna);
            if (nazwa == "--help") {
                throw BladArgumentu{"--help takes no value"};
            }
            std::size_t indeks = 0;
            const Wiersz* o = opcjaPolecenia(p, nazwa, indeks);
            if (o == nullptr) {
                throw BladArgumentu{"unknown option " + cytat(nazwa)};
            }
            std::string w;
            if (rowna != std::string::npos) {
                w = slowo.substr(rowna + 1);
            } else if (i + 1 < argc && !jestOpcja(p, argv[i + 1])) {
                w = argv[++i];
            } else {
                throw BladArgumentu{nazwa + " is missing its value " + o->wartosc};
            }
            std::vector<std::string>& dane = a.wartosci[indeks];
            if (!dane.empty() && !o->wiele) {
                throw BladArgumentu{nazwa + " is given more than once"};
            }
            dane.push_back(std::move(w));
            continue;
        }
        // Any other word is a value: "-0.5" is a number, never an option.
        if (p.pozycyjny == nullptr || a.maPozycyjny) {
            throw BladArgumentu{"unexpected argument " + cytat(slowo)};
        }
        a.pozycyjny = slowo;
        a.maPozycyjny = true;
    }
    if (p.pozycyjny != nullptr && !a.maPozycyjny) {
        throw BladArgumentu{std::string(p.pozycyjny->nazwa) + " is missing"};
    }
    for (std::size_t k = 0; k < p.opcje.size(); ++k) {
        if (p.opcje[k].wymagana && a.wartosci[k].empty()) {
            throw BladArgumentu{std::string(p.opcje[k].nazwa) + " is required"};
        }
    }
    return a;
}

void czytaj(const Wiersz& w, const std::string& tekst, int& wynik) {
    wynik = static_cast<int>(calkowita(w, tekst));
}

// Refuses a text outside the syntax (inf and nan too) and a number outside
// the range of double, subnormals being inside it; "-0" is -0.0.
void czytaj(const Wiersz& w, const std::string& tekst, Liczba& wynik) {
    const std::optional<Dziesietna> d = czytajDziesietna(tekst);
    if (!d) {
        odrzuc(w.nazwa, tekst, "is not a finite decimal number");
    }
    // The sign is read here: what follows it begins with a digit or a point,
    // which from_chars reads in the same syntax.
    const bool znak = tekst[0] == '+' || tekst[0] == '-';
    const char* koniec = tekst.data() + tekst.size();
    double wartosc = 0.0;
    const std::from_chars_result r =
        znaki::zeZnakow(tekst.data() + (znak ? 1 : 0), koniec, wartosc);
    if (r.ec == std::errc::result_out_of_range) {
        odrzuc(w.nazwa, tekst, "is outside the range of double");
    }
    if (r.ec != std::errc() || r.ptr != koniec) {
        odrzuc(w.nazwa, tekst, "is not a finite decimal number");
    }
    wynik = {tekst[0] == '-' ? -wartosc : wartosc, *d};
    if (!wZakresie(w.zakres, wynik.wartosc)) {
        odrzuc(w.nazwa, tekst,
               w.zakres.odOtwarte && !w.zakres.maDo ? "is not " + slowaZakresu(w, false)
                                                    : "is outside " + slowaZakresu(w, false));
    }
}

void czytaj(const Wiersz& w, const std::string& tekst, double& wynik) {
    Liczba l{};
    czytaj(w, tekst, l);
    wynik = l.wartosc;
}

void czytaj(const Wiersz& w, const std::string& tekst, Forma& wynik) {
    if (tekst == w.wybory[0]) {
        wynik = Forma::Programu;
        return;
    }
    if (tekst != w.wybory[1]) {
        odrzuc(w.nazwa, tekst,
               std::string("is not a form; the forms are ") + w.wybory[0] + " and " + w.wybory[1]);
    }
    wynik = Forma::Podrecznikowa;
}

namespace {

// "a, b or c": the row's words, for a message.
std::string wyliczenie(const Wiersz& w) {
    std::string t;
    for (std::size_t k = 0; k < w.wybory.size(); ++k) {
        t += k == 0 ? "" : (k + 1 == w.wybory.size() ? " and " : ", ");
        t += w.wybory[k];
    }
    return t;
}

}  // namespace

void czytaj(const Wiersz& w, const std::string& tekst, Metoda& wynik) {
    for (const Metoda m : kMetody) {
        if (tekst == nazwa(m)) {
            wynik = m;
            return;
        }
    }
    odrzuc(w.nazwa, tekst, "is not a method; the methods are " + wyliczenie(w));
}

void czytaj(const Wiersz& w, const std::string& tekst, Typ& wynik) {
    for (const Typ t : {Typ::Double, Typ::Float}) {
        if (tekst == nazwa(t)) {
            wynik = t;
            return;
        }
    }
    odrzuc(w.nazwa, tekst, "is not a type; the types are " + wyliczenie(w));
}

// Methods parted by commas, "forward,reduced"; an empty one is refused.
void czytaj(const Wiersz& w, const std::string& tekst, std::vector<Metoda>& wynik) {
    wynik.clear();
    std::string::size_type poczatek = 0;
    for (;;) {
        const std::string::size_type przecinek = tekst.find(',', poczatek);
        Metoda m{};
        czytaj(w, tekst.substr(poczatek, przecinek - poczatek), m);
        wynik.push_back(m);
        if (przecinek == std::string::npos) {
            return;
        }
        poczatek = przecinek + 1;
    }
}

// Step counts parted by commas, "1,2,4,8"; an empty one is refused.
void czytaj(const Wiersz& w, const std::string& tekst, std::vector<int>& wynik) {
    wynik.clear();
    std::string::size_type poczatek = 0;
    for (;;) {
        const std::string::size_type przecinek = tekst.find(',', poczatek);
        wynik.push_back(
            static_cast<int>(calkowita(w, tekst.substr(poczatek, przecinek - poczatek))));
        if (przecinek == std::string::npos) {
            return;
        }
        poczatek = przecinek + 1;
    }
}

// An empty name is refused, any other is tried as given.
void czytaj(const Wiersz& w, const std::string& tekst, std::string& wynik) {
    if (tekst.empty()) {
        odrzuc(w.nazwa, tekst, "is not a file name");
    }
    wynik = tekst;
}

}  // namespace taylor::explore
