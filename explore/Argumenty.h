// The words of one command as the tokenizer parts them, and their typed
// reading: an option is reached by a handle of its command's own type, so
// that a handle of another command or a misspelt name cannot compile.
#ifndef TAYLOR_EXPLORE_ARGUMENTY_H
#define TAYLOR_EXPLORE_ARGUMENTY_H

#include <cstddef>
#include <string>
#include <vector>

#include "evaluator/Metody.h"
#include "evaluator/Sumy.h"
#include "explore/Dziesietne.h"
#include "explore/Tabela.h"

namespace taylor::explore {

// A wrong argument: the message, without the program's name.
struct BladArgumentu {
    std::string tresc;
};

// `argument`: "text" followed by why it is refused.
[[noreturn]] void odrzuc(const std::string& argument, const std::string& wartosc,
                         const std::string& dlaczego);

// A finite decimal number with its exact value as written.
struct Liczba {
    double wartosc;
    Dziesietna dokladnie;
};

// The arguments of one command as given: the values of each option in the
// order of the command's rows, and the positional argument.
class Argumenty {
public:
    explicit Argumenty(const Polecenie& p) : polecenie(p), wartosci(p.opcje.size()) {}

    const Polecenie& polecenie;
    std::vector<std::vector<std::string>> wartosci;
    std::string pozycyjny;
    bool maPozycyjny = false;
};

// Parts argv[2] to argv[argc - 1] by the command's rows. Sets `pomoc` where
// a word "-h" or "--help" (not an option's value, not after "--") asks for
// the help. Throws BladArgumentu.
Argumenty rozbierz(const Polecenie& p, int argc, const char* const* argv, bool& pomoc);

// The call as a table's first line: "# taylor-explore needed --tolerance
// 1e-15 --from -1 ...", the positional argument, then every option in the
// order of the rows, at the values given (each value of one given more than
// once) or the defaults, each escaped to plain text (Widoczny.h).
std::string wywolanie(const Argumenty& a);

// The readers of a value by its row: the syntax, then the range.
void czytaj(const Wiersz& w, const std::string& tekst, int& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, double& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, Liczba& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, Forma& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, Metoda& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, Typ& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, std::vector<Metoda>& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, std::vector<int>& wynik);
void czytaj(const Wiersz& w, const std::string& tekst, std::string& wynik);

// An option of command P whose values read as T; kPozycyjny for its
// positional argument.
inline constexpr std::size_t kPozycyjny = static_cast<std::size_t>(-1);
template <class P, class T>
struct Uchwyt {
    std::size_t indeks;
};

// The typed view of one command's arguments.
template <class P>
class Dla {
public:
    explicit Dla(const Argumenty& a) : argumenty(a) {}

    // The value given, or the default.
    template <class T>
    T operator[](Uchwyt<P, T> u) const {
        T wynik{};
        if (u.indeks == kPozycyjny) {
            czytaj(*argumenty.polecenie.pozycyjny, argumenty.pozycyjny, wynik);
            return wynik;
        }
        const Wiersz& w = argumenty.polecenie.opcje[u.indeks];
        const std::vector<std::string>& dane = argumenty.wartosci[u.indeks];
        czytaj(w, dane.empty() ? std::string(w.domyslna) : dane.back(), wynik);
        return wynik;
    }

    // Every value in the order given, or the defaults.
    template <class T>
    std::vector<T> wszystkie(Uchwyt<P, T> u) const {
        const Wiersz& w = argumenty.polecenie.opcje[u.indeks];
        std::vector<std::string> dane = argumenty.wartosci[u.indeks];
        if (dane.empty()) {
            dane.assign(w.domyslne.begin(), w.domyslne.end());
        }
        std::vector<T> wynik(dane.size());
        for (std::size_t k = 0; k < dane.size(); ++k) {
            czytaj(w, dane[k], wynik[k]);
        }
        return wynik;
    }

    // The text as given, for a message.
    template <class T>
    std::string tekst(Uchwyt<P, T> u) const {
        const std::vector<std::string>& dane = argumenty.wartosci[u.indeks];
        return dane.empty() ? std::string(argumenty.polecenie.opcje[u.indeks].domyslna)
                            : dane.back();
    }

private:
    const Argumenty& argumenty;
};

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ARGUMENTY_H
