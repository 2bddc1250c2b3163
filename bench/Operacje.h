// The arithmetic the sums do, counted by running the evaluator's own
// templates on a value type that records each operation instead of
// computing: how many multiplications, additions and divisions a sum takes,
// and which chains of them lie on its longest dependent path.
#ifndef TAYLOR_BENCH_OPERACJE_H
#define TAYLOR_BENCH_OPERACJE_H

#include <array>
#include <vector>

#include "evaluator/Series.h"

namespace taylor::bench {

// The operations along one dependent path: multiplications, additions
// (subtractions among them), divisions.
using Sciezka = std::array<int, 3>;

// A value of a sum: a constant the compiler knows, or the result of
// operations, with every path to it that no other path outlasts whatever
// the latencies are.
struct Koszt {
    bool stala = true;
    double wartosc = 0.0;
    std::vector<Sciezka> sciezki{Sciezka{}};
};

// The operations of one sum, and whether the compiler folds its constants:
// in the unrolled code of a fixed step count it drops a multiplication or
// division by 1 and a subtraction of 0 (exact in IEEE arithmetic); in the
// general loop the constants come from a table at run time.
struct Liczniki {
    Sciezka operacje{};
    bool skladaj = false;
};

Liczniki& liczniki();

// The sum's operations and longest paths for n steps: the unrolled code up
// to kNajwiekszaStalaIlosc, the general loop beyond, as the evaluator runs
// them, one lane's worth.
struct OperacjeSumy {
    Sciezka operacje{};
    std::vector<Sciezka> sciezki;
};

OperacjeSumy operacjeSumy(int n);

}  // namespace taylor::bench

namespace taylor::detail {

template <>
inline bench::Koszt rozlej<bench::Koszt>(double d) {
    return bench::Koszt{true, d, {bench::Sciezka{}}};
}

}  // namespace taylor::detail

namespace taylor::bench {

enum Rodzaj { kMnozenie = 0, kDodawanie = 1, kDzielenie = 2 };

// The paths of an operation's result: those of both operands, the
// dominated dropped, each one operation longer.
Koszt dzialanie(const Koszt& l, const Koszt& r, Rodzaj rodzaj);

inline Koszt operator*(const Koszt& l, const Koszt& r) {
    if (liczniki().skladaj) {
        if (l.stala && r.stala) {
            return detail::rozlej<Koszt>(l.wartosc * r.wartosc);
        }
        if (l.stala && l.wartosc == 1.0) {
            return r;
        }
        if (r.stala && r.wartosc == 1.0) {
            return l;
        }
    }
    return dzialanie(l, r, kMnozenie);
}

inline Koszt operator/(const Koszt& l, const Koszt& r) {
    if (liczniki().skladaj) {
        if (l.stala && r.stala) {
            return detail::rozlej<Koszt>(l.wartosc / r.wartosc);
        }
        if (r.stala && r.wartosc == 1.0) {
            return l;
        }
    }
    return dzialanie(l, r, kDzielenie);
}

// 0 + x is not x for x = -0, so no addition is dropped.
inline Koszt operator+(const Koszt& l, const Koszt& r) {
    if (liczniki().skladaj && l.stala && r.stala) {
        return detail::rozlej<Koszt>(l.wartosc + r.wartosc);
    }
    return dzialanie(l, r, kDodawanie);
}

// The one subtraction, of the expansion point 0, is a literal the compiler
// drops in the general loop too.
inline Koszt operator-(const Koszt& l, const Koszt& r) {
    if (liczniki().skladaj && l.stala && r.stala) {
        return detail::rozlej<Koszt>(l.wartosc - r.wartosc);
    }
    if (r.stala && r.wartosc == 0.0) {
        return l;
    }
    return dzialanie(l, r, kDodawanie);
}

}  // namespace taylor::bench

#endif  // TAYLOR_BENCH_OPERACJE_H
