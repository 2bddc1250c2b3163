// How every command ends: its output's failures first, each once, then the
// note on results that are not numbers, and the exit status.
#ifndef TAYLOR_EXPLORE_ZAKONCZENIE_H
#define TAYLOR_EXPLORE_ZAKONCZENIE_H

#include <initializer_list>
#include <string>

#include "explore/Nieliczby.h"

namespace taylor::explore {

// How a failure of standard output begins, by what the command writes there.
inline constexpr const char* kBladTabeli = "cannot write the table: ";
inline constexpr const char* kBladSladu = "cannot write the trace: ";
inline constexpr const char* kBladWyrazow = "cannot write the terms: ";

// Writes each failure that is not empty, then the note of `nieliczby` (if
// given and not empty), to standard error. 1 if anything failed, else 0.
int zakoncz(std::initializer_list<const std::string*> bledy, const Nieliczby* nieliczby);

class Wyjscie;

// The ending of a command with one output: flushes it, then as above.
int zakoncz(Wyjscie& wyjscie, const Nieliczby* nieliczby);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ZAKONCZENIE_H
