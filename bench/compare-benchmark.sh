#!/usr/bin/env bash
# taylor-explore compare over 100,001 points at 20 steps with all seven
# methods, timed in interleaved rounds (bench/rounds.sh), one run of each a
# round, beside curves over the same points with 20 steps (the forward sum
# alone in double, a line a point, without the exact reference); the target
# is at most 3 s for compare.
#   bench/compare-benchmark.sh BUILD_DIR [RUNS] [FROM TO BY]   (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) runs=${2:-10}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
need_hyperfine
from=${3:--30} to=${4:-30} by=${5:-0.0006}
explore=$build/explore/taylor-explore
target=3
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
compare="$explore compare --steps 20 --from $from --to $to --by $by >compare.txt"
curves="$explore curves --steps 20 --from $from --to $to --by $by >curves.txt"
bash -c "$compare"
# The table opens with its call and its column line "# x METHOD...".
echo "compare: $(grep -vc '^#' compare.txt) points, $(($(sed -n 2p compare.txt | wc -w) - 2)) methods"
rounds "$runs" 1 compare "$compare" curves "$curves"
# The target is for compare's median over the rounds.
awk -v target="$target" "$quantile_functions"'
    {m[++n] = $1}
    END {
        sortnum(m, n); t = quantile(m, n, 0.5)
        printf "compare: median %.3f s, %s the target of %d s\n", t, (t <= target ? "meets" : "MISSES"), target
    }' rounds.txt
