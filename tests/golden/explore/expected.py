#!/usr/bin/env python3
"""Writes the expected output of the taylor-explore cases in this folder.

The sums are computed here apart from the program, in Python's IEEE double
arithmetic one operation at a time: 1/i! as the quotient of the factorial
(the running product rounded after each multiplication, +inf from 171! on,
where the term is 0), the powers by square-and-multiply, the terms added
from left to right, and the correction term of degree n + 1 as the power
divided by (n + 1)!. The text is C's %g (six digits) and %.17g. A sweep's
points are counted exactly on the decimals as written (Fraction), and
reached by repeated addition in double. The single-precision runs round to
float after each operation named, through struct's 4-byte float.

    python3 tests/golden/explore/expected.py   (from the project's folder)
"""
from fractions import Fraction
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The shared arithmetic is in the folder above; no bytecode is left there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(HERE))
from doubles import power  # noqa: E402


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


def exp(x):
    """The maths library's exp, which gives inf where e^x is above every double."""
    try:
        return math.exp(x)
    except OverflowError:
        return math.inf


def sweep(steps, start, stop, by):
    count = math.floor((Fraction(stop) - Fraction(start)) / Fraction(by)) + 1
    out, records, x, by = [], [], float(start), float(by)
    for _ in range(count):
        out.append("Badany punkt: %g, ilosc krokow: %d\n" % (x, steps))
        s = series(x, steps, out)
        out.append("Wynik: %g, Wynik klasy math: %g\n" % (s, exp(x)))
        out.append("_" * 32 + "\n")
        records.append("%g %g %g %g\n" % (x, s, x, exp(x) - s))
        x = x + by
    return "".join(out), "".join(records)


def write(name, text):
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        f.write(text)


for name, args in {
    "one-point-30-steps": (30, "0.5", "0.5", "0.1"),
    "no-steps-by-half": (0, "-1", "1", "0.5"),
    "wide-by-0.7": (2, "-3", "3", "0.7"),
    # 9.9999999991 increments: 10 points, not 11.
    "tenths-short-of-one": (0, "0", "0.99999999991", "0.1"),
    # 10 increments exactly, though the additions end at -999.9999000000003.
    "near-minus-1000": (0, "-1000", "-999.9999", "1e-5"),
    # exp(x) is above every double from 709.78 on.
    "past-the-doubles": (0, "708", "712", "2"),
}.items():
    trace, records = sweep(*args)
    write(name + ".stdout", trace)
    write(name + ".file", records)

def c_g(form, v):
    """C's printf of one double, with its sign of a NaN."""
    if math.isnan(v):
        return ("-" if math.copysign(1.0, v) < 0 else "") + "nan"
    return form % v


def g(form, v):
    """A double as the explorer's own tables write it: any NaN as "nan"."""
    return "nan" if math.isnan(v) else form % v


def value_line(x, n):
    s = series(x, n)
    return "%s %d %s %s\n" % (g("%.17g", x), n, g("%.17g", s), g("%.17g", exp(x) - s))


write("value-25-steps.stdout", value_line(0.5, 25))
write("value-minus-point-5.stdout", value_line(-0.5, 4))
write("value-most-steps.stdout", value_line(0.5, 1000000))
write("value-710.stdout", value_line(710.0, 1000))


def convergence(texts, most):
    """convergence at the points as written (texts), the program's form."""
    points = [float(t) for t in texts]
    at = "".join(" --at " + t for t in texts)
    rows = ["# taylor-explore convergence%s --max-steps %d --form program --method forward"
            " --type double --center 0\n" % (at, most),
            "# x n S exp(x)-S ulp\n"]
    for k, x in enumerate(points):
        if k > 0:
            rows.append("\n\n")
        e = exp(x)
        for n in range(most + 1):
            s = series(x, n)
            d = e - s
            rows.append("%.17g %d %.17g %.17g %s\n" % (x, n, s, d, g("%g", d / math.ulp(e))))
    return "".join(rows)


write("convergence-default-points.stdout", convergence(["-1", "-0.5", "0.5", "1"], 2))
# exp(710) is infinite, so its error in ulps is not a number; exp(-745) is
# the least subnormal.
write("convergence-not-a-number.stdout", convergence(["710", "-745"], 2))


