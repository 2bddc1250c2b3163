#!/usr/bin/python3
"""Writes the expected output of the exact explorer commands in this folder,
and the records of one long sweep.

Computed here apart from the program: the sums in Python's IEEE double
arithmetic one operation at a time (1/i! the quotient of the running
rounded factorial, +inf from 171! on, where the term is 0; the powers by
square-and-multiply; the terms added from degree 0 up; the program's
correction term of degree n + 1 as the power divided by (n + 1)!); the
exact sum P of the same terms with fractions.Fraction; e^x with mpmath at
40000 bits, taken exactly as a Fraction. A value is rounded once, by
Python's correctly rounded int / int; a bound is rounded up. The bounds
follow the formulas of the README section "Where the error comes from".

    /usr/bin/python3 tests/golden/reference/expected.py   (needs python3-mpmath)

takes about four minutes; with ONLY_QUICK=1 in the environment it writes only
the quick ones: terms, curves, value, convergence and the sweep's records.
"""
import functools
import math
import os
import sys
from fractions import Fraction

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
# The shared arithmetic is in the folder above; no bytecode is left there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(HERE))
from doubles import power  # noqa: E402
mpmath.mp.prec = 40000
U = Fraction(1, 2**53)
TINY = 2.2250738585072014e-308  # the least normal double


FACT = [1.0]
for i in range(1, 3100):
    FACT.append(FACT[-1] * i if FACT[-1] != math.inf else math.inf)


def term(x, i):
    """The double term of degree i; 0 where i! is infinite."""
    if i == 0:
        return 1.0
    if FACT[i] == math.inf:
        return 0.0
    return (1.0 / FACT[i]) * power(x, i)


def degrees(n, program):
    """The degrees of the sum with n steps, in the order they are added."""
    return list(range(n)) + [n + 1] if program else list(range(n + 1))


def double_sum(x, n, program):
    s = 0.0
    for j, d in enumerate(degrees(n, program)):
        if program and d == n + 1:
            if FACT[d] != math.inf:
                s = s + power(x, d) / FACT[d]
        elif j == 0:
            s = 1.0
        else:
            s = s + term(x, d)
    return s


def nearest(q):
    try:
        return q.numerator / q.denominator
    except OverflowError:
        return math.inf if q > 0 else -math.inf


def up(q):
    f = nearest(q)
    return math.nextafter(f, math.inf) if finite(f) and Fraction(f) < q else f


@functools.lru_cache(maxsize=None)
def exact_term(x, d):
    return Fraction(x) ** d / math.factorial(d)


def e_to(x):
    man, exp = mpmath.exp(mpmath.mpf(x)).man_exp
    return Fraction(man) * Fraction(2) ** exp


def finite(v):
    return v - v == 0.0


def range_word(x, n, program):
    """Where the sum's operations stay: None, 'underflow' or 'overflow'."""
    if program and n >= 170 or not program and n > 170:
        return "overflow"
    pow_top = n + 1 if program else n
    term_top = n - 1 if program else n
    powers = [power(x, j) for j in range(2, pow_top + 1)]
    terms = [term(x, j) for j in range(2, term_top + 1)]
    partial = [double_sum(x, j, False) for j in range(0, term_top + 1)]
    corr = power(x, n + 1) / FACT[n + 1] if program else 1.0
    s = double_sum(x, n, program)
    if any(not finite(v) for v in powers + terms + partial + [corr, s]):
        return "overflow"
    if x != 0 and any(abs(v) < TINY for v in powers + terms):
        return "underflow"
    if x != 0 and program and n >= 1 and abs(corr) < TINY:
        return "underflow"
    return None


def rounding_count(d, n, program):
    """Roundings of the degree-d term (its own and the additions after it)."""
    if program and d == n + 1:
        own = n + (1 + max(0, d - 22) if d >= 3 else 0)
        return own + (1 if n >= 1 else 0)
    if d <= 1:
        own = 0
    elif d == 2:
        own = 1  # x * x: 1 / 2! and the product by it are exact
    else:
        own = 1 + max(0, d - 22) + (d - 1) + 1
    additions = n if d == 0 else n + 1 - d
    return own + additions


def fmt(v):
    if v != v:
        return "nan"
    return "%.17g" % v


