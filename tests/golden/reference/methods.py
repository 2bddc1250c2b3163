#!/usr/bin/python3
"""Writes methods.inc: the sums of every method, in double and in float,
about 0 and about other centres, for the evaluator's test of them.

Computed here apart from the program. Double operations are Python's own
IEEE doubles, one at a time. Float operations are done on the exact values
(fractions.Fraction) and rounded to float by round_to below, which is
written from the definition of IEEE rounding (nearest, ties to even,
gradual underflow, infinity past the range). e^a is taken from mpmath at
2000 bits and rounded the same way. The ln 2 constants of the reduction
are worked out here and checked against the words of the definition.

    /usr/bin/python3 tests/golden/reference/methods.py   (needs python3-mpmath)
"""
import math
import os
from fractions import Fraction

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
mpmath.mp.prec = 2000

METHODS = ["forward", "backward", "recurrence", "horner", "compensated",
           "reciprocal", "reduced"]


class Format:
    def __init__(self, name, p, emin, emax):
        self.name, self.p, self.emin, self.emax = name, p, emin, emax
        self.max = Fraction(2**p - 1) * Fraction(2) ** (emax - p + 1)


DOUBLE = Format("double", 53, -1022, 1023)
FLOAT = Format("float", 24, -126, 127)


def round_to(q, f, sign_of_zero=1.0):
    """The value of format f nearest to the rational q, as a Python float."""
    if q == 0:
        return math.copysign(0.0, sign_of_zero)
    s = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # 2^e <= a < 2^(e+1); the spacing of the format there:
    e = max(e, f.emin)
    quantum = Fraction(2) ** (e - f.p + 1)
    m = a / quantum
    n = m.numerator // m.denominator
    rest = m - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    v = n * quantum
    if v > f.max:
        return s * math.inf
    return s * float(v) if v != 0 else math.copysign(0.0, s)


def exact(v):
    return Fraction(v)


def finite(v):
    return not (math.isinf(v) or math.isnan(v))


def op(f, a, b, kind):
    """a kind b rounded once to f, IEEE special values included."""
    if f is DOUBLE:
        if kind == "+":
            return a + b
        if kind == "-":
            return a - b
        if kind == "*":
            return a * b
        if b == 0:
            if a == 0 or math.isnan(a):
                return math.nan
            return math.copysign(math.inf, a) * math.copysign(1.0, b)
        return a / b
    if not (finite(a) and finite(b)) or (kind == "/" and b == 0):
        # The special values behave alike in both formats.
        return op(DOUBLE, a, b, kind)
    if kind == "+":
        q = exact(a) + exact(b)
        z = a + b  # only its sign, for an exact zero
    elif kind == "-":
        q = exact(a) - exact(b)
        z = a - b
    elif kind == "*":
        q = exact(a) * exact(b)
        z = math.copysign(1.0, a) * math.copysign(1.0, b)
    else:
        q = exact(a) / exact(b)
        z = math.copysign(1.0, a) * math.copysign(1.0, b)
    return round_to(q, f, z if q == 0 else 1.0)


def to(f, v):
    """A double rounded to f."""
    if f is DOUBLE or not finite(v):
        return v
    return round_to(exact(v), f, v)


def largest_finite_factorial(f):
    s, i = 1.0, 0
    while True:
        t = op(f, s, float(i + 1), "*")
        if math.isinf(t) or i + 1 > 170:
            return i
        s, i = t, i + 1


def factorials(f):
    fact, inv = [1.0], [1.0]
    for i in range(1, largest_finite_factorial(f) + 1):
        fact.append(op(f, fact[-1], float(i), "*"))
        inv.append(op(f, 1.0, fact[-1], "/"))
    return fact, inv


FACTS = {DOUBLE: factorials(DOUBLE), FLOAT: factorials(FLOAT)}


