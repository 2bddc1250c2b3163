// The helps, the usage lines and --describe, made from the table.
#ifndef TAYLOR_EXPLORE_POMOC_H
#define TAYLOR_EXPLORE_POMOC_H

#include <string>

#include "explore/Tabela.h"

namespace taylor::explore {

// The names of the commands, "sweep, value, ... and float-sum".
std::string nazwyPolecen();

// A command's help.
std::string pomocPolecenia(const Polecenie& p);

// The help of taylor-explore itself.
std::string pomocOgolna();

// The table as one JSON object, for the front ends that build forms of it.
std::string opisJson();

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_POMOC_H
