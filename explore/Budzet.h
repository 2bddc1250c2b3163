// The bound on what one call may write, all its files together.
#ifndef TAYLOR_EXPLORE_BUDZET_H
#define TAYLOR_EXPLORE_BUDZET_H

namespace taylor::explore {

// The most lines one call may write.
constexpr long long kNajwiecejLinii = 1000000000;

// Refuses (BladArgumentu) a call of `polecenie` that would write more.
void sprawdzBudzet(const char* polecenie, long long linie);

// The most steps one call's sums may run beyond the terms of the factorial
// table (taylor::praca): the loops of the recurrence and of Horner's rule,
// which grow with the step count.
constexpr long long kNajwiecejPracy = 500000000;

// Refuses a call of `polecenie` whose sums would run more.
void sprawdzPrace(const char* polecenie, long long praca);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_BUDZET_H