def power(f, b, k, one=1.0, operation=op):
    """pow(b, k) by squaring, as the program computes it; `one` and
    `operation` let another script follow the same products."""
    n, z = k, one
    while True:
        if n & 1:
            z = operation(f, z, b, "*")
        n >>= 1
        if n == 0:
            return z
        b = operation(f, b, b, "*")


def terms(f, d, n, program):
    """The values the sum adds, by degree; 0 where i! is infinite."""
    fact, inv = FACTS[f]
    top = len(fact) - 1
    out = []
    for i in range(0, (n - 1 if program else n) + 1):
        out.append(1.0 if i == 0 else
                   op(f, inv[i], power(f, d, i), "*") if i <= top else 0.0)
    if program:
        out.append(op(f, power(f, d, n + 1), fact[n + 1], "/") if n + 1 <= top else 0.0)
    return out


def add_all(f, values):
    s = 0.0
    for v in values:
        s = op(f, s, v, "+")
    return s


def forward(f, d, n, program):
    return add_all(f, terms(f, d, n, program))


def backward(f, d, n, program):
    return add_all(f, reversed(terms(f, d, n, program)))


def compensated(f, d, n, program):
    s = c = 0.0
    for v in terms(f, d, n, program):
        t = op(f, s, v, "+")
        if abs(s) >= abs(v):
            c = op(f, c, op(f, op(f, s, t, "-"), v, "+"), "+")
        else:
            c = op(f, c, op(f, op(f, v, t, "-"), s, "+"), "+")
        s = t
    return op(f, s, c, "+")


def recurrence(f, d, n, program):
    t, s = 1.0, 0.0
    last = n - 1 if program else n
    for i in range(0, n + 2 if program else n + 1):
        if i > 0:
            t = op(f, op(f, t, d, "*"), float(i), "/")
        if i <= last:
            s = op(f, s, t, "+")
        elif i == n + 1:
            s = op(f, s, t, "+")
    return s


def horner(f, d, n, program):
    top = n - 1 if program else n
    if top < 0:
        return op(f, 0.0, terms(f, d, n, program)[-1], "+")
    h = 1.0
    for i in range(top, 0, -1):
        h = op(f, 1.0, op(f, op(f, h, d, "*"), float(i), "/"), "+")
    if program:
        h = op(f, h, terms(f, d, n, program)[-1], "+")
    return h


LN2 = Fraction(mpmath.log(2).man) * Fraction(2) ** mpmath.log(2).exp


def reduction(f):
    """ln 2 cut to p - b bits, b the bits of the largest k, the rounded rest,
    the rounded 1 / ln 2, and the largest k."""
    bits = 11 if f is DOUBLE else 8
    high = Fraction(math.floor(LN2 * 2 ** (f.p - bits)), 2 ** (f.p - bits))
    return (float(high), round_to(LN2 - high, f), round_to(1 / LN2, f), 2 ** bits)


def scale(f, v, k):
    """v 2^k rounded once."""
    if v == 0 or not finite(v):
        return v
    return round_to(exact(v) * Fraction(2) ** k, f, v)


def round_half_away(v):
    return math.copysign(float(math.floor(Fraction(abs(v)) + Fraction(1, 2))), v)


def reduce(f, d):
    high, low, inverse, K = reduction(f)
    kd = op(f, d, inverse, "*")
    if math.isnan(kd):
        kd = 0.0
    kd = round_half_away(min(max(kd, -K), K))
    r = op(f, op(f, d, op(f, kd, high, "*"), "-"), op(f, kd, low, "*"), "-")
    return int(kd), r


def method_sum(f, name, d, n, program):
    if name == "reciprocal":
        return op(f, 1.0, forward(f, -d, n, program), "/") if d < 0 else forward(f, d, n, program)
    if name == "reduced":
        k, r = reduce(f, d)
        return scale(f, forward(f, r, n, program), k)
    return globals()[name](f, d, n, program)


