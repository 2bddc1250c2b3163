#!/usr/bin/env bash
# A long sweep of taylor-explore, 1,000,001 points with 4 steps, trace and
# records to files, beside a plain C program that computes the same sums and
# writes the same bytes with printf's %g. The bytes are compared first; then
# the two run in turn, a pair at a time, so that a change in the machine's
# load falls on both, and the medians, their ratio and the spread are shown.
#   bench/sweep-benchmark.sh BUILD_DIR [PAIRS]    (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) pairs=${2:-10}
explore=$build/explore/taylor-explore reference=$build/bench/sweep-reference
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"

run_explore() { "$explore" sweep --from -1 --to 1 --by 0.000002 --output explore.txt >explore.out; }
run_reference() { "$reference" -1 0.000002 1000001 4 reference.out reference.txt; }

run_explore
run_reference
if ! cmp explore.out reference.out || ! cmp explore.txt reference.txt; then
    echo "the two programs do not write the same bytes" >&2
    exit 1
fi
echo "same bytes: $(wc -l <explore.out) trace lines, $(wc -l <explore.txt) records"

# The wall time of one run, in nanoseconds.
nanoseconds() {
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo $((end - start))
}

# One line a pair: the explorer's time, then the C program's.
for ((i = 0; i < pairs; i++)); do
    echo "$(nanoseconds run_explore) $(nanoseconds run_reference)"
done >times.txt

awk -v pairs="$pairs" '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
            t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
        }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    {
        e[NR] = $1 / 1e9; c[NR] = $2 / 1e9; r[NR] = $1 / $2
        emin = NR == 1 || e[NR] < emin ? e[NR] : emin; emax = e[NR] > emax ? e[NR] : emax
        cmin = NR == 1 || c[NR] < cmin ? c[NR] : cmin; cmax = c[NR] > cmax ? c[NR] : cmax
        rmin = NR == 1 || r[NR] < rmin ? r[NR] : rmin; rmax = r[NR] > rmax ? r[NR] : rmax
    }
    END {
        me = median(e, NR); mc = median(c, NR)
        printf "taylor-explore: median %.3f s (%.3f to %.3f) over %d runs\n", me, emin, emax, pairs
        printf "printf:         median %.3f s (%.3f to %.3f) over %d runs\n", mc, cmin, cmax, pairs
        printf "ratio of the medians %.2f; of each pair from %.2f to %.2f\n", me / mc, rmin, rmax
    }' times.txt
