// The lines of the traced evaluation and the shape of its record, for every
// output that writes them; not part of the installed interface.
//
// An output W offers:
//   tekst(const char* t, std::size_t n)  the n characters at t;
//   ogolnie(double v)                    v as printf's %g writes it (6
//                                        significant digits: "-1", "0.5",
//                                        "-1.38778e-16");
//   calkowita(int v)                     v in decimal;
//   koniecLinii()                        the end of a line, with whatever
//                                        flush the output does there.
// Their results, if any, are not used.
#ifndef TAYLOR_EVALUATOR_SLAD_H
#define TAYLOR_EVALUATOR_SLAD_H

#include <cstddef>

namespace taylor::detail {

// The texts of the lines, each in one place. The header's first text also
// begins the single-precision run's header, which names the expansion point.
constexpr char kBadanyPunkt[] = "Badany punkt: ";
constexpr char kIloscKrokow[] = ", ilosc krokow: ";
constexpr char kKrok[] = "Krok ";
constexpr char kSumaKroku[] = " - ";
constexpr char kWynik[] = "Wynik: ";
constexpr char kWynikKlasyMath[] = ", Wynik klasy math: ";
constexpr char kSeparator[] = "________________________________";
constexpr char kPoleRekordu[] = " ";

// The text of a character array, without its terminating zero.
template <typename W, std::size_t N>
void tekstSladu(W& w, const char (&t)[N]) {
    w.tekst(t, N - 1);
}

// "Badany punkt: x, ilosc krokow: n"
template <typename W>
void naglowekSladu(W& w, double x, int iloscKrokow) {
    tekstSladu(w, kBadanyPunkt);
    w.ogolnie(x);
    tekstSladu(w, kIloscKrokow);
    w.calkowita(iloscKrokow);
    w.koniecLinii();
}

// "Krok i - S", the sum after the term of degree i.
template <typename W>
void krokSladu(W& w, int i, double S) {
    tekstSladu(w, kKrok);
    w.calkowita(i);
    tekstSladu(w, kSumaKroku);
    w.ogolnie(S);
    w.koniecLinii();
}

// "Wynik: S, Wynik klasy math: exp(x)"
template <typename W>
void wynikSladu(W& w, double S, double wartoscExp) {
    tekstSladu(w, kWynik);
    w.ogolnie(S);
    tekstSladu(w, kWynikKlasyMath);
    w.ogolnie(wartoscExp);
    w.koniecLinii();
}

// The 32 underscores that close a point's trace.
template <typename W>
void separatorSladu(W& w) {
    tekstSladu(w, kSeparator);
    w.koniecLinii();
}

// The record of one point, "x S x exp(x)-S": x twice, the second in the
// place where exp(x) might be looked for.
template <typename W>
void rekordSladu(W& w, double x, double S, double wartoscExp) {
    w.ogolnie(x);
    tekstSladu(w, kPoleRekordu);
    w.ogolnie(S);
    tekstSladu(w, kPoleRekordu);
    w.ogolnie(x);
    tekstSladu(w, kPoleRekordu);
    w.ogolnie(wartoscExp - S);
    w.koniecLinii();
}

}  // namespace taylor::detail

#endif  // TAYLOR_EVALUATOR_SLAD_H
