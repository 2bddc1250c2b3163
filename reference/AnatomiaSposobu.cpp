#include "evaluator/FloatingPoint.h"
// The guard above comes first: the sums beside the exact values must round
// as the evaluator's own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "reference/AnatomiaSposobu.h"

namespace taylor::reference {

namespace {

namespace mp = boost::multiprecision;

constexpr double kLog2E = 1.4426950408889634;
// Bits beyond the least subnormal, for 64 bits past a result's last one
// and the roundings of up to 1000 degrees; the enclosures grow from there
// with the magnitudes the terms reach.
constexpr int kSkalaPodstawowa = 1075 + 64 + 64 + 32;
// An estimate of an addend of Horner's rule within this factor of the
// largest estimate is worked out exactly: the estimates, in double, are
// far closer than this to the values.
constexpr double kBliskoNajwiekszego = 1.0 - 0x1p-10;

Calkowita jedynka(int skala) { return Calkowita(1) << static_cast<unsigned>(skala); }

// floor(a / 2^s) and ceil(a / 2^s), a of either sign.
Calkowita podloga2(const Calkowita& a, unsigned s) {
    if (a >= 0) {
        return a >> s;
    }
    const Calkowita b = -a;
    return -Calkowita((b + ((Calkowita(1) << s) - 1)) >> s);
}
Calkowita sufit2(const Calkowita& a, unsigned s) { return -podloga2(Calkowita(-a), s); }

// floor(a / b) and ceil(a / b) for b > 0, a >= 0.
Calkowita sufitPrzez(const Calkowita& a, const Calkowita& b) { return (a + b - 1) / b; }

bool skonczona(double v) { return v - v == 0.0; }

int skalaPoczatkowa(const Sposob& s, double x) {
    const double d = std::fabs(x - s.srodek);
    return kSkalaPodstawowa + static_cast<int>(2.0 * d * kLog2E) +
           static_cast<int>(std::fabs(s.srodek) * kLog2E) +
           static_cast<int>(std::max(x, 0.0) * kLog2E);
}

// A magnitude m 2^e in double words, with no end to its range: Horner's
// partial results at a point far from the centre pass double's.
struct Skalowana {
    double m = 1.0;  // 1/2 <= |m| < 1, or 0
    long e = 1;

