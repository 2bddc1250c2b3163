#!/usr/bin/python3
"""Writes bounds.inc: for every method, type, form and centre at a table of
points and step counts, the sum S and the exact magnitudes |e^x - P| (the
truncation) and |P - S| (the rounding), each as the pair of doubles just
below and just above it, for the test that the bounds hold.

Computed here apart from the program: S by methods.py (each operation
rounded apart), P exactly where it is rational (fractions), else with
mpmath at 6000 bits (e^a, e^x, ln 2), each value then taken within
2^-5800 times the values it came from: its pair of doubles is rigorous
however much cancels.

    /usr/bin/python3 tests/golden/reference/bounds.py   (needs python3-mpmath)
"""
import functools
import math
import os
import sys
from fractions import Fraction

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import methods as m  # noqa: E402

mpmath.mp.prec = 6000
SLACK = Fraction(1, 2**200)

POINTS = [-745.0, -740.0, -700.0, -90.0, -20.0, -1.0, -1e-300, 0.0, 1e-300, 1.0, 20.0, 700.0]
CENTRES = [0.0, 1.5, -20.0]
STEPS = {"double": [0, 1, 2, 5, 20, 60, 100, 170, 171, 200],
         "float": [0, 1, 2, 5, 20, 33, 34, 35, 60, 100, 170, 171, 200]}


def frac(v):
    """An mpf as an exact (numerator, denominator)."""
    man, exp_ = int(v.man), int(v.exp)
    return (man << exp_, 1) if exp_ >= 0 else (man, 1 << -exp_)


def rounded(num, den, upwards):
    """num / den >= 0 (den > 0) rounded to a double, down or up."""
    if num == 0:
        return 0.0
    e = num.bit_length() - den.bit_length()  # 2^(e-1) < q < 2^(e+1)
    if e > 1025:
        return math.inf if upwards else m.DOUBLE.max
    # 60 bits more than a double's 53, the rest in the remainder.
    shift = 60 - e
    q, r = divmod(num << shift, den) if shift >= 0 else divmod(num, den << -shift)
    # q 2^-shift <= num/den < (q + 1) 2^-shift, q of 60 or 61 bits: Python's
    # float() rounds q to nearest, and a step out settles the direction.
    v = math.ldexp(float(q), -shift) if -shift > -1074 - 64 else 0.0
    exact = r == 0 and Fraction(v) == Fraction(q, 1) / Fraction(2) ** shift
    if upwards:
        if not exact and Fraction(v) <= Fraction(q, 1) / Fraction(2) ** shift:
            v = math.nextafter(v, math.inf)
        return v
    if not exact and Fraction(v) >= Fraction(q, 1) / Fraction(2) ** shift:
        v = math.nextafter(v, 0.0)
    return v


def pair(num, den):
    """|num / den| outwards, for an exact rational."""
    num = abs(num)
    return rounded(num, den, False), rounded(num, den, True)


def near(v, *scale):
    """|v| outwards for an mpf v worked out at 6000 bits from values no
    larger than those of scale: its error is below 2^-5800 times theirs."""
    err = sum((Fraction(*frac(abs(w))) for w in scale), Fraction(0)) / 2**5800
    a = abs(Fraction(*frac(v)))
    lo, hi = max(a - err, Fraction(0)), a + err
    return (rounded(lo.numerator, lo.denominator, False),
            rounded(hi.numerator, hi.denominator, True))


@functools.lru_cache(maxsize=None)
def taylor_exact(y, n, program):
    """The form's polynomial at the dyadic y, as (numerator, denominator)
    over 2^(K D) D!, D the highest degree: no gcd along the way."""
    N, K = y.numerator, y.denominator.bit_length() - 1
    D = n + 1 if program else n
    top = n - 1 if program else n
    degrees = [i for i in range(D + 1) if i <= top or (program and i == n + 1)]
    num, power = 0, 1  # N^i; falling[i] = D!/i!
    falling = [1] * (D + 2)
    for i in range(D - 1, -1, -1):
        falling[i] = falling[i + 1] * (i + 1)
    for i in range(D + 1):
        if i in degrees:
            num += power * falling[i] << (K * (D - i))
        power *= N
    den = falling[0] << (K * D)
    return num, den


def taylor(y, n, program):
    """The form's polynomial at an mpf y."""
    t, total = mpmath.mpf(1), mpmath.mpf(0)
    top = n - 1 if program else n
    for i in range(0, n + 2):
        if i > 0:
            t = t * y / i
        if i <= top or (program and i == n + 1):
            total += t
    return total


@functools.lru_cache(maxsize=None)
def exp(v):
    return mpmath.exp(mpmath.mpf(v))


def mp(num, den):
    return mpmath.mpf(num) / den


def row(f, name, x, a, n, program):
    E = m.to(f, m.exp_nearest(a, f))
    S = m.total(f, name, x, a, n, program)
    d = Fraction(x) - Fraction(a)
    dh = m.op(f, m.to(f, x), m.to(f, a), "-")
    ea, ex = exp(a), exp(x)
    # P as an exact (num, den) where it is rational, else as an mpf.
    P = None
    if name == "reciprocal" and dh < 0:
        num, den = taylor_exact(-d, n, program)
        if a == 0.0:
            P = (den, num)
        Pm = ea * mp(den, num)
    elif name == "reduced" and m.reduce(f, dh)[0] != 0:
        k = m.reduce(f, dh)[0]
        if not program and n == 0:
            # T_0(r) = 1 whatever r is: P = e^a 2^k.
            if a == 0.0:
                P = (1 << k, 1) if k >= 0 else (1, 1 << -k)
            Pm = mpmath.ldexp(ea, k)
        else:
            r = mp(d.numerator, d.denominator) - k * mpmath.log(2)
            Pm = ea * mpmath.ldexp(taylor(r, n, program), k)
    else:
        num, den = taylor_exact(d, n, program)
        if a == 0.0:
            P = (num, den)
        Pm = ea * mp(num, den)
    # The truncation: exactly 0 where d = 0 and the polynomial is 1.
    if d == 0 and not (program and n == 0):
        trunc = (0.0, 0.0)
    else:
        trunc = near(ex - Pm, ex, Pm)
    if not m.finite(S):
        rnd = (math.inf, math.inf)
    elif P is not None:
        sn, sd = Fraction(S).numerator, Fraction(S).denominator
        rnd = pair(P[0] * sd - sn * P[1], P[1] * sd)
    else:
        rnd = near(Pm - mpmath.mpf(S), Pm, mpmath.mpf(S))
    return E, S, trunc, rnd


def main():
    lines = ["// Written by bounds.py: method, type, form, centre, E_a, x, n, S, and the"
             " truncation and the rounding, each from below and from above."]
    L = m.literal
    for f in (m.DOUBLE, m.FLOAT):
        for a in CENTRES:
            for name in m.METHODS:
                for program in (True, False):
                    for x in POINTS:
                        for n in STEPS[f.name]:
                            E, S, t, r = row(f, name, x, a, n, program)
                            lines.append("{taylor::Metoda::%s, taylor::Typ::%s, taylor::Forma::%s, "
                                         "%s, %s, %s, %d, %s, %s, %s, %s, %s}," % (
                                             name.capitalize(), f.name.capitalize(),
                                             "Programu" if program else "Podrecznikowa",
                                             L(a), L(E), L(x), n, L(S), L(t[0]), L(t[1]),
                                             L(r[0]), L(r[1])))
    with open(os.path.join(HERE, "bounds.inc"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
