// taylor-explore's command line as a whole: the arguments read by the table
// into a command ready to run, a text or a usage error. The program, its
// tests and other front ends all read arguments through it.
#ifndef TAYLOR_EXPLORE_WIERSZPOLECEN_H
#define TAYLOR_EXPLORE_WIERSZPOLECEN_H

#include <functional>
#include <string>

#include "explore/Budzet.h"
#include "explore/Program.h"
#include "explore/Zakresy.h"

namespace taylor::explore {

// What a command line asks for, once every argument has been checked.
struct Odczyt {
    enum class Rodzaj {
        Uruchom,  // a command, ready to run
        Tekst,    // a help, the version or --describe, for standard output
        Blad,     // a usage error
    };
    Rodzaj rodzaj = Rodzaj::Blad;
    // Tekst: the text itself (a help, the version, --describe). Blad: the one line of the message,
    // without "taylor-explore: " (any control character in it is escaped).
    std::string tekst;
    // Tekst: what it is, for a message when it cannot be written ("the help").
    std::string coTo;
    // Uruchom: the lines the command will write, all its files together.
    long long linie = 0;
    // Uruchom: the most bytes those lines can take.
    long long bajty = 0;
    // Uruchom: runs the command and gives its exit status.
    std::function<int()> uruchom;
};

// Reads argv[1] to argv[argc - 1]; argv[0] is not looked at. Writes nothing.
Odczyt przeczytaj(int argc, const char* const* argv);

// The whole program after its standard streams are set up: reads the
// arguments, then runs the command, writes the text, or reports the error on
// standard error. The exit status: 0, 1 when an output failed, 2 for a usage
// error.
int wykonaj(int argc, const char* const* argv);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_WIERSZPOLECEN_H
