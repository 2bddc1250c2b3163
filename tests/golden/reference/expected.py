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

takes about eight minutes; with ONLY_QUICK=1 in the environment it writes only
the quick ones: terms, curves, value, convergence and the sweep's records;
with ONLY_WAYS=1 only those of the methods, types and centres (anatomy-ways.inc
for tests/AnatomiaMetodTest.cpp, and terms), about four minutes.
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
# The methods' sums, in double and in float, one operation at a time. It
# sets mpmath's precision when imported: ours is set after it.
sys.path.insert(0, HERE)
import methods  # noqa: E402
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
    out = [call("anatomy", *at, "--max-steps", str(max_steps), "--form", form_word(program),
                *DEFAULT_SUM)]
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
    out, s = [call("terms", text, "--steps", str(n), "--form", form_word(program), *DEFAULT_SUM),
              "# i t S\n"], 0.0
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


# Every way of summing: method, type, form and centre (methods.py sums them).
# P = e^a M(d), d = x - a exactly: M(d) = T_n(d), the form's polynomial of
# every degree; 1 / T_n(-d) where the reciprocal takes its quotient (d
# rounded below 0); 2^k T_n(d - k ln 2) for the reduced sum, k its own.
# e^a, ln 2 and the terms are mpmath numbers at 40000 bits; where P is
# rational (a = 0, no ln 2 in it) and P - S rounds to 0 it is worked out in
# fractions, exactly. A truncation that rounds to 0 takes the sign of
# e^y - T_n(y) (of y^(n+1), textbook, or y^n, program) or is exactly 0
# where e^d = M(d), at d = 0 with M(0) = 1.

def mp_of(q):
    return mpmath.mpf(q.numerator) / q.denominator


def fraction_of(v):
    sign, man, exp, _ = mpmath.mpf(v)._mpf_
    return (-1 if sign else 1) * Fraction(man) * Fraction(2) ** exp


def way(f, name, x, a):
    """The branch a way takes at x: its kind, its k, y exactly (or None) and y."""
    d = Fraction(x) - Fraction(a)
    dhat = methods.op(f, methods.to(f, x), methods.to(f, a), "-")
    if name == "reciprocal" and dhat < 0:
        return "quotient", 0, -d, mp_of(-d)
    if name == "reduced":
        k = methods.reduce(f, dhat)[0]
        if k != 0:
            return "scaling", k, None, mp_of(d) - k * mpmath.log(2)
        return "scaling", 0, d, mp_of(d)
    return "plain", 0, d, mp_of(d)


def polynomial(values, n, program):
    """T_n from the values y^i / i! (a list), in either form."""
    if not program:
        return sum(values[:n + 1])
    return sum(values[:n]) + values[n + 1]


def added_degrees(n, program):
    return degrees(n, program)


def horner_largest(y, n, program):
    """The largest of Horner's exact addends h_i y / i, its start 1 and the correction."""
    top = n - 1 if program else n
    best = abs(y) ** (n + 1) / math.factorial(n + 1) if program else mpmath.mpf(0)
    if top >= 0:
        best = max(best, mpmath.mpf(1))
    h = mpmath.mpf(1)
    for i in range(top, 0, -1):
        added = h * y / i
        best = max(best, abs(added))
        h = 1 + added
    return best


def way_rows(f, name, program, a, x, steps):
    """anatomy's exact columns of one way at x for the step counts given."""
    kind, k, y_exact, y = way(f, name, x, a)
    ea = mpmath.exp(mpmath.mpf(a)) if a != 0 else mpmath.mpf(1)
    E = e_to(x)
    E_mp = mp_of(E)
    values = [mpmath.mpf(1)]
    for i in range(1, max(steps) + 3):
        values.append(values[-1] * y / i)
    rows = []
    for n in steps:
        s = methods.total(f, name, x, a, n, program)
        T = polynomial(values, n, program)
        M = 1 / T if kind == "quotient" else mpmath.ldexp(T, k) if kind == "scaling" else T
        P = ea * M
        rational = a == 0 and (y_exact is not None or (not program and n == 0))
        if finite(s):
            S = Fraction(s)
            err, rel = nearest(E - S), nearest((E - S) / E)
            rnd = nearest(fraction_of(P - s))
            if rnd == 0 and rational:
                exact_T = (polynomial([y_exact ** i / math.factorial(i) for i in range(n + 2)],
                                      n, program) if y_exact is not None else Fraction(1))
                exact_P = (1 / exact_T if kind == "quotient" else
                           exact_T * Fraction(2) ** k if kind == "scaling" else exact_T)
                rnd = nearest(exact_P - S)
        else:
            err = rel = rnd = math.nan if s != s else -s
        # The sign of e^y - T_n(y), or 0 where e^x = P.
        if kind == "quotient":
            sign = -1
        elif y == 0:
            sign = 1 if program and n == 0 else 0
        else:
            p = n if program else n + 1
            sign = -1 if y < 0 and p % 2 == 1 else 1
        trunc = nearest(fraction_of(E_mp - P)) if sign != 0 else 0.0
        if sign != 0 and trunc == 0:
            trunc = math.copysign(0.0, sign)
        if name == "horner":
            largest = horner_largest(y, n, program)
        else:
            largest = max(abs(values[i]) for i in added_degrees(n, program))
        fields = ["taylor::Metoda::" + name.capitalize(), "taylor::Typ::" + f.name.capitalize(),
                  "taylor::Forma::" + ("Programu" if program else "Podrecznikowa"),
                  methods.literal(a), methods.literal(x), str(n)]
        fields += [methods.literal(v) for v in (s, nearest(E), err, rel, trunc, rnd,
                                                 nearest(fraction_of(largest)))]
        rows.append("{" + ", ".join(fields) + "},\n")
    return rows


