// What of this machine's limits the evaluator's own benchmark measures
// beside its figures, in the same loop as theirs.
#ifndef TAYLOR_BENCH_GRANICE_H
#define TAYLOR_BENCH_GRANICE_H

namespace taylor::bench {

// 0 + x, as a function of another source that the compiler cannot see
// into: the cost of the call itself, with the one-point form's arguments.
double pustePolaczenie(double x, int n);

}  // namespace taylor::bench

#endif  // TAYLOR_BENCH_GRANICE_H