def exp_nearest(a, f):
    e = mpmath.exp(mpmath.mpf(a))
    return round_to(Fraction(e.man) * Fraction(2) ** e.exp, f) if a != 0 else 1.0


def total(f, name, x, a, n, program):
    d = op(f, to(f, x), to(f, a), "-")
    return op(f, to(f, exp_nearest(a, f)), method_sum(f, name, d, n, program), "*")


POINTS = [-20.0, -1.0, -0.0, 0.0, 1e-300, 0.5, 1.0, 20.0, 700.0, -745.0, -0.1]
CENTRES = [0.0, 1.5, -20.0]
STEPS = [0, 1, 4, 20, 60, 171, 200]


def literal(v):
    """v as C++ source."""
    if math.isnan(v):
        return "kNan"
    if math.isinf(v):
        return "kInf" if v > 0 else "-kInf"
    return v.hex()


def main():
    high, low, inverse, K = reduction(DOUBLE)
    h = float.fromhex
    assert (high, low, inverse, K) == (h("0x1.62e42fefa38p-1"), h("0x1.ef35793c7673p-45"),
                                       h("0x1.71547652b82fep+0"), 2048)
    assert reduction(FLOAT) == (h("0x1.62e4p-1"), h("0x1.7f7d1cp-20"), h("0x1.715476p+0"), 256)
    assert len(FACTS[DOUBLE][0]) == 171 and len(FACTS[FLOAT][0]) == 35
    lines = []
    for f in (DOUBLE, FLOAT):
        for a in CENTRES:
            for name in METHODS:
                for program in (True, False):
                    for x in POINTS:
                        for n in STEPS:
                            s = total(f, name, x, a, n, program)
                            lines.append("{%s, %s, %s, %s, %s, %s, %d, %s}," % (
                                "taylor::Metoda::" + name.capitalize(),
                                "taylor::Typ::" + f.name.capitalize(),
                                "taylor::Forma::" + ("Programu" if program else "Podrecznikowa"),
                                literal(a), literal(to(f, exp_nearest(a, f))), literal(x), n, literal(s)))
    with open(os.path.join(HERE, "methods.inc"), "w") as out:
        out.write("// Written by methods.py: method, type, form, centre, e^a, x, n, sum.\n")
        out.write("\n".join(lines) + "\n")


def g(v):
    """A double as the explorer's tables write it: 17 digits, any NaN "nan"."""
    return "nan" if math.isnan(v) else "%.17g" % v


def text(v):
    """A number as a call writes it: the shortest text that reads back, "-30", "7.5"."""
    t = repr(v)
    return t[:-2] if t.endswith(".0") else t


def call(command, *words):
    """A table's first line: its call, every parameter spelt out."""
    return "# taylor-explore " + " ".join((command,) + words) + "\n"


def form_word(program):
    return "program" if program else "textbook"


def value_line(x, n, name, f, a, program=True):
    s = total(f, name, x, a, n, program)
    return "%s %d %s %s\n" % (g(x), n, g(s), g(math.exp(x) - s))


def convergence(points, most, name, f, a):
    at = [w for x in points for w in ("--at", text(x))]
    rows = [call("convergence", *at, "--max-steps", str(most), "--form", "program", "--method",
                 name, "--type", f.name, "--center", text(a)),
            "# x n S exp(x)-S ulp\n"]
    for k, x in enumerate(points):
        if k > 0:
            rows.append("\n\n")
        e = math.exp(x)
        for n in range(most + 1):
            s = total(f, name, x, a, n, True)
            d = e - s
            u = d / math.ulp(e)
            rows.append("%s %d %s %s %s\n" % (g(x), n, g(s), g(d), "nan" if math.isnan(u) else "%g" % u))
    return "".join(rows)


