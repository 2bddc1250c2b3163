// Each command's arguments read from the table into the call of its writer,
// with the lines that call will write.
#ifndef TAYLOR_EXPLORE_PRZYGOTUJ_H
#define TAYLOR_EXPLORE_PRZYGOTUJ_H

#include <functional>

#include "explore/Argumenty.h"
#include "explore/Budzet.h"

namespace taylor::explore {

// What a command will do, once its arguments are checked.
struct Zadanie {
    Koszt koszt;  // all its files together
    std::function<int()> uruchom;
};

// Throw BladArgumentu for a wrong argument.
Zadanie przygotujPrzebieg(const Argumenty& a);
Zadanie przygotujWartosc(const Argumenty& a);
Zadanie przygotujZbieznosc(const Argumenty& a);
Zadanie przygotujAnatomie(const Argumenty& a);
Zadanie przygotujWyrazy(const Argumenty& a);
Zadanie przygotujPotrzebne(const Argumenty& a);
Zadanie przygotujKrzywe(const Argumenty& a);
Zadanie przygotujPorownanie(const Argumenty& a);
Zadanie przygotujSlad(const Argumenty& a);
Zadanie przygotujSume(const Argumenty& a);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_PRZYGOTUJ_H
