// The texts printf's "%g" and "%.17g" give a double, 6 and 17 significant
// digits, worked out exactly and quickly for the explorer's writer.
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

// The room zapiszDokladnie needs at its target: the longest text it writes,
// "-1.2345678901234567e-308", has 24 characters, and it copies digits in
// pieces of up to 17 bytes.
constexpr std::size_t kMiejsceNaZapisDokladny = 40;

// Writes at `cel` what printf's "%.17g" writes for v in the default
// rounding mode, by the rules of zapiszOgolnie with 17 significant digits in
// place of 6: fixed notation for decimal exponents from -4 to 16
// ("0.10000000000000001", "12345678901234568"), exponent notation outside
// them ("1.0000000000000001e-05", "1e+17"). Every double reads back from its
// text as itself. The same room, end and overwriting as zapiszOgolnie.
char* zapiszDokladnie(char* cel, double v);

// The texts zapiszDokladnie writes for v[0], ..., v[n - 1], one space
// between each two, except that any NaN is "nan": a row of a table. `cel`
// must have room for n * (kMiejsceNaZapisDokladny + 1) characters.
char* zapiszDokladnieRzad(char* cel, const double* v, std::size_t n);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_ZAPISOGOLNY_H
