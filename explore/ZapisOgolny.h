// The text printf's "%g" gives a double, 6 significant digits, worked out
// exactly and quickly for the explorer's writer.
#ifndef TAYLOR_EXPLORE_ZAPISOGOLNY_H
#define TAYLOR_EXPLORE_ZAPISOGOLNY_H

#include <cstddef>

namespace taylor::explore {

// The room zapiszOgolnie needs at its target: the longest text it writes,
// "-1.23457e-308", has 13 characters, and it stores 8 bytes at a time.
constexpr std::size_t kMiejsceNaZapisOgolny = 16;

// Writes at `cel` what printf's "%g" writes for v in the default rounding
// mode: v's exact binary value rounded to 6 significant digits, to nearest
// with ties to even (1.015625 gives "1.01562", 1.015625000000001 "1.01563");
// trailing zeros and a trailing point dropped; exponent notation where the
// rounded value's decimal exponent is below -4 or 6 and more, with a sign
// and at least two digits ("1e-05", "1e+06", "4.94066e-324"), else fixed
// ("0.0001", "999999"). Negative zero gives "-0", infinities "inf" and
// "-inf", NaN "nan" or, with the sign bit set, "-nan". Returns the end of
// the text, which has no terminating zero; `cel` must have room for
// kMiejsceNaZapisOgolny characters, and those after the text's end may be
// overwritten.
char* zapiszOgolnie(char* cel, double v);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ZAPISOGOLNY_H
