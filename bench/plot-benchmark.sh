#!/usr/bin/env bash
# The plot command on a large results file beside gnuplot alone drawing the
# same picture from the same file, timed side by side with hyperfine in
# interleaved rounds (bench/rounds.sh).
#   bench/plot-benchmark.sh [LINES] [ROUNDS] [RUNS]     (defaults 100000, 6 and 2)
set -eu
lines=${1:-100000} count=${2:-6} runs=${3:-2}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=bench/rounds.sh
. "$here/bench/rounds.sh"
need_hyperfine
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
# Records shaped like the program's, over a wider range.
awk -v n="$lines" 'BEGIN {
    for (k = 0; k < n; k++) {
        x = -1 + 2 * k / n
        s = 1 + x + x * x / 2 + x * x * x / 6 + x ^ 5 / 120
        printf "%.6g %.6g %.6g %.6g\n", x, s, x, exp(x) - s
    }
}' >big.txt
rounds "$count" "$runs" \
    plot-sweep "bash $here/plot/plot-sweep.sh big.txt sweep.png" \
    gnuplot "gnuplot -d -e \"set terminal pngcairo size 900,900 font 'Sans,11'; set output 'alone.png'; data='big.txt'\" $here/plot/sweep.gp" \
    --warmup 1
