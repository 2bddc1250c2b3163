#!/usr/bin/env bash
# The plot command on a large results file beside gnuplot alone drawing the
# same picture from the same file, timed side by side with hyperfine.
#   bench/plot-benchmark.sh [LINES] [RUNS]     (defaults 100000 and 5)
set -eu
lines=${1:-100000} runs=${2:-5}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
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
hyperfine --runs "$runs" --warmup 1 --export-json times.json \
    --command-name gnuplot \
    "gnuplot -d -e \"set terminal pngcairo size 900,900 font 'Sans,11'; set output 'alone.png'; data='big.txt'\" $here/plot/sweep.gp" \
    --command-name plot-sweep "bash $here/plot/plot-sweep.sh big.txt sweep.png"
# hyperfine prints means; the comparison is of medians.
awk -F'[:,]' '$1 ~ /"command"/ {name = $2} $1 ~ /"median"/ {m[++k] = $2; n[k] = name}
    END { printf "medians: %s %.3f s, %s %.3f s; ratio %.2f\n", n[1], m[1], n[2], m[2], m[2] / m[1] }' times.json
