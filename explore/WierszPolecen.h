// taylor-explore's command line: its commands and options, the help texts,
// the rules for every argument, and the bound on a call's output. The
// program, its tests and other front ends all read arguments through it.
#ifndef TAYLOR_EXPLORE_WIERSZPOLECEN_H
#define TAYLOR_EXPLORE_WIERSZPOLECEN_H

#include <functional>
#include <string>

namespace taylor::explore {

// The status of a usage error (a bad argument or a call too large).
constexpr int kBladUzycia = 2;
// The largest step count of sweep, value and convergence.
constexpr long long kNajwiecejKrokow = 1000000;
// The most points a sweep may have.
constexpr long long kNajwiecejPunktow = 10000000;
// The most lines one call may write, all its files together.
constexpr long long kNajwiecejLinii = 1000000000;

// What a command line asks for, once every argument has been checked.
struct Odczyt {
    enum class Rodzaj {
        Uruchom,  // a command, ready to run
        Tekst,    // the help or the version, for standard output
        Blad,     // a usage error
    };
    Rodzaj rodzaj = Rodzaj::Blad;
    // Tekst: the text itself. Blad: the one line of the message, without
    // "taylor-explore: " (any control character in it is escaped).
    std::string tekst;
    // Tekst: what it is, for a message when it cannot be written ("the help").
    std::string coTo;
    // Uruchom: the lines the command will write, all its files together.
    long long linie = 0;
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