    static Skalowana z(double v) {
        Skalowana s;
        int w = 0;
        s.m = std::frexp(v, &w);
        s.e = w;
        return s;
    }
    Skalowana razy(double v) const {
        Skalowana s = z(m * v);
        s.e += e;
        return s;
    }
    Skalowana plusJeden() const {
        constexpr long kDaleko = 80;
        if (m == 0.0 || e < -kDaleko) {
            return z(1.0);
        }
        if (e > kDaleko) {
            return *this;
        }
        return z(std::ldexp(m, static_cast<int>(e)) + 1.0);
    }
    // log2 |v|, or -infinity for 0.
    double rzad() const {
        return m == 0.0 ? -std::numeric_limits<double>::infinity()
                        : static_cast<double>(e) + std::log2(std::fabs(m));
    }
};

}  // namespace

AnatomiaSposobu::AnatomiaSposobu(const Sposob& sposob, double punkt)
    : s(sposob), x(punkt), granice(sposob, punkt), ex(punkt, skalaPoczatkowa(sposob, punkt)) {
    if (s.srodek != 0.0) {
        ea.emplace(s.srodek, ex.przedzial().skala);
    }
    // d = x - a exactly, as D 2^e.
    const Dwojkowa X = dwojkowa(x);
    const Dwojkowa A = dwojkowa(s.srodek);
    const int e = std::min(X.e, A.e);
    const Calkowita D =
        (X.m << static_cast<unsigned>(X.e - e)) - (A.m << static_cast<unsigned>(A.e - e));
    if (e >= 0) {
        Y = D << static_cast<unsigned>(e);
        ky = 0;
    } else {
        Y = D;
        ky = static_cast<unsigned>(-e);
    }
    const double dWTypie = roznica(s.typ, x, s.srodek);
    if (s.metoda == Metoda::Reciprocal && dWTypie < 0.0) {
        rodzaj = Rodzaj::Odwrotnosc;
        Y = -Y;
    } else if (s.metoda == Metoda::Reduced) {
        rodzaj = Rodzaj::Skalowanie;
        k = zredukuj(s.typ, dWTypie).k;
    }
    ustawSkale();
}

void AnatomiaSposobu::ustawSkale() {
    F = ex.przedzial().skala;
    const auto uF = static_cast<unsigned>(F);
    moduly.clear();
    sumy.clear();
    const Calkowita jeden = jedynka(F);
    // F is above 1075 and ky at most 1074: d is exact at the scale F.
    const Calkowita d = Y << (uF - ky);
    if (rodzaj != Rodzaj::Skalowanie || k == 0) {
        znakY = d > 0 ? 1 : (d < 0 ? -1 : 0);
        const Calkowita m = mp::abs(d);
        modulY = {m, m};
    } else {
        // r = d - k ln 2, never 0 (ln 2 is irrational): its sign is known
        // once the enclosure leaves 0 out.
        const auto L = ln2(F);
        const Calkowita K = k;
        Przedzialy r = k > 0 ? Przedzialy{d - K * L.gora, d - K * L.dol}
                             : Przedzialy{d - K * L.dol, d - K * L.gora};
        if (r.dol > 0) {
            znakY = 1;
            modulY = r;
        } else if (r.gora < 0) {
            znakY = -1;
            modulY = {-r.gora, -r.dol};
        } else {
            znakY = 0;
            modulY = {Calkowita(0), std::max(Calkowita(-r.dol), r.gora)};
        }
    }
    moduly.push_back({jeden, jeden});
    sumy.push_back({jeden, jeden});
}

AnatomiaSposobu::Przedzialy AnatomiaSposobu::wyraz(int i) const {
    const Przedzialy& m = moduly[static_cast<std::size_t>(i)];
    return znakY < 0 && i % 2 == 1 ? Przedzialy{-m.gora, -m.dol} : m;
}

void AnatomiaSposobu::dojdzDo(int stopien) {
    const auto uF = static_cast<unsigned>(F);
    while (static_cast<int>(moduly.size()) <= stopien) {
        const auto j = static_cast<unsigned>(moduly.size());
        const Przedzialy& t = moduly.back();
        // floor(floor(a / 2^F) / j) = floor(a / (2^F j)), and so for ceilings.
        const Calkowita dol = (t.dol * modulY.dol) >> uF;
        const Calkowita gora = sufit2(t.gora * modulY.gora, uF);
        moduly.push_back({dol / j, sufitPrzez(gora, Calkowita(j))});
    }
    while (static_cast<int>(sumy.size()) <= stopien) {
        const int j = static_cast<int>(sumy.size());
        const Przedzialy t = wyraz(j);
        const Przedzialy& p = sumy.back();
        sumy.push_back({p.dol + t.dol, p.gora + t.gora});
    }
}

bool AnatomiaSposobu::wymierne() const {
    return !ea &&
           (rodzaj != Rodzaj::Skalowanie || k == 0 || (s.forma == Forma::Podrecznikowa && n == 0));
}

int AnatomiaSposobu::znakObciecia() const {
    const bool program = s.forma == Forma::Programu;
    if (rodzaj == Rodzaj::Odwrotnosc) {
        return -1;  // 1 / T_n(-d) > e^d: T_n(-d) leaves out positive terms
    }
    if (znakY == 0) {
        // y = 0: T_n(0) is 1, or 0 for the program's sum with no steps.
        return program && n == 0 ? 1 : 0;
    }
    // e^y - T_n(y) has the sign of y^(n+1) (textbook), of y^n (program).
    const int p = program ? n : n + 1;
    return znakY < 0 && p % 2 == 1 ? -1 : 1;
}

Wiersz AnatomiaSposobu::nastepny() {
    Wiersz w{};
    w.n = n;
    w.S = suma(s, x, n);
    const GraniceWiersza g = granice.nastepny();
    w.granicaObciecia = g.obciecia;
    w.zakres = g.zakres;
    w.granicaZaokraglenia = g.zaokraglenia;
    while (!policz(w)) {
        ex.dokladniej();
        if (ea) {
            ea->dokladniej();
        }
        ustawSkale();
    }
    ++n;
    return w;
}

bool AnatomiaSposobu::policz(Wiersz& w) {
    if (znakY == 0 && rodzaj == Rodzaj::Skalowanie && k != 0) {
        return false;  // the sign of r is not known yet
    }
    const bool program = s.forma == Forma::Programu;
    const auto uF = static_cast<unsigned>(F);
    dojdzDo(n + 2);
    Przedzialy T;
    if (!program) {
        T = sumy[static_cast<std::size_t>(n)];
    } else if (n == 0) {
        T = wyraz(1);
    } else {
        const Przedzialy c = wyraz(n + 1);
        const Przedzialy& p = sumy[static_cast<std::size_t>(n - 1)];
        T = {p.dol + c.dol, p.gora + c.gora};
    }
    Przedzialy M;
    switch (rodzaj) {
        case Rodzaj::Wprost:
            M = T;
            break;
        case Rodzaj::Odwrotnosc: {
            if (T.dol <= 0) {
                return false;
            }
            const Calkowita kwadrat = jedynka(2 * F);
            M = {kwadrat / T.gora, sufitPrzez(kwadrat, T.dol)};
            break;
        }
        case Rodzaj::Skalowanie:
            if (k >= 0) {
                M = {T.dol << static_cast<unsigned>(k), T.gora << static_cast<unsigned>(k)};
            } else {
                M = {podloga2(T.dol, static_cast<unsigned>(-k)),
                     sufit2(T.gora, static_cast<unsigned>(-k))};
            }
            break;
    }
    Przedzialy P;
    if (!ea) {
        P = M;
    } else {
        const Przedzial& e = ea->przedzial();  // e^a > 0
        const Calkowita dol = M.dol >= 0 ? e.dol * M.dol : e.gora * M.dol;
        const Calkowita gora = M.gora >= 0 ? e.gora * M.gora : e.dol * M.gora;
        P = {podloga2(dol, uF), sufit2(gora, uF)};
    }
    const Calkowita jeden = jedynka(F);

    const bool skonczone = skonczona(w.S);
    Calkowita Sf;
    if (skonczone) {
        const Dwojkowa sd = dwojkowa(w.S);
        Sf = sd.m << static_cast<unsigned>(sd.e + F);  // sd.e >= -1074
        if (!zgodne(najblizsza(P.dol - Sf, jeden), najblizsza(P.gora - Sf, jeden),
                    w.zaokraglenie)) {
            if (!wymierne()) {
                return false;
            }
            w.zaokraglenie = zaokraglenieDokladnie(w.S);
        }
    } else {
        w.zaokraglenie = w.S != w.S ? std::numeric_limits<double>::quiet_NaN() : -w.S;
    }

    const Przedzial& e = ex.przedzial();
    if (!zgodne(najblizsza(e.dol, jeden), najblizsza(e.gora, jeden), w.dokladna)) {
        return false;
    }
    const int znak = znakObciecia();
    if (znak == 0) {
        w.obciecie = 0.0;
    } else {
        const double dol = najblizsza(e.dol - P.gora, jeden);
        const double gora = najblizsza(e.gora - P.dol, jeden);
        if (dol == 0.0 && gora == 0.0) {
            w.obciecie = znak < 0 ? -0.0 : 0.0;
        } else if (!zgodne(dol, gora, w.obciecie)) {
            return false;
        }
    }
    if (skonczone) {
        if (!bladIWzgledny(e, Sf, w.blad, w.wzgledny)) {
            return false;
        }
    } else {
        w.blad = w.zaokraglenie;
        w.wzgledny = w.zaokraglenie;
    }
    return s.metoda == Metoda::Horner ? najwiekszyHornera(w) : najwiekszy(w);
}

// The largest of the terms added is the largest of their roundings (each
// rounding is monotonic): the terms rise while their degree is below |y|
// and fall after, so the candidates are the degree 0, the degrees at
// floor|y| (cut to the sum's highest) and the program's correction.
bool AnatomiaSposobu::najwiekszy(Wiersz& w) {
    const bool program = s.forma == Forma::Programu;
    const auto uF = static_cast<unsigned>(F);
    const Calkowita jeden = jedynka(F);
    std::vector<int> stopnie;
    if (program) {
        stopnie.push_back(n + 1);
    }
    const int L = program ? n - 1 : n;
    if (L >= 0) {
        stopnie.push_back(0);
        for (const Calkowita& m : {modulY.dol, modulY.gora}) {
            const Calkowita podloga = m >> uF;
            const int j = podloga > L ? L : podloga.convert_to<int>();
            stopnie.push_back(j);
        }
    }
    double najwiekszy = 0.0;
    for (const int j : stopnie) {
        const Przedzialy& m = moduly[static_cast<std::size_t>(j)];
        double v = 0.0;
        if (!zgodne(najblizsza(m.dol, jeden), najblizsza(m.gora, jeden), v)) {
            return false;
        }
        najwiekszy = std::max(najwiekszy, v);
    }
    w.najwiekszy = najwiekszy;
    return true;
}

// Horner's rule adds, at the step that divides by i, A_i = h_i d / i, h_i
// the exact nested sum from degree i up: A_i = (T_top - T_(i-1)) / t_(i-1),
// beside the start h = 1 and the program's correction. For d >= 0 every
// h_(i-1) is at least h_i (term by term), so A_1 = T_top - 1 is the largest
// addend; for d < 0 a double estimate of every A_i names the few near the
// largest, which are worked out exactly.
bool AnatomiaSposobu::najwiekszyHornera(Wiersz& w) {
    const bool program = s.forma == Forma::Programu;
    const auto uF = static_cast<unsigned>(F);
    const Calkowita jeden = jedynka(F);
    const int gora = program ? n - 1 : n;
    double najwiekszy = 0.0;
    const auto dodaj = [&](const Przedzialy& p) {
        double v = 0.0;
        if (!zgodne(najblizsza(p.dol, jeden), najblizsza(p.gora, jeden), v)) {
            return false;
        }
        najwiekszy = std::max(najwiekszy, v);
        return true;
    };
    if (program && !dodaj(moduly[static_cast<std::size_t>(n) + 1])) {
        return false;
    }
    if (gora >= 0 && !dodaj({jeden, jeden})) {
        return false;
    }
    if (gora >= 1) {
        const Przedzialy& szczyt = sumy[static_cast<std::size_t>(gora)];
        std::vector<int> kandydaci;
        if (znakY >= 0) {
            kandydaci.push_back(1);
        } else {
            const double dd = x - s.srodek;
            std::vector<double> rzedy(static_cast<std::size_t>(gora) + 1);
            Skalowana h = Skalowana::z(1.0);
            double najwyzszy = -std::numeric_limits<double>::infinity();
            for (int i = gora; i >= 1; --i) {
                const Skalowana a = h.razy(dd / static_cast<double>(i));
                rzedy[static_cast<std::size_t>(i)] = a.rzad();
                najwyzszy = std::max(najwyzszy, a.rzad());
                h = a.plusJeden();
            }
            // Below 1/2 an addend is below the start h = 1.
            const double prog = std::max(najwyzszy + std::log2(kBliskoNajwiekszego), -1.0);
            for (int i = 1; i <= gora; ++i) {
                if (rzedy[static_cast<std::size_t>(i)] >= prog) {
                    kandydaci.push_back(i);
                }
            }
        }
        for (const int i : kandydaci) {
            const Przedzialy& p = sumy[static_cast<std::size_t>(i - 1)];
            Calkowita dol = szczyt.dol - p.gora;
            Calkowita gor = szczyt.gora - p.dol;
            const Przedzialy& t = moduly[static_cast<std::size_t>(i - 1)];
            if (t.dol == 0) {
                return false;
            }
            if (dol <= 0 && gor >= 0) {
                // An addend that may be 0 (at d = -(i + 1), say, h_i is 0)
                // counts only where its bound reaches the largest so far.
                const Calkowita modul = std::max(Calkowita(-dol), gor);
                if (wGore(modul, t.dol) <= najwiekszy) {
                    continue;
                }
                return false;
            }
            if (gor < 0) {
                std::swap(dol, gor);
                dol = -dol;
                gor = -gor;
            }
            if (!dodaj({(dol << uF) / t.gora, sufitPrzez(gor << uF, t.dol)})) {
                return false;
            }
        }
    }
    w.najwiekszy = najwiekszy;
    return true;
}

// P - S from the exact sums: P = e^0 M, M rational.
double AnatomiaSposobu::zaokraglenieDokladnie(double S) {
    const bool program = s.forma == Forma::Programu;
    const int stopien = program ? n + 1 : n;
    if (potegi.empty()) {
        potegi.emplace_back(1);
        silnie.emplace_back(1);
        liczniki.emplace_back(1);
    }
    while (static_cast<int>(potegi.size()) <= stopien) {
        const auto j = static_cast<unsigned>(potegi.size());
        potegi.push_back(potegi.back() * Y);
        silnie.push_back(silnie.back() * j);
        liczniki.push_back(((liczniki.back() << ky) * j) + potegi.back());
    }
    const auto un = static_cast<unsigned>(n);
    Calkowita licznik;
    Calkowita mianownik;
    if (rodzaj == Rodzaj::Skalowanie && k != 0) {
        licznik = 1;  // the textbook sum with no steps: T_0 = 1
        mianownik = 1;
    } else if (!program) {
        licznik = liczniki[un];
        mianownik = silnie[un] << (ky * un);
    } else if (n == 0) {
        licznik = Y;
        mianownik = Calkowita(1) << ky;
    } else {
        licznik = ((liczniki[un - 1] << (2 * ky)) * un * (un + 1)) + potegi[un + 1];
        mianownik = silnie[un + 1] << (ky * (un + 1));
    }
    if (rodzaj == Rodzaj::Odwrotnosc) {
        std::swap(licznik, mianownik);  // T_n(-d) > 0
    } else if (rodzaj == Rodzaj::Skalowanie) {
        if (k >= 0) {
            licznik <<= static_cast<unsigned>(k);
        } else {
            mianownik <<= static_cast<unsigned>(-k);
        }
    }
    const Dwojkowa sd = dwojkowa(S);
    if (sd.e >= 0) {
        return najblizsza(licznik - ((sd.m << static_cast<unsigned>(sd.e)) * mianownik), mianownik);
    }
    const auto przesuniecie = static_cast<unsigned>(-sd.e);
    return najblizsza((licznik << przesuniecie) - sd.m * mianownik, mianownik << przesuniecie);
}

}  // namespace taylor::reference
