#!/usr/bin/env bash
# The explorer's %g and %.17g formatters beside std::to_chars
# (bench/FormatterBenchmark.cpp): the time a number of each, and the ratios
# formatter / to_chars, with their spread over the repetitions.
#   bench/formatter-benchmark.sh BUILD_DIR [REPETITIONS]   (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) repetitions=${2:-10}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
benchmark=$build/bench/taylor_formatter_benchmark
[ -x "$benchmark" ] || { echo "${0##*/}: no $benchmark (Google Benchmark missing?)" >&2; exit 1; }
grep -m1 'model name' /proc/cpuinfo
times=$(mktemp)
trap 'rm -f -- "$times"' EXIT
# Each repetition's times, interleaved by the benchmark itself.
"$benchmark" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /^"BM_/ && $1 !~ /_(mean|median|stddev|cv)"$/ {gsub(/"/, "", $1); print $1, $4}' >"$times"
# The ratio of each repetition's pair, since the repetitions are
# interleaved: its median, quartiles and range.
awk "$quantile_functions"'
    {k[$1] = k[$1] + 1; t[$1, k[$1]] = $2 / 1024}
    function line(label, ours, theirs,    n, i, a, b, r) {
        n = k[ours]
        for (i = 1; i <= n; i++) { a[i] = t[ours, i]; b[i] = t[theirs, i]; r[i] = a[i] / b[i] }
        sortnum(a, n); sortnum(b, n); sortnum(r, n)
        printf "%s: %.2f ns a number, to_chars %.2f ns (medians of %d); ratio %.3f (quartiles %.3f to %.3f, range %.3f to %.3f)\n",
            label, quantile(a, n, 0.5), quantile(b, n, 0.5), n, quantile(r, n, 0.5), quantile(r, n, 0.25), quantile(r, n, 0.75), r[1], r[n]
    }
    END {
        line("%g", "BM_G_Explorer", "BM_G_ToChars")
        line("%.17g", "BM_17G_Explorer", "BM_17G_ToChars")
    }' "$times"
