// Results that are not numbers (inf, nan): the one line on standard error
// that says why, beside output that stays as it is.
#ifndef TAYLOR_EXPLORE_NIELICZBY_H
#define TAYLOR_EXPLORE_NIELICZBY_H

#include <string>

namespace taylor::explore {

// Collects the points whose results are not all numbers, and why.
class Nieliczby {
public:
    // The results at x: the sum S of the series, exp(x), and the error in
    // units in the last place of exp(x) where the command prints it.
    void sprawdz(double x, double S, double wartoscExp, double bladWUlp = 0.0);

    // The single-precision sum S at x.
    void sprawdzPojedyncza(double x, float S);

    // As sprawdz, S being a float value where `wPojedynczej`: its inf or nan
    // is then the single-precision sum's.
    void sprawdzWTypie(bool wPojedynczej, double x, double S, double wartoscExp,
                       double bladWUlp = 0.0);

    // The note, or "" when every result was a number: "the results at x = 710
    // hold inf or nan: ...", without the program's name.
    std::string uwaga() const;

    // Writes the note, if any, to standard error after "taylor-explore: ".
    void zglos() const;

private:
    long long punkty = 0;
    double pierwszy = 0.0;
    double ostatni = 0.0;
    bool szereg = false;       // S itself
    bool wykladnicza = false;  // exp(x)
    bool ulp = false;          // the error in ulps, exp(x) being tiny
    bool pojedyncza = false;   // a single-precision sum

    void punkt(double x);
};

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_NIELICZBY_H
