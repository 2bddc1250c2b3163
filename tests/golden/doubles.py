"""The double arithmetic that the tests' expected-output scripts share.

Imported by explore/expected.py and reference/expected.py from this folder.
"""


def power(b, k):
    """b**k as the program's pow takes it: square-and-multiply, each product
    rounded to double, 1 / b**|k| for a negative k; 1.0 for k = 0."""
    n, z = abs(k), 1.0
    while True:
        if n & 1:
            z = z * b
        n >>= 1
        if n == 0:
            return z if k >= 0 else 1.0 / z
        b = b * b
