/* What a whole run of taylor costs at the least: a minimal C program that
 * writes taylor's bytes, console and results file, with the same flushes
 * (one a line), then reads a number. The benchmark times taylor against it.
 */
#include <math.h>
#include <stdio.h>

int main(void) {
    FILE* records = fopen("filemoje.txt", "w");
    if (records == NULL) return 1;
    const double factorial[6] = {1, 1, 2, 6, 24, 120};
    double x = -1.0;
    for (int k = 0; k < 21; ++k) {
        const double e = exp(x);
        printf("Badany punkt: %g, ilosc krokow: 4\n", x);
        fflush(stdout);
        double s = 1.0, p = 1.0;
        for (int i = 1; i < 4; ++i) {
            p = i == 3 ? x * (x * x) : p * x;
            s = s + (1.0 / factorial[i]) * p;
            printf("Krok %d - %g\n", i, s);
            fflush(stdout);
        }
        s = s + (x * ((x * x) * (x * x))) / factorial[5];
        printf("Wynik: %g, Wynik klasy math: %g\n", s, e);
        fflush(stdout);
        printf("________________________________\n");
        fflush(stdout);
        fprintf(records, "%g %g %g %g\n", x, s, x, e - s);
        fflush(records);
        x = x + 0.1;
    }
    double pause;
    return scanf("%lf", &pause) < -1;
}
