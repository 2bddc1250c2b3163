// The bound on what one call may write, all its files together.
#ifndef TAYLOR_EXPLORE_BUDZET_H
#define TAYLOR_EXPLORE_BUDZET_H

namespace taylor::explore {

// The most lines one call may write.
constexpr long long kNajwiecejLinii = 1000000000;

// Refuses (BladArgumentu) a call of `polecenie` that would write more.
void sprawdzBudzet(const char* polecenie, long long linie);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_BUDZET_H
