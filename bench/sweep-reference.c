/* The long sweep of taylor-explore written as a plain C program: the same
 * sums, one rounded operation at a time, and the same bytes, from printf's
 * %g with full buffering. The benchmark times taylor-explore against it.
 *   sweep-reference FROM BY POINTS STEPS TRACE RECORDS
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static double power(double b, int k) {
    unsigned n = (unsigned)k;
    double z = 1.0;
    for (;;) {
        if (n & 1u) z = z * b;
        n >>= 1;
        if (n == 0) return z;
        b = b * b;
    }
}

int main(int argc, char** argv) {
    if (argc != 7) {
        fprintf(stderr, "usage: sweep-reference FROM BY POINTS STEPS TRACE RECORDS\n");
        return 2;
    }
    const double from = strtod(argv[1], NULL), by = strtod(argv[2], NULL);
    const long points = strtol(argv[3], NULL, 10);
    const int steps = (int)strtol(argv[4], NULL, 10);
    FILE* trace = fopen(argv[5], "w");
    FILE* records = fopen(argv[6], "w");
    if (trace == NULL || records == NULL || steps > 20) return 1;
    static char traceBuffer[1 << 16], recordBuffer[1 << 16];
    setvbuf(trace, traceBuffer, _IOFBF, sizeof traceBuffer);
    setvbuf(records, recordBuffer, _IOFBF, sizeof recordBuffer);
    double factorial[23] = {1.0};
    for (int i = 1; i < 23; ++i) factorial[i] = factorial[i - 1] * i;
    double x = from;
    for (long k = 0; k < points; ++k) {
        const double e = exp(x);
        fprintf(trace, "Badany punkt: %g, ilosc krokow: %d\n", x, steps);
        double s = steps > 0 ? 1.0 : 0.0;
        for (int i = 1; i < steps; ++i) {
            const double q = 1.0 / factorial[i];
            const double t = q * power(x, i);
            s = s + t;
            fprintf(trace, "Krok %d - %g\n", i, s);
        }
        s = s + power(x, steps + 1) / factorial[steps + 1];
        fprintf(trace, "Wynik: %g, Wynik klasy math: %g\n", s, e);
        fprintf(trace, "________________________________\n");
        fprintf(records, "%g %g %g %g\n", x, s, x, e - s);
        x = x + by;
    }
    return fclose(trace) != 0 || fclose(records) != 0;
}
