// Decimal numbers exactly as the user writes them: the one syntax of the
// explorer's numbers, exact arithmetic on them for counting a sweep's
// points, and the shortest text of a double for messages.
#ifndef TAYLOR_EXPLORE_DZIESIETNE_H
#define TAYLOR_EXPLORE_DZIESIETNE_H

#include <optional>
#include <string>
#include <string_view>

namespace taylor::explore {

// The value (-1)^ujemna * cyfry * 10^wykladnik, exactly. `cyfry` holds no
// leading or trailing zeros, and is empty for zero (wykladnik 0 then).
struct Dziesietna {
    bool ujemna = false;
    std::string cyfry;
    long long wykladnik = 0;
};

// The text, when it is an optional single "+" or "-", then digits with at
// most one decimal point and at least one digit, then optionally "e" or
// "E", an optional sign and at least one digit; nothing else (no spaces,
// "inf", "nan" or hexadecimal). An exponent beyond 10^15 is held as 10^15:
// such a number of nonzero digits is outside every double anyway.
std::optional<Dziesietna> czytajDziesietna(std::string_view tekst);

// The sign (-1, 0 or 1) of a - b, exactly.
int porownaj(const Dziesietna& a, const Dziesietna& b);

// floor((doPunktu - od) / co) + 1, exactly, for co > 0 and od <= doPunktu:
// the points od, od + co, ... up to doPunktu. Any count above `limit` is
// given as limit + 1. Meant for numbers that are finite doubles, whose
// exponents are small; the work grows with the digits written.
long long liczbaPunktow(const Dziesietna& od, const Dziesietna& doPunktu, const Dziesietna& co,
                        long long limit);

// The shortest decimal text that reads back to x ("0.1", "1e+16", "inf").
std::string krotko(double x);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_DZIESIETNE_H
