#!/usr/bin/env bash
# The explorer's %g and %.17g formatters beside std::to_chars
# (bench/FormatterBenchmark.cpp): the time a number of each, and the ratios
# formatter / to_chars, with their spread over the repetitions.
#   bench/formatter-benchmark.sh BUILD_DIR [REPETITIONS]   (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) repetitions=${2:-10}
benchmark=$build/bench/taylor_formatter_benchmark
[ -x "$benchmark" ] || { echo "${0##*/}: no $benchmark (Google Benchmark missing?)" >&2; exit 1; }
grep -m1 'model name' /proc/cpuinfo
times=$(mktemp)
trap 'rm -f -- "$times"' EXIT
# Each repetition's times, interleaved by the benchmark itself.
"$benchmark" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /^"BM_/ && $1 !~ /_(mean|median|stddev|cv)"$/ {gsub(/"/, "", $1); print $1, $4}' >"$times"
awk '
    {k[$1] = k[$1] + 1; t[$1, k[$1]] = $2 / 1024}
    function median(name,    n, i, j, v, x) {
        n = k[name]
        for (i = 1; i <= n; i++) v[i] = t[name, i]
        for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
        lo = v[1]; hi = v[n]
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function line(label, ours, theirs,    a, alo, ahi, b, blo, bhi) {
        a = median(ours); alo = lo; ahi = hi
        b = median(theirs); blo = lo; bhi = hi
        printf "%s: %.2f ns a number (%.2f to %.2f), to_chars %.2f ns (%.2f to %.2f), ratio %.3f (%.3f to %.3f)\n",
            label, a, alo, ahi, b, blo, bhi, a / b, alo / bhi, ahi / blo
    }
    END {
        line("%g", "BM_G_Explorer", "BM_G_ToChars")
        line("%.17g", "BM_17G_Explorer", "BM_17G_ToChars")
    }' "$times"