def anatomy_row(x, n, program, E):
    s = double_sum(x, n, program)
    P = sum(exact_term(x, d) for d in degrees(n, program))
    trunc = nearest(E - P)
    if s == s and finite(s):
        S = Fraction(s)
        err, rel, rnd = nearest(E - S), nearest((E - S) / E), nearest(P - S)
    else:
        err = rel = rnd = math.nan if s != s else -s
    M = max(Fraction(1), E)
    if program:
        tb = up(abs(exact_term(x, n)) + M * abs(exact_term(x, n + 2)))
    else:
        tb = up(M * abs(exact_term(x, n + 1)))
    word = range_word(x, n, program)
    if word is not None:
        rb = word
    elif program and n == 0:
        rb = fmt(0.0)
    else:
        kmax = 2 * n + 4
        total = sum(rounding_count(d, n, program) * abs(exact_term(x, d))
                    for d in degrees(n, program))
        rb = fmt(up(total / (2**53 - kmax)))
    largest = nearest(max(abs(exact_term(x, d)) for d in degrees(n, program)))
    fields = [fmt(x), str(n)] + [fmt(v) for v in (s, nearest(E), err, rel, trunc, rnd, tb)]
    return " ".join(fields + [rb, fmt(largest)]) + "\n"


def call(command, *words):
    """A table's first line: its call, every parameter spelt out, as written."""
    return "# taylor-explore " + " ".join((command,) + words) + "\n"


def form_word(program):
    return "program" if program else "textbook"


# The sums' method, type and centre at their defaults, as a call gives them.
DEFAULT_SUM = ("--method", "forward", "--type", "double", "--center", "0")


def anatomy(texts, max_steps, program):
    """anatomy at the points as written (texts), in the order given."""
    points = [float(t) for t in texts]
    at = [w for t in texts for w in ("--at", t)]
    out = [call("anatomy", *at, "--max-steps", str(max_steps), "--form", form_word(program))]
    out += ["# x n S exact error relative truncation rounding truncation_bound "
           "rounding_bound largest\n"]
    for k, x in enumerate(points):
        if k:
            out.append("\n\n")
        E = e_to(x)
        for n in range(max_steps + 1):
            out.append(anatomy_row(x, n, program, E))
    return "".join(out)


def needed(words, program, max_steps=1000):
    """needed with --tolerance, --from, --to and --by as written (words)."""
    out = [call("needed", "--tolerance", words[0], "--from", words[1], "--to", words[2],
                "--by", words[3], "--max-steps", str(max_steps), "--form", form_word(program),
                *DEFAULT_SUM),
           "# x n\n"]
    tolerance, start, stop, by = (float(w) for w in words)
    count = math.floor((stop - start) / by + 1e-9) + 1
    x = start
    # The tolerance is the double its text reads as.
    T = Fraction(tolerance)
    for _ in range(count):
        E = e_to(x)
        found = "none"
        for n in range(max_steps + 1):
            s = double_sum(x, n, program)
            if finite(s) and abs(E - Fraction(s)) <= T * E:
                found = str(n)
                break
        out.append("%s %s\n" % (fmt(x), found))
        x = x + by
    return "".join(out)


def terms(text, n, program):
    out, s = [call("terms", text, "--steps", str(n), "--form", form_word(program)), "# i t S\n"], 0.0
    x = float(text)
    for j, d in enumerate(degrees(n, program)):
        if program and d == n + 1:
            t = power(x, d) / FACT[d] if FACT[d] != math.inf else 0.0
        else:
            t = term(x, d)
        s = 1.0 if j == 0 and d == 0 else s + t
        out.append("%d %s %s\n" % (d, fmt(t), fmt(s)))
    return "".join(out)


def curves(steps, words, program):
    """curves with --from, --to and --by as written (words)."""
    out = [call("curves", "--steps", ",".join(str(k) for k in steps), "--from", words[0],
                "--to", words[1], "--by", words[2], "--form", form_word(program), *DEFAULT_SUM)]
    start, stop, by = (float(w) for w in words)
    count = math.floor((stop - start) / by + 1e-9) + 1
    out, x = out + ["# x exp" + "".join(" S_%d" % k for k in steps) + "\n"], start
    for _ in range(count):
        sums = " ".join(fmt(double_sum(x, k, program)) for k in steps)
        out.append("%s %s %s\n" % (fmt(x), fmt(math.exp(x)), sums))
        x = x + by
    return "".join(out)