def curves(start, stop, by, steps, name, f, a):
    rows = [call("curves", "--steps", ",".join(str(k) for k in steps), "--from", text(start),
                 "--to", text(stop), "--by", text(by), "--form", "program", "--method", name,
                 "--type", f.name, "--center", text(a)),
            "# x exp" + "".join(" S_%d" % k for k in steps) + "\n"]
    count = math.floor((Fraction(stop) - Fraction(start)) / Fraction(by)) + 1
    x = start
    for _ in range(count):
        rows.append(g(x) + " " + g(math.exp(x)) +
                    "".join(" " + g(total(f, name, x, a, k, True)) for k in steps) + "\n")
        x = x + by
    return "".join(rows)


def write(name, text):
    with open(os.path.join(HERE, name), "w") as out:
        out.write(text)


def exp_exact(x):
    e = mpmath.exp(mpmath.mpf(x))
    return Fraction(e.man) * Fraction(2) ** e.exp


def relative(x, s):
    if math.isnan(s):
        return math.nan
    if math.isinf(s):
        return -s
    e = exp_exact(x)
    return round_to((e - Fraction(s)) / e, DOUBLE)


def points(start, stop, by):
    count = math.floor((Fraction(stop) - Fraction(start)) / Fraction(by)) + 1
    x = start
    for _ in range(count):
        yield x
        x = x + by


def compare(n, start, stop, by, f, a, names, program=True):
    rows = [call("compare", "--steps", str(n), "--from", text(start), "--to", text(stop),
                 "--by", text(by), "--form", form_word(program), "--type", f.name,
                 "--center", text(a), "--methods", ",".join(names)),
            "# x " + " ".join(names) + "\n"]
    for x in points(start, stop, by):
        rows.append(g(x) + "".join(" " + g(relative(x, total(f, m, x, a, n, program)))
                                   for m in names) + "\n")
    return "".join(rows)


def needed(tolerance, start, stop, by, most, f, a, name, program=True):
    rows = [call("needed", "--tolerance", text(tolerance), "--from", text(start), "--to",
                 text(stop), "--by", text(by), "--max-steps", str(most), "--form",
                 form_word(program), "--method", name, "--type", f.name, "--center", text(a)),
            "# x n\n"]
    for x in points(start, stop, by):
        e = exp_exact(x)
        found = "none"
        for n in range(most + 1):
            s = total(f, name, x, a, n, program)
            if finite(s) and abs(e - Fraction(s)) <= Fraction(tolerance) * e:
                found = str(n)
                break
        rows.append(g(x) + " " + found + "\n")
    return "".join(rows)


def commands():
    write("compare-all.stdout", compare(20, -30.0, 30.0, 7.5, DOUBLE, 0.0, METHODS))
    write("compare-float-centre.stdout",
          compare(12, -3.0, 3.0, 1.5, FLOAT, 1.0, ["reduced", "horner", "forward"], False))
    write("compare-centre-textbook.stdout",
          compare(20, -30.0, 30.0, 2.5, DOUBLE, -20.0, METHODS, False))
    write("needed-reduced.stdout", needed(1e-15, -20.0, 20.0, 5.0, 1000, DOUBLE, 0.0, "reduced"))
    write("needed-reciprocal-float.stdout",
          needed(1e-6, -6.0, 0.0, 1.5, 100, FLOAT, 1.5, "reciprocal"))
    write("needed-horner-textbook.stdout",
          needed(1e-12, -5.0, 5.0, 2.5, 1000, DOUBLE, 0.0, "horner", False))
    write("value-methods.stdout",
          value_line(-20.0, 100, "reciprocal", DOUBLE, 0.0))
    write("value-methods-float.stdout",
          value_line(-1.0, 20, "compensated", FLOAT, 0.5))
    write("convergence-horner-float.stdout",
          convergence([-20.0, 3.0], 12, "horner", FLOAT, -19.5))
    write("curves-backward-centre.stdout",
          curves(-2.0, 2.0, 1.0, [2, 30], "backward", DOUBLE, 1.0))


if __name__ == "__main__":
    main()
    commands()
