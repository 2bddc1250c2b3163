// A user's text as a message shows it: one line of plain text, whatever
// bytes it holds.
#ifndef TAYLOR_EXPLORE_WIDOCZNY_H
#define TAYLOR_EXPLORE_WIDOCZNY_H

#include <string>

namespace taylor::explore {

// The text with every byte that is not printable ASCII or part of a
// well-formed UTF-8 character from U+00A0 on escaped as C does ("\n",
// "\x1b"), the bidi controls and line separators as "\u202e", and '"' and
// '\' escaped too: quoted, it is one line of plain text.
std::string widoczny(const std::string& tekst);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_WIDOCZNY_H
