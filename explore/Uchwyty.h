// The handles of each command's options, in the order of its rows in the
// table (Tabela.cpp); a test holds each handle against its row's name.
#ifndef TAYLOR_EXPLORE_UCHWYTY_H
#define TAYLOR_EXPLORE_UCHWYTY_H

#include <string>
#include <vector>

#include "explore/Argumenty.h"

namespace taylor::explore::opcje {

// The number in braces counts the command's option rows from 0. A row put in ahead of others moves
// all the handles after it: with a new row at place 1 here, od becomes 2 and plik 5. The first
// template argument makes each command's handles types of their own, even where number and value
// type agree.
struct Sweep {
    static constexpr Uchwyt<Sweep, int> kroki{0};
    static constexpr Uchwyt<Sweep, Liczba> od{1};
    static constexpr Uchwyt<Sweep, Liczba> doPunktu{2};
    static constexpr Uchwyt<Sweep, Liczba> co{3};
    static constexpr Uchwyt<Sweep, std::string> plik{4};
};

// The positional argument has no number among the options: the table keeps it in its own pointer,
// apart from opcje. So kroki is 0 although x stands before it.
struct Value {
    static constexpr Uchwyt<Value, double> x{kPozycyjny};
    static constexpr Uchwyt<Value, int> kroki{0};
    static constexpr Uchwyt<Value, Forma> forma{1};
    static constexpr Uchwyt<Value, Metoda> metoda{2};
    static constexpr Uchwyt<Value, Typ> typ{3};
    static constexpr Uchwyt<Value, Liczba> srodek{4};
};

// The handle at belongs to an ordinary option here and takes place 0, so the options shared with
// Value sit one place further on: forma is 2, not 1. Numbers cannot be carried over from one
// command to another.
struct Convergence {
    static constexpr Uchwyt<Convergence, double> at{0};
    static constexpr Uchwyt<Convergence, int> maksKrokow{1};
    static constexpr Uchwyt<Convergence, Forma> forma{2};
    static constexpr Uchwyt<Convergence, Metoda> metoda{3};
    static constexpr Uchwyt<Convergence, Typ> typ{4};
    static constexpr Uchwyt<Convergence, Liczba> srodek{5};
};

// The places agree with those of Convergence, but the two lists stand apart: a row moved in one
// command leaves the other's handles as they are.
struct Anatomy {
    static constexpr Uchwyt<Anatomy, double> at{0};
    static constexpr Uchwyt<Anatomy, int> maksKrokow{1};
    static constexpr Uchwyt<Anatomy, Forma> forma{2};
    static constexpr Uchwyt<Anatomy, Metoda> metoda{3};
    static constexpr Uchwyt<Anatomy, Typ> typ{4};
    static constexpr Uchwyt<Anatomy, Liczba> srodek{5};
};

struct Terms {
    static constexpr Uchwyt<Terms, double> x{kPozycyjny};
    static constexpr Uchwyt<Terms, int> kroki{0};
    static constexpr Uchwyt<Terms, Forma> forma{1};
    static constexpr Uchwyt<Terms, Metoda> metoda{2};
    static constexpr Uchwyt<Terms, Typ> typ{3};
    static constexpr Uchwyt<Terms, Liczba> srodek{4};
};

// The step limit comes after the grid options, at 4, where Convergence and Anatomy have it at 1.
struct Needed {
    static constexpr Uchwyt<Needed, double> tolerancja{0};
    static constexpr Uchwyt<Needed, Liczba> od{1};
    static constexpr Uchwyt<Needed, Liczba> doPunktu{2};
    static constexpr Uchwyt<Needed, Liczba> co{3};
    static constexpr Uchwyt<Needed, int> maksKrokow{4};
    static constexpr Uchwyt<Needed, Forma> forma{5};
    static constexpr Uchwyt<Needed, Metoda> metoda{6};
    static constexpr Uchwyt<Needed, Typ> typ{7};
    static constexpr Uchwyt<Needed, Liczba> srodek{8};
};

struct Curves {
    // Several step counts are read through one handle, which still takes a single place, so od
    // follows at 1.
    static constexpr Uchwyt<Curves, std::vector<int>> kroki{0};
    static constexpr Uchwyt<Curves, Liczba> od{1};
    static constexpr Uchwyt<Curves, Liczba> doPunktu{2};
    static constexpr Uchwyt<Curves, Liczba> co{3};
    static constexpr Uchwyt<Curves, Forma> forma{4};
    static constexpr Uchwyt<Curves, Metoda> metoda{5};
    static constexpr Uchwyt<Curves, Typ> typ{6};
    static constexpr Uchwyt<Curves, Liczba> srodek{7};
};

struct Compare {
    static constexpr Uchwyt<Compare, int> kroki{0};
    static constexpr Uchwyt<Compare, Liczba> od{1};
    static constexpr Uchwyt<Compare, Liczba> doPunktu{2};
    static constexpr Uchwyt<Compare, Liczba> co{3};
    static constexpr Uchwyt<Compare, Forma> forma{4};
    static constexpr Uchwyt<Compare, Typ> typ{5};
    static constexpr Uchwyt<Compare, Liczba> srodek{6};
    // The list of methods closes the rows instead of standing between forma and typ, as metoda
    // does elsewhere. That is why typ is 5 here, and 6 in Curves.
    static constexpr Uchwyt<Compare, std::vector<Metoda>> metody{7};
};

// The positional argument is read as an int, unlike the double of Value and Terms.
struct FloatSum {
    static constexpr Uchwyt<FloatSum, int> x{kPozycyjny};
};

}  // namespace taylor::explore::opcje

#endif  // TAYLOR_EXPLORE_UCHWYTY_H