def f32(v):
    try:
        return struct.unpack("f", struct.pack("f", v))[0]
    except OverflowError:
        return math.copysign(math.inf, v)


def power32(b, k):
    z = 1.0
    while True:
        if k & 1:
            z = f32(z * b)
        k >>= 1
        if k == 0:
            return z
        b = f32(b * b)


def exact_factorial(i):
    return float(math.factorial(i))  # exact up to 22!


def float_trace():
    x = f32(0.785)
    s, out = 1.0, ["Badany punkt: 0\n"]
    for i in range(1, 14):
        t = f32((1.0 / exact_factorial(i)) * power32(x, i))
        s = f32(s + t)
        out.append("Krok: %d, wynik: %g, silnia: %d\n" % (i, s, math.factorial(i)))
    return "".join(out)


def float_sum(x):
    s = 1.0
    for i in range(1, 14):
        t = f32((1.0 / exact_factorial(i)) * power(float(x), i))
        s = f32(s + t)
    return "%s\nWynik dla: %d wynosi: %s\nMaksymalna ilosc krokow: 13\n" % ("_" * 32, x, c_g("%g", s))


write("float-trace.stdout", float_trace())
write("float-sum-2.stdout", float_sum(2))
write("float-sum-int-max.stdout", float_sum(2147483647))
write("float-sum-int-min.stdout", float_sum(-2147483648))
# The Windows runtime's stream writes a NaN without its sign.
write("float-sum-int-min-windows.stdout", float_sum(-2147483648).replace("-nan", "nan"))


# Tables for the C++ tests, as initialiser lists.

def old_rule(start, stop, by):
    """The count by floating point with a tolerance, which rounding misleads."""
    try:
        return math.floor((float(stop) - float(start)) / float(by) + 1e-9) + 1
    except (OverflowError, ValueError):
        return None


def point_counts():
    cases = [("-1", "1", "0.1"), ("-3", "3", "0.7"), ("0", "0.99999999991", "0.1"),
             ("-1000", "-999.9999", "1e-5"), ("-1e308", "1e308", "1e308"), ("0.5", "0.5", "0.1"),
             ("0", "9999999", "1"), ("0", "0.9999999", "1e-7"), ("1e-300", "3e-300", "1e-300"),
             ("+2", "2.0000000000000000000001", "1e-22"), ("-0", "+0", "5"),
             ("0.1", "0.3", "0.1"), ("0.7", "2.1", "0.7"), ("-5e-1", ".5", ".25"),
             ("1E2", "1.5e+2", "2.5E1"), ("0", "1", "3"), ("-2.5", "-2.5000000000000000001", "1")]
    # Decimals whose count the old rule gets wrong, found by a deterministic walk.
    found, used = 0, set()
    for a in range(-40, 40, 7):
        for h in ("0.1", "0.3", "0.7", "1.1", "0.01", "0.07", "1e-5", "3e-7"):
            for k in (3, 7, 10, 29, 49, 99):
                start = Fraction(a, 10)
                stop = start + k * Fraction(h)
                for shift in (Fraction(0), Fraction(-1, 10**11), Fraction(1, 10**11)):
                    s = stop + shift
                    text = "%.13f" % s if shift else str(float(s)) if float(Fraction(float(s))) == s else None
                    if text is None or Fraction(text) != s:
                        continue
                    st = str(float(start))
                    wrong = old_rule(st, text, h) != math.floor((s - start) / Fraction(h)) + 1
                    if wrong and found < 12 and (a, h) not in used:
                        cases.append((st, text, h))
                        used.add((a, h))
                        found += 1
    lines = []
    for start, stop, by in cases:
        count = math.floor((Fraction(stop) - Fraction(start)) / Fraction(by)) + 1
        if count < 1:
            continue
        lines.append('{"%s", "%s", "%s", %d},\n' % (start, stop, by, count))
    return "".join(lines)


def value_sums():
    lines = []
    for x in (-5.99, -1.0, -0.1, -1.3877787807814457e-16, 0.001, 0.7, 3.3, 20.0, -60.0):
        for n in (0, 1, 4, 13, 21, 40, 169, 170, 171, 1000):
            lines.append("{%s, %d, %s},\n" % (x.hex(), n, series(x, n).hex()))
    return "".join(lines)


write("point-counts.inc", point_counts())
write("value-sums.inc", value_sums())
