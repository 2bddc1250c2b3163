#!/usr/bin/python3
"""Writes counts.inc: the classical rounding bound sum_j gamma_(K_j) |t_j| of
the forward and backward sums, the recurrence and Horner's rule, with every
count K_j found by running the method and following each of its values: a
value carries, for each term it holds, the roundings that term has been
through, and every operation that does not give its exact result adds one
to each term it touches. The points have full significands, so that every
operation that may round does. t_j is the exact term |d|^j / j!, u 2^-53 or
2^-24, gamma_K = K u / (1 - K u); the bound is written as the doubles just
below and just above it.

Apart from the program, and from the bounds' own way of counting: this
follows the operations of methods.py one by one.

    /usr/bin/python3 tests/golden/reference/counts.py   (needs python3-mpmath)
"""
import os
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bounds  # noqa: E402
import methods as m  # noqa: E402

POINTS = [0.7853981633974483, -1.2345678901234567, 7.123456789012345, -19.876543210987654,
          16.789012345678901, -16.543210987654321]
STEPS = [1, 2, 3, 5, 12, 20, 30]
METHODS = ["forward", "backward", "recurrence", "horner"]


class V:
    """A value of the type, with the roundings of each term it holds (key
    None: a factor, not yet a term)."""

    def __init__(self, v, counts):
        self.v, self.counts = v, counts


def factor(v):
    return V(v, {None: 0})


def op(f, a, b, kind):
    v = m.op(f, a.v, b.v, kind)
    exact = {"+": Fraction(a.v) + Fraction(b.v), "*": Fraction(a.v) * Fraction(b.v),
             "/": Fraction(a.v) / Fraction(b.v)}[kind]
    r = 0 if Fraction(v) == exact else 1
    if kind == "+":
        counts = {}
        for c in (a.counts, b.counts):
            for k, n in c.items():
                assert k is not None
                counts[k] = max(counts.get(k, 0), n + r)
        return V(v, counts)
    # A product or quotient by a factor b: every term of a goes through it.
    assert set(b.counts) == {None}
    return V(v, {k: n + b.counts[None] + r for k, n in a.counts.items()})


def term(x, degree):
    """A factor that becomes the term of its degree."""
    return V(x.v, {degree: x.counts[None]})


def factorials(f):
    fact, inv = [factor(1.0)], [factor(1.0)]
    for i in range(1, len(m.FACTS[f][0])):
        fact.append(op(f, fact[-1], factor(float(i)), "*"))
        inv.append(op(f, factor(1.0), fact[-1], "/"))
    return fact, inv


FACTS = {f: factorials(f) for f in (m.DOUBLE, m.FLOAT)}
# The running factorial is exact up to 22! in double and 13! in float.
assert [c.counts[None] for c in FACTS[m.DOUBLE][0][22:24]] == [0, 1]
assert [c.counts[None] for c in FACTS[m.FLOAT][0][13:15]] == [0, 1]


def power(f, b, k):
    return m.power(f, b, k, factor(1.0), op)


def terms(f, d, n, program):
    fact, inv = FACTS[f]
    out = []
    for i in range(0, (n - 1 if program else n) + 1):
        out.append(term(factor(1.0), 0) if i == 0 else
                   term(op(f, inv[i], power(f, d, i), "*"), i))
    if program:
        out.append(term(op(f, power(f, d, n + 1), fact[n + 1], "/"), n + 1))
    return out


def add_all(f, values):
    s = V(0.0, {})
    for v in values:
        s = op(f, s, v, "+")
    return s


def recurrence(f, d, n, program):
    t, s = factor(1.0), V(0.0, {})
    last = n - 1 if program else n
    for i in range(0, n + 2 if program else n + 1):
        if i > 0:
            t = op(f, op(f, t, d, "*"), factor(float(i)), "/")
        if i <= last or i == n + 1 and program:
            s = op(f, s, term(t, i), "+")
    return s


def horner(f, d, n, program):
    top = n - 1 if program else n
    h = term(factor(1.0), top)
    for i in range(top, 0, -1):
        # The 1 of this step is the term of degree i - 1.
        h = op(f, term(factor(1.0), i - 1), op(f, op(f, h, d, "*"), factor(float(i)), "/"), "+")
    if program:
        h = op(f, h, terms(f, d, n, program)[-1], "+")
    return h


def traced(f, name, d, n, program):
    d = factor(d)
    if name == "forward":
        return add_all(f, terms(f, d, n, program))
    if name == "backward":
        return add_all(f, list(reversed(terms(f, d, n, program))))
    return globals()[name](f, d, n, program)


def main():
    lines = ["// Written by counts.py: method, type, form, x, n, the sum, and the bound"
             " sum gamma_(K_j) |t_j| from below and from above."]
    L = m.literal
    for f in (m.DOUBLE, m.FLOAT):
        u = Fraction(1, 2**(f.p))
        for x in POINTS:
            x = m.to(f, x)
            for name in METHODS:
                for program in (True, False):
                    for n in STEPS:
                        try:
                            s = traced(f, name, x, n, program)
                        except OverflowError:  # a value beyond the type's range
                            continue
                        assert s.v == m.method_sum(f, name, x, n, program)
                        g = Fraction(0)
                        for degree, K in s.counts.items():
                            t = abs(Fraction(x)) ** degree
                            for i in range(2, degree + 1):
                                t /= i
                            g += K * u / (1 - K * u) * t
                        lo, hi = bounds.pair(g.numerator, g.denominator)
                        lines.append("{taylor::Metoda::%s, taylor::Typ::%s, taylor::Forma::%s, "
                                     "%s, %d, %s, %s, %s}," % (
                                         name.capitalize(), f.name.capitalize(),
                                         "Programu" if program else "Podrecznikowa",
                                         L(x), n, L(s.v), L(lo), L(hi)))
    with open(os.path.join(HERE, "counts.inc"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
