// The bound on what one call may cost: the bytes it writes, all its files
// together, and for the exact commands the work they do.
#ifndef TAYLOR_EXPLORE_BUDZET_H
#define TAYLOR_EXPLORE_BUDZET_H

#include <string>

namespace taylor::explore {

// The most bytes one call may write.
constexpr long long kNajwiecejBajtow = 10000000000LL;

// The widest that what a line holds can be, for the commands' bounds on
// their bytes: a number with 6 significant digits ("-1.23457e-308"), with
// 17 ("-2.2250738585072014e-308"), an int ("-2147483648"), a line's end
// ("\r\n" in text mode on Windows).
namespace szerokosc {
inline constexpr long long kOgolna = 13;
inline constexpr long long kDokladna = 24;
inline constexpr long long kCalkowita = 11;
inline constexpr long long kKoniecLinii = 2;
}  // namespace szerokosc

// What a call will cost, worked out before it starts: its exact count of
// lines, the most bytes any of them can take, and for the exact commands
// the work, counted in the units `czego` names, with its own bound. A table's
// first line, its call, is as wide as the call's words: its bytes are known
// and counted apart, so that a call of many points keeps the bound of its
// rows.
struct Koszt {
    long long linie = 0;            // the first line among them
    long long najdluzszaLinia = 0;  // of the lines after the first, where that has its own
    long long praca = 0;
    long long najwiecejPracy = 0;  // 0: the command does no such work
    const char* czego = "";        // "exact rows", say
    long long pierwszaLinia = 0;   // the bytes of the first line; 0: no line of its own
};

// The most bytes the call can write: pierwszaLinia + the other lines times
// najdluzszaLinia, or more than kNajwiecejBajtow where that would not fit.
long long bajty(const Koszt& k);

// "10 GB": a count of bytes as the help and the messages write it.
std::string slowoBajtow(long long b);

// Refuses (BladArgumentu) a call of `polecenie` that costs more than its
// bounds, naming its size.
void sprawdzBudzet(const char* polecenie, const Koszt& k);

// The most steps one call's sums may run beyond the terms of the factorial
// table (taylor::praca): the loops of the recurrence and of Horner's rule,
// which grow with the step count.
constexpr long long kNajwiecejPracy = 500000000;

// Refuses a call of `polecenie` whose sums would run more.
void sprawdzPrace(const char* polecenie, long long praca);

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_BUDZET_H