# The points where the ways fail differently: cancellation, x = 0 and its
# neighbours, tiny points of either sign, growth, the ends of double's range and a
# subnormal e^x, about 0 and two other centres.
WAY_POINTS = [-20.0, -1.0, 0.0, -0.0, 1e-300, -2.5e-308, 20.0, 700.0, -745.0, -740.0]
WAY_CENTRES = [0.0, 1.5, -20.0]
WAY_STEPS = [0, 1, 2, 5, 20, 60]


def way_anatomy():
    out = ["// Written by expected.py: method, type, form, centre, x, n, then S, exact,\n"
           "// error, relative, truncation, rounding and largest of anatomy.\n"]
    for name in methods.METHODS:
        for f in (methods.DOUBLE, methods.FLOAT):
            for program in (True, False):
                for a in WAY_CENTRES:
                    for x in WAY_POINTS:
                        out += way_rows(f, name, program, a, x, WAY_STEPS)
    return "".join(out)


def way_terms(f, name, x, a, n, program):
    """terms of one way, from the methods' own steps."""
    op = methods.op
    d = op(f, methods.to(f, x), methods.to(f, a), "-")
    lines = []
    top_fact = len(methods.FACTS[f][0]) - 1

    def forward_lines(v, order, compensated=False):
        values = methods.terms(f, v, n, program)
        last = n - 1 if program else n
        kept = [(i, values[i]) for i in range(0, min(last, top_fact) + 1)]
        if program:
            kept.append((n + 1, values[-1]))
        s = c = 0.0
        for i, t in (reversed(kept) if order < 0 else kept):
            if compensated:
                u = op(f, s, t, "+")
                if abs(s) >= abs(t):
                    c = op(f, c, op(f, op(f, s, u, "-"), t, "+"), "+")
                else:
                    c = op(f, c, op(f, op(f, t, u, "-"), s, "+"), "+")
                s = u
                lines.append((i, t, op(f, s, c, "+")))
            else:
                s = op(f, s, t, "+")
                lines.append((i, t, s))

    if name in ("forward", "backward", "compensated"):
        forward_lines(d, -1 if name == "backward" else 1, name == "compensated")
    elif name == "reciprocal":
        forward_lines(-d if d < 0 else d, 1)
    elif name == "reduced":
        forward_lines(methods.reduce(f, d)[1], 1)
    elif name == "recurrence":
        t, s, last = 1.0, 0.0, n - 1 if program else n
        stopped = False
        for i in range(0, last + 1):
            if i > 0:
                t = op(f, op(f, t, d, "*"), float(i), "/")
            s = op(f, s, t, "+")
            lines.append((i, t, s))
            if (t == 0 and i > 0) or s != s:
                stopped = True
                break
        if program and not stopped:
            for i in range(last + 1, n + 2):
                if i > 0:
                    t = op(f, op(f, t, d, "*"), float(i), "/")
            lines.append((n + 1, t, op(f, s, t, "+")))
    elif name == "horner":
        top = n - 1 if program else n
        correction = methods.terms(f, d, n, program)[-1] if program else 0.0
        if top < 0:
            lines.append((n + 1, correction, op(f, 0.0, correction, "+")))
        else:
            h = 1.0
            lines.append((top, h, h))
            for i in range(top, 0, -1):
                added = op(f, op(f, h, d, "*"), float(i), "/")
                h = op(f, 1.0, added, "+")
                lines.append((i - 1, added, h))
            if program:
                lines.append((n + 1, correction, op(f, h, correction, "+")))
    out = [call("terms", methods.text(x), "--steps", str(n), "--form", form_word(program),
                "--method", name, "--type", f.name, "--center", methods.text(a)), "# i t S\n"]
    out += ["%d %s %s\n" % (i, fmt(t), fmt(s)) for i, t, s in lines]
    result = methods.total(f, name, x, a, n, program)
    if a != 0 or name == "reduced" or (name == "reciprocal" and d < 0):
        out.append("# result %s\n" % fmt(result))
    return "".join(out)


# terms of the ways whose steps differ most: Horner's rule from the top
# down, the recurrence past float's factorials, the reciprocal's quotient
# in float about a centre, the reduced sum's scaling, compensation, and the
# backward sum about -20.
WAY_TERMS = [
    ("horner", methods.DOUBLE, -20.0, 0.0, 20, True),
    ("recurrence", methods.FLOAT, 1.0, 0.0, 40, True),
    ("reciprocal", methods.FLOAT, -20.0, 1.5, 28, False),
    ("reduced", methods.DOUBLE, 700.0, 0.0, 10, True),
    ("compensated", methods.DOUBLE, -1.0, 0.0, 6, False),
    ("backward", methods.DOUBLE, 20.0, -20.0, 12, True),
    ("horner", methods.FLOAT, 0.5, 0.0, 0, True),
]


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


def write_ways():
    for name, f, x, a, n, program in WAY_TERMS:
        write("terms-%s-%s.stdout" % (name, f.name), way_terms(f, name, x, a, n, program))
    if not os.environ.get("ONLY_QUICK"):
        write("anatomy-ways.inc", way_anatomy())


if os.environ.get("ONLY_WAYS"):
    write_ways()
    sys.exit(0)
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
write_ways()
