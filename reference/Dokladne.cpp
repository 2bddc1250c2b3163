#include "evaluator/FloatingPoint.h"
// The guard above comes first: the double sums beside the exact ones must
// round as the evaluator's own.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "reference/Dokladne.h"

namespace taylor::reference {

namespace {

namespace mp = boost::multiprecision;

constexpr int kBityMantysy = 52;              // stored bits of a double's significand
constexpr int kNajmniejszyWykladnik = -1074;  // of the smallest subnormal
constexpr int kNajwiekszyWykladnik = 1023;    // of the largest finite double's leading bit
constexpr int kZapas = 64;                    // bits beyond the last one a result needs
constexpr double kLog2E = 1.4426950408889634;
// A point beyond which the series of e^x would need more terms than any
// use of it warrants: e^x is 0 or infinite in double long before.
constexpr double kNajwiekszyPunkt = 100000.0;
// 22! still fits double's significand: the running factorial is exact up
// to it, and each product after it is rounded.
constexpr long kNajwiekszaDokladnaSilnia = 22;
// No value here needs anything near this; reaching it means a fault.
constexpr int kNajwiekszaSkala = 1 << 26;

std::uint64_t bity(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double zBitow(std::uint64_t b) {
    double v = 0.0;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

bool tenSam(double a, double b) { return bity(a) == bity(b); }

double nieskonczonosc(bool ujemna) {
    return ujemna ? -std::numeric_limits<double>::infinity()
                  : std::numeric_limits<double>::infinity();
}

double zero(bool ujemna) { return ujemna ? -0.0 : 0.0; }

long najwyzszyBit(const Calkowita& v) { return static_cast<long>(mp::msb(v)); }

// The roundings of the running factorial d!: none up to 22!.
long zaokragleniaSilni(long d) { return std::max(0L, d - kNajwiekszaDokladnaSilnia); }

// licznik / mianownik rounded to nearest (ties to even) or, for a quotient
// >= 0, upwards. With L the weight of the last bit the result keeps, it
// divides once: q = floor(|licznik| / (mianownik * 2^L)), the remainder
// deciding the rounding.
double zaokraglij(const Calkowita& licznik, const Calkowita& mianownik, bool wGore) {
    if (licznik == 0) {
        return 0.0;
    }
    const bool ujemna = licznik < 0;
    const Calkowita a = mp::abs(licznik);
    long e = najwyzszyBit(a) - najwyzszyBit(mianownik);  // floor(log2 |q|) is e or e - 1
    if (e > kNajwiekszyWykladnik + 1) {
        return nieskonczonosc(ujemna);
    }
    if (e < kNajmniejszyWykladnik - 2) {  // below a quarter of the smallest subnormal
        return wGore ? zBitow(1) : zero(ujemna);
    }
    const bool ponad = e >= 0 ? a >= (mianownik << e) : (a << -e) >= mianownik;
    if (!ponad) {
        --e;
    }
    if (e > kNajwiekszyWykladnik) {
        return nieskonczonosc(ujemna);
    }
    long L = std::max(e - kBityMantysy, static_cast<long>(kNajmniejszyWykladnik));
    Calkowita q;
    Calkowita r;
    Calkowita dzielnik;
    if (L >= 0) {
        dzielnik = mianownik << L;
        mp::divide_qr(a, dzielnik, q, r);
    } else {
        dzielnik = mianownik;
        mp::divide_qr(Calkowita(a << -L), dzielnik, q, r);
    }
    bool wyzej = false;
    if (wGore) {
        wyzej = r != 0;
    } else {
        const Calkowita podwojona = r << 1;
        wyzej = podwojona > dzielnik || (podwojona == dzielnik && mp::bit_test(q, 0));
    }
    std::uint64_t m = q.convert_to<std::uint64_t>() + (wyzej ? 1U : 0U);
    constexpr std::uint64_t kUkryty = std::uint64_t{1} << kBityMantysy;
    if (m == 2 * kUkryty) {
        m = kUkryty;
        ++L;
    }
    if (L + kBityMantysy > kNajwiekszyWykladnik) {
        return nieskonczonosc(ujemna);
    }
    std::uint64_t b = 0;
    if (m >= kUkryty) {
        const auto wykladnik = static_cast<std::uint64_t>(L + kBityMantysy + 1023);
        b = (wykladnik << kBityMantysy) | (m - kUkryty);
    } else {
        b = m;  // subnormal, L = -1074
    }
    if (ujemna) {
        b |= std::uint64_t{1} << 63;
    }
    return zBitow(b);
}

// x as X * 2^-k with k >= 0.
void calkowitaISkala(double x, Calkowita& X, unsigned& k) {
    if (!(x - x == 0.0) || x > kNajwiekszyPunkt || x < -kNajwiekszyPunkt) {
        throw std::domain_error("the exact reference takes points up to 100000 in magnitude");
    }
    const Dwojkowa d = dwojkowa(x);
    if (d.e >= 0) {
        X = d.m << d.e;
        k = 0;
    } else {
        X = d.m;
        k = static_cast<unsigned>(-d.e);
    }
}

Calkowita sufitIlorazu(const Calkowita& a, const Calkowita& b) { return (a + b - 1) / b; }

// e^x in [dol, gora] * 2^-W. With |x| = y 2^s, y < 1, e^|x| is e^y squared
// s times. e^y from its series in integers: each term from the one before
// times |X| / (2^k i), rounded down for dol and up for gora; the tail after
// the terms summed is below twice its first term once the degree i reaches
// 2y - 1. Each squaring at least doubles the relative width, which the
// s + 8 more bits of the working scale cover. For x < 0, e^x = 1 / e^|x|.
Przedzial przedzialExp(double x, int W) {
    Calkowita X;
    unsigned k = 0;
    calkowitaISkala(x, X, k);
    const Calkowita a = mp::abs(X);
    const Calkowita podloga = a >> k;
    const unsigned s = podloga == 0 ? 0 : static_cast<unsigned>(mp::msb(podloga)) + 1;
    k += s;  // |x| / 2^s < 1
    const int Wr = W + static_cast<int>(s) + 8;
    const Calkowita jeden = Calkowita(1) << Wr;
    const Calkowita potegaSkali = Calkowita(1) << k;
    Calkowita l = jeden;
    Calkowita h = jeden;
    Calkowita sumaL = jeden;
    Calkowita sumaH = jeden;
    for (unsigned i = 1;; ++i) {
        l = ((l * a) >> k) / i;
        h = sufitIlorazu(sufitIlorazu(h * a, potegaSkali), Calkowita(i));
        if (h <= 1) {  // i >= 1 > 2y - 1
            sumaH += 2 * h;
            break;
        }
        sumaL += l;
        sumaH += h;
    }
    for (unsigned j = 0; j < s; ++j) {
        sumaL = (sumaL * sumaL) >> Wr;
        sumaH = sufitIlorazu(sumaH * sumaH, jeden);
    }
    // Back to the scale W.
    const auto nadmiar = static_cast<unsigned>(Wr - W);
    sumaL >>= nadmiar;
    sumaH = sufitIlorazu(sumaH, Calkowita(1) << nadmiar);
    if (X >= 0) {
        return {sumaL, sumaH, W};
    }
    const Calkowita kwadrat = Calkowita(1) << (2 * W);
    return {kwadrat / sumaH, sufitIlorazu(kwadrat, sumaL), W};
}

// The rule of the header; below e^-745 (which the commands do not reach)
// the scale grows with the point, so that e^x stays above 2^-W.
int skalaAnatomii(double x) {
    const int nadJedynka = x > 0.0 ? static_cast<int>(x * kLog2E) + 2 : 0;
    const int ponizej = x < 0.0 ? std::max(0, static_cast<int>(-x * kLog2E) + 2 - 1075) : 0;
    return 1075 + kZapas + 32 + nadJedynka + ponizej;
}

double nan() { return std::numeric_limits<double>::quiet_NaN(); }

// Double-word arithmetic (Dekker; Knuth's two-sum), every operation on
// values whose words and partial products stay normal. With u = 2^-53, the
// published relative error bounds (Joldes, Muller and Popescu, 2017) are
// 2u^2 for a double-word plus a double, 3u^2 for a double-word times a
// double, 3.5u^2 for one divided by a double and 7u^2 for a product of two
// double-words. The analysis below takes 2^-100 = 64u^2 for each.

// a + b = s + e exactly.
DwaSlowa dwieSumy(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same for |a| >= |b|.
DwaSlowa szybkieDwieSumy(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo, each of at most 26 significant bits (Veltkamp).
DwaSlowa rozdziel(double a) {
    constexpr double kVeltkamp = 134217729.0;  // 2^27 + 1
    const double c = kVeltkamp * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a * b = p + e exactly (Dekker), without a fused multiply-add.
DwaSlowa dwaIloczyny(double a, double b) {
    const double p = a * b;
    const DwaSlowa x = rozdziel(a);
    const DwaSlowa y = rozdziel(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

DwaSlowa plus(const DwaSlowa& x, double b) {
    const DwaSlowa s = dwieSumy(x.hi, b);
    return szybkieDwieSumy(s.hi, x.lo + s.lo);
}

DwaSlowa razy(const DwaSlowa& x, double b) {
    const DwaSlowa p = dwaIloczyny(x.hi, b);
    return szybkieDwieSumy(p.hi, x.lo * b + p.lo);
}

DwaSlowa przez(const DwaSlowa& x, double b) {
    const double q = x.hi / b;
    const DwaSlowa p = dwaIloczyny(q, b);
    const double reszta = ((x.hi - p.hi) - p.lo) + x.lo;
    return szybkieDwieSumy(q, reszta / b);
}

DwaSlowa razy(const DwaSlowa& x, const DwaSlowa& y) {
    const DwaSlowa p = dwaIloczyny(x.hi, y.hi);
    return szybkieDwieSumy(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

// The series of e^y for |y| <= 2^-4 is summed to this degree: the first
// term left out, y^18 / 18!, is below 2^-72 / 6.4e15 < 2^-124 of e^y.
constexpr int kStopienPrzyblizonej = 17;
constexpr double kNajwiekszaZredukowana = 0x1p-4;

}  // namespace

// With |x| = y 2^s, |y| <= 2^-4 (exact: a power of two), e^y by Horner's
// rule, 1 + y/17 (1 + ...), three operations a degree, each within 2^-100
// of its result; every partial result lies within 2^-3 of 1, so the 51
// operations and the series' tail leave e^y within 51.1 * 2^-100 < 2^-94.3
// of it. Each of the s <= 14 squarings (1024 = 2^14 2^-4) doubles the
// relative error and adds 2^-100: at most 2^14 (2^-94.3 + 2^-100) < 2^-80
// in all, 2^8 times below kBladPrzyblizonej. For x < 0 the series is that
// of e^-y: its partial results stay within 2^-3 of 1 just as well. Halving
// or doubling both words keeps hi in [1, 2], where every first word and
// partial product is normal; a low word or product too small to be (below
// 2^-1022) is off by at most 2^-1075 in an operation, or in a halving, far
// below the 2^-100 counted for each.
PrzyblizonaWykladnicza przyblizonaWykladnicza(double x) {
    int s = 0;
    double y = x;
    while (y > kNajwiekszaZredukowana || y < -kNajwiekszaZredukowana) {
        y = y * 0.5;
        ++s;
    }
    DwaSlowa e{1.0, 0.0};
    for (int i = kStopienPrzyblizonej; i >= 1; --i) {
        e = plus(przez(razy(e, y), static_cast<double>(i)), 1.0);
    }
    int k = 0;
    if (e.hi < 1.0) {
        e = {2.0 * e.hi, 2.0 * e.lo};
        k = -1;
    }
    for (; s > 0; --s) {
        e = razy(e, e);
        k = 2 * k;
        if (e.hi > 2.0) {
            e = {0.5 * e.hi, 0.5 * e.lo};
            ++k;
        }
    }
    return {e, k};
}

double najblizsza(const Calkowita& licznik, const Calkowita& mianownik) {
    return zaokraglij(licznik, mianownik, false);
}

double wGore(const Calkowita& licznik, const Calkowita& mianownik) {
    return zaokraglij(licznik, mianownik, true);
}

Dwojkowa dwojkowa(double v) {
    const std::uint64_t b = bity(v);
    const bool ujemna = (b >> 63) != 0;
    const auto pole = static_cast<int>((b >> kBityMantysy) & 0x7ff);
    std::uint64_t m = b & ((std::uint64_t{1} << kBityMantysy) - 1);
    int e = kNajmniejszyWykladnik;
    if (pole != 0) {
        m |= std::uint64_t{1} << kBityMantysy;
        e = pole - 1075;
    }
    if (m == 0) {
        return {Calkowita(0), 0};
    }
    while ((m & 1U) == 0) {
        m >>= 1U;
        ++e;
    }
    Calkowita c = m;
    return {ujemna ? Calkowita(-c) : c, e};
}

Wykladnicza::Wykladnicza(double punkt, int skala) : x(punkt), p(przedzialExp(punkt, skala)) {}

void Wykladnicza::dokladniej() {
    if (p.skala >= kNajwiekszaSkala) {
        throw std::runtime_error("the exact reference did not settle a rounding");
    }
    p = przedzialExp(x, 2 * p.skala);
}

double Wykladnicza::najblizsza() {
    for (;;) {
        const Calkowita jeden = Calkowita(1) << p.skala;
        double wynik = 0.0;
        if (zgodne(reference::najblizsza(p.dol, jeden), reference::najblizsza(p.gora, jeden),
                   wynik)) {
            return wynik;
        }
        dokladniej();
    }
}

bool Wykladnicza::osiaga(double S, double T) {
    // |e - S| <= T e exactly when (1 - T) e <= S <= (1 + T) e; everything
    // below is an integer at the scale 2^-(W + q).
    const Dwojkowa s = dwojkowa(S);
    const Dwojkowa t = dwojkowa(T);
    for (;;) {
        const int W = p.skala;
        const int q = std::max({0, -t.e, -s.e - W});
        const Calkowita Sq = s.m << (s.e + W + q);
        const auto krance = [&](const Calkowita& e, Calkowita& nizej, Calkowita& wyzej) {
            const Calkowita eq = e << q;
            const Calkowita te = (t.m * e) << (t.e + q);
            nizej = eq - te;
            wyzej = eq + te;
        };
        Calkowita nizejDol;
        Calkowita wyzejDol;
        Calkowita nizejGora;
        Calkowita wyzejGora;
        krance(p.dol, nizejDol, wyzejDol);
        krance(p.gora, nizejGora, wyzejGora);
        if (Sq >= std::max(nizejDol, nizejGora) && Sq <= wyzejDol) {
            return true;
        }
        if (Sq < std::min(nizejDol, nizejGora) || Sq > wyzejGora) {
            return false;
        }
        dokladniej();
    }
}

int skalaDecyzji(double x) {
    const int ponizejJedynki = x < 0.0 ? static_cast<int>(-x * kLog2E) + 2 : 0;
    return 96 + 16 + ponizejJedynki;
}

// The enclosures' scale: that of e^x and 32 bits more, for the roundings
// of up to 1000 degrees; for x < 0 as many more as the largest term lies
// above the sum, which the sum's enclosure must resolve.
int skalaPrzedzialowAnatomii(double x) {
    const int nadSuma = x < 0.0 ? static_cast<int>(-x * kLog2E) + 2 : 0;
    return skalaAnatomii(x) + 32 + nadSuma;
}

Anatomia::Anatomia(double punktX, Forma f)
    : x(punktX),
      forma(f),
      sumy(punktX),
      wykladnicza(punktX, skalaAnatomii(punktX)),
      skalaPrzedzialow(skalaPrzedzialowAnatomii(punktX)) {
    calkowitaISkala(x, X, k);
    potegi.emplace_back(1);
    silnie.emplace_back(1);
    const Calkowita jeden = Calkowita(1) << skalaPrzedzialow;
    wyrazy.push_back({jeden, jeden});
}

void Anatomia::dojdzDo(int doStopnia) {
    for (; stopien < doStopnia;) {
        ++stopien;
        const auto j = static_cast<unsigned>(stopien);
        const Calkowita& wyraz = potegi[j];
        const Calkowita modul = mp::abs(wyraz);
        // The rounding count of the term of degree j less j: the rounded
        // reciprocal and the product (exact for j <= 2), the factorial's
        // roundings from 23! on, pow's j - 1 products; -1 for the degree 0,
        // which enters the additions once less than its place would say.
        const long waga = j <= 2 ? -1 : 1 + zaokragleniaSilni(static_cast<long>(j));
        if (j == 0) {
            A = 1;
            G = 1;
            H = -1;
        } else {
            A = ((A << k) * j) + wyraz;
            G = ((G << k) * j) + modul;
            H = ((H << k) * j) + waga * modul;
        }
    }
}

void Anatomia::dojdzDoPrzedzialu(int doStopnia) {
    for (; stopienPrzedzialu < doStopnia;) {
        ++stopienPrzedzialu;
        const auto j = static_cast<unsigned>(stopienPrzedzialu);
        const Przedzialy& t = wyrazy[j];
        if (X < 0 && j % 2 == 1) {
            sumaA.dol -= t.gora;
            sumaA.gora -= t.dol;
        } else {
            sumaA.dol += t.dol;
            sumaA.gora += t.gora;
        }
        sumaG.dol += t.dol;
        sumaG.gora += t.gora;
        // The weights of dojdzDo.
        const long waga = j <= 2 ? -1 : 1 + zaokragleniaSilni(static_cast<long>(j));
        if (waga < 0) {
            sumaH.dol += waga * t.gora;
            sumaH.gora += waga * t.dol;
        } else {
            sumaH.dol += waga * t.dol;
            sumaH.gora += waga * t.gora;
        }
    }
}

// Each value below lies in its enclosure, and each rounding is monotonic:
// where both ends round to the same double, so does the value, which is
// then the very result of the exact sums.
bool Anatomia::zPrzedzialow(Wiersz& w) {
    const bool program = forma == Forma::Programu;
    const auto un = static_cast<unsigned>(n);
    const int F = skalaPrzedzialow;
    const Calkowita modulX = mp::abs(X);
    // |x|^j / j! from |x|^(j-1) / (j-1)!, each end rounded its own way:
    // floor(floor(a / 2^k) / j) = floor(a / (2^k j)), and so for ceilings.
    while (wyrazy.size() <= un + 2) {
        const auto j = static_cast<unsigned>(wyrazy.size());
        const Przedzialy& t = wyrazy.back();
        const Calkowita dol = (t.dol * modulX) >> k;
        const Calkowita gora = ((t.gora * modulX) + ((Calkowita(1) << k) - 1)) >> k;
        wyrazy.push_back({dol / j, sufitIlorazu(gora, Calkowita(j))});
    }
    const auto zeZnakiem = [this](unsigned j) {
        const Przedzialy& t = wyrazy[j];
        return X < 0 && j % 2 == 1 ? Przedzialy{-t.gora, -t.dol} : t;
    };

    Przedzialy P;
    if (!program) {
        dojdzDoPrzedzialu(n);
        P = sumaA;
    } else if (n == 0) {
        P = zeZnakiem(1);
    } else {
        dojdzDoPrzedzialu(n - 1);
        const Przedzialy ostatni = zeZnakiem(un + 1);
        P = {sumaA.dol + ostatni.dol, sumaA.gora + ostatni.gora};
    }
    const Calkowita jedenF = Calkowita(1) << F;

    const bool skonczone = w.S - w.S == 0.0;
    Dwojkowa s{Calkowita(0), 0};
    if (skonczone) {
        s = dwojkowa(w.S);
        const Calkowita Sf = s.m << static_cast<unsigned>(s.e + F);  // F > 1074
        if (!zgodne(najblizsza(P.dol - Sf, jedenF), najblizsza(P.gora - Sf, jedenF),
                    w.zaokraglenie)) {
            return false;
        }
    } else {
        w.zaokraglenie = w.S != w.S ? nan() : -w.S;
    }

    // As in dokladnie, at the enclosure of e^x as it stands; where that
    // is too wide, dokladnie makes it finer.
    const int wykladnikZnaku = program ? n : n + 1;
    const bool obciecieUjemne = x < 0.0 && wykladnikZnaku % 2 == 1;
    const Przedzial& e = wykladnicza.przedzial();
    const auto W = static_cast<unsigned>(e.skala);
    const Calkowita jeden = Calkowita(1) << W;
    if (!zgodne(najblizsza(e.dol, jeden), najblizsza(e.gora, jeden), w.dokladna)) {
        return false;
    }
    // e^x - P at the finer of the two scales.
    const unsigned L = std::max(W, static_cast<unsigned>(F));
    const Calkowita jedenL = Calkowita(1) << L;
    const double obciecieDol =
        najblizsza((e.dol << (L - W)) - (P.gora << (L - static_cast<unsigned>(F))), jedenL);
    const double obciecieGora =
        najblizsza((e.gora << (L - W)) - (P.dol << (L - static_cast<unsigned>(F))), jedenL);
    if (obciecieDol == 0.0 && obciecieGora == 0.0) {
        w.obciecie = zero(obciecieUjemne);
    } else if (!zgodne(obciecieDol, obciecieGora, w.obciecie)) {
        return false;
    }
    if (skonczone) {
        const Calkowita Sw = s.m << static_cast<unsigned>(s.e + e.skala);
        if (!bladIWzgledny(e, Sw, w.blad, w.wzgledny)) {
            return false;
        }
    } else {
        w.blad = w.zaokraglenie;
        w.wzgledny = w.zaokraglenie;
    }

    // The bounds of dokladnie, as real values at the scale 2^-(F + W); a
    // positive one (x != 0) whose lower end is 0 is above 0 all the same,
    // and rounds up as 2^-(F + W) does where it lies below that.
    const Calkowita M = std::max(jeden, e.gora);
    const Calkowita jedenFW = Calkowita(1) << (static_cast<unsigned>(F) + W);
    Przedzialy granica;
    if (program) {
        granica = {(wyrazy[un].dol << W) + M * wyrazy[un + 2].dol,
                   (wyrazy[un].gora << W) + M * wyrazy[un + 2].gora};
    } else {
        granica = {M * wyrazy[un + 1].dol, M * wyrazy[un + 1].gora};
    }
    if (x != 0.0 && granica.dol == 0) {
        granica.dol = 1;
    }
    if (!zgodne(wGore(granica.dol, jedenFW), wGore(granica.gora, jedenFW), w.granicaObciecia)) {
        return false;
    }

    if (w.zakres != Zakres::Normalny) {
        w.granicaZaokraglenia = nan();
    } else if (program && n == 0) {
        w.granicaZaokraglenia = 0.0;
    } else {
        const Calkowita mianownik = ((Calkowita(1) << 53) - (2 * un + 4)) << F;
        Przedzialy licznik{sumaG.dol * (un + 1) + sumaH.dol, sumaG.gora * (un + 1) + sumaH.gora};
        if (program) {
            const unsigned stopienPoprawki = un + 1;
            const unsigned silniaPoprawki = stopienPoprawki >= 3
                                                ? 1 + static_cast<unsigned>(zaokragleniaSilni(
                                                          static_cast<long>(stopienPoprawki)))
                                                : 0;
            const unsigned c = un + silniaPoprawki + 1;
            licznik.dol += c * wyrazy[un + 1].dol;
            licznik.gora += c * wyrazy[un + 1].gora;
        }
        if (!zgodne(wGore(licznik.dol, mianownik), wGore(licznik.gora, mianownik),
                    w.granicaZaokraglenia)) {
            return false;
        }
    }

    const unsigned najwiekszy = stopienNajwiekszego();
    return zgodne(najblizsza(wyrazy[najwiekszy].dol, jedenF),
                  najblizsza(wyrazy[najwiekszy].gora, jedenF), w.najwiekszy);
}

// The exact terms rise while their degree is below |x| and fall after:
// the largest of the degrees 0 to L is at min(L, floor|x|); the program's
// correction term of degree n + 1 = L + 2 is larger only where
// x^2 > n (n + 1).
unsigned Anatomia::stopienNajwiekszego() const {
    const bool program = forma == Forma::Programu;
    if (program && n == 0) {
        return 1;
    }
    const auto un = static_cast<unsigned>(n);
    const Calkowita modulX = mp::abs(X);
    const auto podloga = (modulX >> k).convert_to<unsigned long>();
    const unsigned L = program ? un - 1 : un;
    if (program && L < podloga && modulX * modulX > (Calkowita(un) * (un + 1)) << (2 * k)) {
        return un + 1;
    }
    return static_cast<unsigned>(std::min<unsigned long>(L, podloga));
}

Wiersz Anatomia::nastepny() {
    Wiersz w{};
    w.n = n;
    w.S = sumy.suma(forma, n);
    w.zakres = sumy.zakres(forma, n);
    if (!zPrzedzialow(w)) {
        dokladnie(w);
    }
    ++n;
    return w;
}

void Anatomia::dokladnie(Wiersz& w) {
    const bool program = forma == Forma::Programu;
    const auto un = static_cast<unsigned>(n);
    while (potegi.size() <= un + 2) {
        const auto j = static_cast<unsigned>(potegi.size());
        potegi.push_back(potegi.back() * X);
        silnie.push_back(silnie.back() * j);
    }
    dojdzDo(program ? n - 1 : n);
    const auto modul = [this](unsigned d) { return Calkowita(mp::abs(potegi[d])); };

    // P, the exact sum, over 2^(k d) d! for its highest degree d.
    Calkowita licznikP;
    Calkowita mianownikP;
    if (!program) {
        licznikP = A;
        mianownikP = silnie[un] << (k * un);
    } else if (n == 0) {
        licznikP = X;
        mianownikP = Calkowita(1) << k;
    } else {
        licznikP = ((A << (2 * k)) * un * (un + 1)) + potegi[un + 1];
        mianownikP = silnie[un + 1] << (k * (un + 1));
    }

    const bool skonczone = w.S - w.S == 0.0;
    Dwojkowa s{Calkowita(0), 0};
    if (skonczone) {
        s = dwojkowa(w.S);
        if (s.e >= 0) {
            w.zaokraglenie = najblizsza(licznikP - ((s.m << s.e) * mianownikP), mianownikP);
        } else {
            const auto przesuniecie = static_cast<unsigned>(-s.e);
            w.zaokraglenie = najblizsza((licznikP << przesuniecie) - s.m * mianownikP,
                                        mianownikP << przesuniecie);
        }
    } else {
        w.zaokraglenie = w.S != w.S ? nan() : -w.S;
    }

    // e^x - P has the sign of x^n for the program (the skipped term x^n/n!
    // and the tail from degree n + 2 on share it) and of x^(n+1) for the
    // textbook sum.
    const int wykladnikZnaku = program ? n : n + 1;
    const bool obciecieUjemne = x < 0.0 && wykladnikZnaku % 2 == 1;
    for (;;) {
        const Przedzial& e = wykladnicza.przedzial();
        const auto W = static_cast<unsigned>(e.skala);
        const Calkowita jeden = Calkowita(1) << W;
        bool ustalone = zgodne(najblizsza(e.dol, jeden), najblizsza(e.gora, jeden), w.dokladna);

        const Calkowita Pw = licznikP << W;
        const Calkowita mianownikPw = mianownikP << W;
        const double obciecieDol = najblizsza(e.dol * mianownikP - Pw, mianownikPw);
        const double obciecieGora = najblizsza(e.gora * mianownikP - Pw, mianownikPw);
        if (obciecieDol == 0.0 && obciecieGora == 0.0) {
            w.obciecie = zero(obciecieUjemne);
        } else {
            ustalone = zgodne(obciecieDol, obciecieGora, w.obciecie) && ustalone;
        }

        if (skonczone) {
            const Calkowita Sw = s.m << static_cast<unsigned>(s.e + e.skala);
            ustalone =
                zgodne(najblizsza(e.dol - Sw, jeden), najblizsza(e.gora - Sw, jeden), w.blad) &&
                ustalone;
            ustalone = zgodne(najblizsza(e.dol - Sw, e.dol), najblizsza(e.gora - Sw, e.gora),
                              w.wzgledny) &&
                       ustalone;
        } else {
            w.blad = w.zaokraglenie;
            w.wzgledny = w.zaokraglenie;
        }

        if (ustalone) {
            // max(1, e^x) from above, at the scale W.
            const Calkowita M = std::max(jeden, e.gora);
            if (program) {
                const Calkowita skrajny = ((modul(un) << (2 * k)) * (un + 1) * (un + 2)) << W;
                w.granicaObciecia =
                    wGore(skrajny + M * modul(un + 2), silnie[un + 2] << (k * (un + 2) + W));
            } else {
                w.granicaObciecia = wGore(M * modul(un + 1), silnie[un + 1] << (k * (un + 1) + W));
            }
            break;
        }
        wykladnicza.dokladniej();
    }

    // sum_j gamma(K_j) |y_j| with gamma(K) = K u / (1 - K u), u = 2^-53, and
    // K_j the roundings term j goes through (its own and the additions
    // after it), every K_j at most 2n + 4; see the README.
    if (w.zakres != Zakres::Normalny) {
        w.granicaZaokraglenia = nan();
    } else if (program && n == 0) {
        w.granicaZaokraglenia = 0.0;  // 0 + x / 1
    } else {
        const Calkowita mianownikGamma = (Calkowita(1) << 53) - (2 * un + 4);
        if (program) {
            const unsigned stopienPoprawki = un + 1;
            const unsigned silniaPoprawki = stopienPoprawki >= 3
                                                ? 1 + static_cast<unsigned>(zaokragleniaSilni(
                                                          static_cast<long>(stopienPoprawki)))
                                                : 0;
            const Calkowita licznik = (((G * (un + 1) + H) << (2 * k)) * un * (un + 1)) +
                                      (un + silniaPoprawki + 1) * modul(un + 1);
            w.granicaZaokraglenia = wGore(licznik, mianownikP * mianownikGamma);
        } else {
            w.granicaZaokraglenia = wGore(G * (un + 1) + H, mianownikP * mianownikGamma);
        }
    }

    const unsigned najwiekszy = stopienNajwiekszego();
    w.najwiekszy = najblizsza(modul(najwiekszy), silnie[najwiekszy] << (k * najwiekszy));
}

bool zgodne(double a, double b, double& wynik) {
    wynik = a;
    return tenSam(a, b);
}

// ln 2 = 2 atanh(1/3) = sum_j 2 / ((2j + 1) 3^(2j + 1)): each term floored
// at 16 bits more, which loses below 1 a term, and the tail after the last
// term summed is below that term.
Przedzial ln2(int skala) {
    constexpr unsigned kBityWiecej = 16;
    const auto F = static_cast<unsigned>(skala);
    Calkowita p = (Calkowita(2) << (F + kBityWiecej)) / 3;  // 2^(F+17) / 3
    Calkowita suma = 0;
    unsigned wyrazow = 0;
    for (unsigned j = 0; p != 0; ++j) {
        suma += p / (2 * j + 1);
        p /= 9;
        ++wyrazow;
    }
    // Each term lost below 2 (the power and the quotient), the tail below 1.
    const Calkowita gora = suma + 2 * wyrazow + 1;
    const Calkowita calosc = Calkowita(1) << kBityWiecej;
    return {suma >> kBityWiecej, (gora + calosc - 1) >> kBityWiecej, skala};
}

bool bladIWzgledny(const Przedzial& e, const Calkowita& Se, double& blad, double& wzgledny) {
    const Calkowita jeden = Calkowita(1) << static_cast<unsigned>(e.skala);
    return zgodne(najblizsza(e.dol - Se, jeden), najblizsza(e.gora - Se, jeden), blad) &&
           zgodne(najblizsza(e.dol - Se, e.dol), najblizsza(e.gora - Se, e.gora), wzgledny);
}

}  // namespace taylor::reference
