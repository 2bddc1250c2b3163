#!/usr/bin/env python3
"""Writes the expected output of the taylor-explore cases in this folder.

The sums are computed here apart from the program, in Python's IEEE double
arithmetic one operation at a time: 1/i! as the quotient of the factorial
(the running product rounded after each multiplication, +inf from 171! on,
where the term is 0), the powers by square-and-multiply, the terms added
from left to right, and the correction term of degree n + 1 as the power
divided by (n + 1)!. The text is C's %g (six digits) and %.17g.

    python3 tests/golden/explore/expected.py   (from the project's folder)
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def power(b, k):
    n, z = abs(k), 1.0
    while True:
        if n & 1:
            z = z * b
        n >>= 1
        if n == 0:
            return z if k >= 0 else 1.0 / z
        b = b * b


def factorial(n):
    if n > 170:
        return math.inf
    f = 1.0
    for i in range(2, n + 1):
        f = f * i
    return f


def series(x, n, trace=None):
    s = 1.0 if n > 0 else 0.0
    for i in range(1, n):
        if factorial(i) != math.inf:
            s = s + (1.0 / factorial(i)) * power(x, i)
        if trace is not None:
            trace.append("Krok %d - %g\n" % (i, s))
    if factorial(n + 1) != math.inf:
        s = s + power(x, n + 1) / factorial(n + 1)
    return s


def sweep(steps, start, stop, by):
    count = math.floor((stop - start) / by + 1e-9) + 1
    out, records, x = [], [], start
    for _ in range(count):
        out.append("Badany punkt: %g, ilosc krokow: %d\n" % (x, steps))
        s = series(x, steps, out)
        out.append("Wynik: %g, Wynik klasy math: %g\n" % (s, math.exp(x)))
        out.append("_" * 32 + "\n")
        records.append("%g %g %g %g\n" % (x, s, x, math.exp(x) - s))
        x = x + by
    return "".join(out), "".join(records)


def write(name, text):
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        f.write(text)


for name, args in {
    "one-point-30-steps": (30, 0.5, 0.5, 0.1),
    "no-steps-by-half": (0, -1.0, 1.0, 0.5),
    "wide-by-0.7": (2, -3.0, 3.0, 0.7),
}.items():
    trace, records = sweep(*args)
    write(name + ".stdout", trace)
    write(name + ".file", records)

x, n = 0.5, 25
s = series(x, n)
write("value-25-steps.stdout", "%.17g %d %.17g %.17g\n" % (x, n, s, math.exp(x) - s))
