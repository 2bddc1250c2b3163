#!/usr/bin/env bash
# taylor-explore needed over 100,001 points to a relative error of 1e-15,
# timed in interleaved rounds (bench/rounds.sh), one run of each a round,
# beside curves over the same points with 20 steps (a command that sums the
# series in double and writes a line a point, without the exact reference);
# the target is at most 5 s for needed.
#   bench/needed-benchmark.sh BUILD_DIR [RUNS] [FROM TO BY]   (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) runs=${2:-10}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
need_hyperfine
from=${3:--1} to=${4:-1} by=${5:-0.00002}
explore=$build/explore/taylor-explore
target=5
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
needed="$explore needed --tolerance 1e-15 --from $from --to $to --by $by >needed.txt"
curves="$explore curves --steps 20 --from $from --to $to --by $by >curves.txt"
bash -c "$needed"
echo "needed: $(($(wc -l <needed.txt) - 1)) points, $(grep -c ' none$' needed.txt || true) reaching no step count"
rounds "$runs" 1 needed "$needed" curves "$curves"
# The target is for needed's median over the rounds.
awk -v target="$target" "$quantile_functions"'
    {m[++n] = $1}
    END {
        sortnum(m, n); t = quantile(m, n, 0.5)
        printf "needed: median %.3f s, %s the target of %d s\n", t, (t <= target ? "meets" : "MISSES"), target
    }' rounds.txt
