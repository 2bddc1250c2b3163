// taylor-explore's one table: each command with its purpose, positional
// argument and options, each option with its value, reader, range, default,
// help and whether it repeats. The help, the messages, the parse, the
// completion, the manual and --describe are all made from it.
#ifndef TAYLOR_EXPLORE_TABELA_H
#define TAYLOR_EXPLORE_TABELA_H

#include <cstddef>
#include <string>
#include <vector>

namespace taylor::explore {

// How an option's value is read.
enum class Rodzaj {
    Calkowita,         // a whole number, within its range
    Rzeczywista,       // a finite decimal number, within its range
    ListaCalkowitych,  // whole numbers parted by commas, each within the range
    Wybor,             // one of the row's words
    ListaWyborow,      // the row's words parted by commas, each as often as wanted
    Plik,              // a file name, not empty
};

// The values an option takes: both ends inclusive, the lower one open where
// `odOtwarte` ("above 0"). Words made of it: przed + "0 to 1000" + po.
struct Zakres {
    bool maOd = false;
    double od = 0.0;
    bool odOtwarte = false;
    bool maDo = false;
    double doIlu = 0.0;
    const char* przed = "";         // before the range in a message: "the step counts "
    const char* po = "";            // after it: " of the exact commands"
    const char* nazwaOd = nullptr;  // the help's lower end where it is another option's value: "A"
};

// One option (or a positional argument) of one command.
struct Wiersz {
    const char* nazwa;    // "--steps", or "X" for a positional argument
    const char* wartosc;  // what the help calls its value: "N"
    Rodzaj rodzaj;
    Zakres zakres;
    const char* domyslna;               // nullptr: no single default
    std::vector<const char*> domyslne;  // a repeated option's default values
    const char* opis;                   // the help's words; "{}" stands for the range
    std::vector<const char*> wybory;    // Wybor: the words, the default among them
    bool wiele;                         // may be given more than once
    bool wymagana;                      // must be given
};

class Argumenty;
struct Zadanie;

// One command.
struct Polecenie {
    const char* nazwa;
    const char* cel;          // one line of purpose, for both helps
    const Wiersz* pozycyjny;  // or nullptr
    std::vector<Wiersz> opcje;
    const char* opis;                  // what it writes, paragraphs ending in "\n"
    const char* przyklady;             // lines ending in "\n"
    std::vector<const char*> kolumny;  // its table's columns; empty for text
    const char* kolumnaNaWartosc;      // an option each of whose values adds a column, or nullptr
    bool dostepne;                     // built in this build
    const char* niedostepne;           // why not, or nullptr
    bool kroki;                        // takes a step count
    Zadanie (*przygotuj)(const Argumenty&);
};

// Every command, in the order the help lists them.
const std::vector<Polecenie>& polecenia();

// nullptr for a name that is no command.
const Polecenie* znajdz(const std::string& nazwa);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_TABELA_H