def convergence(texts, max_steps, program):
    points = [float(t) for t in texts]
    at = [w for t in texts for w in ("--at", t)]
    out = [call("convergence", *at, "--max-steps", str(max_steps), "--form", form_word(program),
                *DEFAULT_SUM),
           "# x n S exp(x)-S ulp\n"]
    for k, x in enumerate(points):
        if k:
            out.append("\n\n")
        e = math.exp(x)
        for n in range(max_steps + 1):
            s = double_sum(x, n, program)
            d = e - s
            out.append("%s %d %s %s %g\n" % (fmt(x), n, fmt(s), fmt(d), d / math.ulp(e)))
    return "".join(out)


def sweep_records(steps, start, stop, by):
    """The records "x S x exp(x)-S" of a sweep with the program's form."""
    count = math.floor((stop - start) / by + 1e-9) + 1
    out, x = [], start
    for _ in range(count):
        s = double_sum(x, steps, True)
        out.append("%g %g %g %g\n" % (x, s, x, math.exp(x) - s))
        x = x + by
    return "".join(out)


def write(name, text):
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        f.write(text)


# The points as a call writes them.
MIDDLE = ["-20", "-1", "0", "1", "20"]
ENDS = ["-745", "-740", "709.75", "745"]
TINY_POINTS = ["1e-300", "5e-324", "-2.5e-308"]
# Where the reference's rules turn: at 66 the power of degree 170 overflows
# and the one of degree 169 does not; at 1 every term up to degree 170 is
# normal, so only the factorials end the bound; at 2.5 with 2 steps the
# term the program skips is the largest; -0 with 0 steps sums to an exact 0.
BOUNDARY_POINTS = ["66", "1", "2.5", "-0"]
# Pairs of neighbouring doubles: at the first of each a term is exactly the
# least normal double, at the second just below it. The degree-3 term
# (1/3!) * x^3 for the textbook sum with 3 steps; the program's correction
# x^11 / 11! with 10 steps.
SMALLEST_NORMAL = ["5.110913851014446e-103", "5.110913851014445e-103",
                   "5.279477248699917e-28", "5.279477248699916e-28"]
# The ends of the exact commands' points and step counts.
REFERENCE_ENDS = ["-745", "745"]
for form, program in (("program", True), ("textbook", False)):
    write("terms-minus-20-%s.stdout" % form, terms("-20", 60, program))
    write("terms-beyond-170-%s.stdout" % form, terms("1", 175, program))
    write("terms-none-%s.stdout" % form, terms("0.5", 0, program))
    write("curves-%s.stdout" % form, curves([0, 1, 2, 4, 8, 200], ["-1", "1", "0.5"], program))
    s = double_sum(0.5, 25, program)
    write("value-25-steps-%s.stdout" % form,
          "%s 25 %s %s\n" % (fmt(0.5), fmt(s), fmt(math.exp(0.5) - s)))
    write("convergence-%s.stdout" % form, convergence(["-1", "0.5"], 25, program))
    # e^0 and e^-1e-17 are 1, a power of two: the unit is the step above it.
    write("convergence-power-of-two-%s.stdout" % form, convergence(["0", "-1e-17"], 3, program))
    write("terms-minus-zero-%s.stdout" % form, terms("-0", 0, program))
    if program:
        # A trace that fills the console's buffer near the 400th of its 1001 points.
        write("sweep-by-0.002.file", sweep_records(4, -1.0, 1.0, 0.002))
    write("terms-minus-745-%s.stdout" % form, terms("-745", 1000, program))
    write("terms-745-%s.stdout" % form, terms("745", 1000, program))
    if os.environ.get("ONLY_QUICK"):
        continue
    write("anatomy-middle-%s.stdout" % form, anatomy(MIDDLE, 100, program))
    write("anatomy-ends-%s.stdout" % form, anatomy(ENDS, 200, program))
    write("anatomy-tiny-%s.stdout" % form, anatomy(TINY_POINTS, 30, program))
    write("needed-wide-%s.stdout" % form, needed(["1e-12", "-30", "30", "0.25"], program))
    write("needed-near-%s.stdout" % form, needed(["1e-15", "-1", "1", "0.01"], program))
    write("anatomy-boundaries-%s.stdout" % form, anatomy(BOUNDARY_POINTS, 172, program))
    write("anatomy-smallest-normal-%s.stdout" % form, anatomy(SMALLEST_NORMAL, 11, program))
    write("needed-ends-%s.stdout" % form, needed(["1e-15", "-745", "745", "1490"], program))
    write("anatomy-reference-ends-%s.stdout" % form, anatomy(REFERENCE_ENDS, 1000, program))
