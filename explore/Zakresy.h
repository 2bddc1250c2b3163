// The limits of the explorer's arguments, and the checks and words made of
// them: every range the help and the messages name comes from here.
#ifndef TAYLOR_EXPLORE_ZAKRESY_H
#define TAYLOR_EXPLORE_ZAKRESY_H

#include <climits>
#include <string>

#include "explore/Tabela.h"

namespace taylor::explore {

// The largest step count of sweep, value, convergence and curves.
constexpr long long kNajwiecejKrokow = 1000000;
// The commands that work the error out exactly take at most this many steps.
constexpr long long kNajwiecejKrokowDokladnie = 1000;
// Beyond it e^x is 0 or infinite in double, and its exact value no use.
constexpr double kNajdalszyPunktDokladnie = 745.0;
// The most points a sweep may have.
constexpr long long kNajwiecejPunktow = 10000000;

// Whether v lies in the range.
bool wZakresie(const Zakres& z, double v);

// A whole constant as the help writes it.
std::string slowo(long long v);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ZAKRESY_H
