// Taylor-series approximation of e^x about the point 0, with the results
// file that every traced evaluation appends a record to.
#ifndef TAYLOR_EVALUATOR_TAYLOR_H
#define TAYLOR_EVALUATOR_TAYLOR_H

#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>

namespace taylor {

class BlokadaPliku;

// b to the power k by square-and-multiply, every product and the final
// reciprocal rounded to float. pow(b, 0) is 1 for every b (0 and NaN
// included); for k < 0 the result is 1 / b^|k|, so pow(0, -1) is +inf.
// Every k is accepted, INT_MIN too.
float pow(float b, int k);

// The same algorithm in double precision throughout.
double pow(double b, int k);

class Taylor {
public:
    // The results file every traced evaluation appends to.
    static constexpr const char* NazwaPliku = "filemoje.txt";

    // Writes the trace to standard output and the records to "filemoje.txt"
    // in the current working directory, emptying any earlier content.
    Taylor();

    // Writes the trace to `strumienKonsoli` and the records to `sciezka`,
    // which is created or emptied here. `strumienKonsoli` must outlive the
    // instance. While the instance lives, another run that opens the same
    // regular file this way finds it in use: its file fails (BladPliku says
    // so) and the records written here stay whole.
    Taylor(std::ostream& strumienKonsoli, const std::string& sciezka);

    // Writes the trace to `strumienKonsoli` and has no results file: the
    // records of the traced evaluation are dropped, and BladPliku() stays
    // empty. `strumienKonsoli` must outlive the instance.
    explicit Taylor(std::ostream& strumienKonsoli);

    // Closes the results file, then lets another run have it.
    ~Taylor();

    Taylor(const Taylor&) = delete;
    Taylor& operator=(const Taylor&) = delete;

    // n! as a double: exact for 0 <= n <= 22, beyond that the product
    // 2 * 3 * ... * n rounded after every multiplication, and +inf from
    // n = 171 on, where n! exceeds every double. NaN for negative n.
    static double Silnia(int n);

    // The approximation of e^x with `iloscKrokow` steps: the terms of degree
    // 0 to iloscKrokow - 1, then the correction term of degree
    // iloscKrokow + 1. Traces the header, one line per step from step 1 on,
    // the result beside std::exp(x) and a separator on the console, appends
    // the record "x S x exp(x)-S" to the results file, and returns S.
    // Every step count from 0 up is accepted. From degree 171 on, where i!
    // exceeds every double (Silnia gives +inf), the terms are 0: their step
    // lines show the sum unchanged. A negative step count gives no step
    // lines and the result NaN, which is printed and recorded like any other.
    double ObliczycWartoscEdoX(double x, int iloscKrokow);

    // The same approximation as ObliczycWartoscEdoX, to the bit, for every x
    // and step count, without writing anything. Its cost stops growing at
    // 170 steps.
    double Optymalizacja(double x, int iloscKrokow) const;

    // wynik[k] = Optymalizacja(x[k], iloscKrokow) for every k < ile, to the
    // bit, several points at a time. `x` and `wynik` may be the same array.
    void Optymalizacja(const double* x, double* wynik, std::size_t ile, int iloscKrokow) const;

    // The series at x = 0.785 in float: 14 steps, no correction term. Writes
    // the header "Badany punkt: 0" (the expansion point) and one line for
    // each of the steps 1 to 13 with the running sum and i!. Returns 0.
    int ZsumowanieDlaX();

    // The series at the integer point x in float: 14 steps, no correction
    // term. Writes a separator, the sum, and the last step's index, 13.
    // Returns the float sum. Where a term leaves the float range (from
    // |x| = 5300 or so) the sum is +-inf, or NaN where two such terms of
    // opposite signs meet.
    double MaksymalnaIloscKrokow(int x);

    // Empty while the results file is open and every record has reached it;
    // otherwise what went wrong first, naming the file. Once the file has
    // failed, later records are dropped and this text stays as it is.
    const std::string& BladPliku() const { return bladPliku; }

    // Empty while every line the evaluations wrote to the console has got
    // there; otherwise why the first failure happened.
    const std::string& BladKonsoli() const { return bladKonsoli; }

private:
    // Euler's number in single precision; only ever the base of e^a.
    float e;
    std::ofstream plik;
    std::ostream& konsola;
    std::string sciezkaPliku;
    std::string bladPliku;
    std::string bladKonsoli;
    // The results file's lock, where there is a results file.
    std::unique_ptr<BlokadaPliku> blokada;
};

}  // namespace taylor

#endif  // TAYLOR_EVALUATOR_TAYLOR_H
