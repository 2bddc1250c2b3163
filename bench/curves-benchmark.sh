#!/usr/bin/env bash
# taylor-explore curves --steps 1,2,4,8,16,32,64,128 over 1,000,001 points,
# this build's against an earlier build's (made from an earlier commit, say),
# timed in interleaved rounds (bench/rounds.sh), one run of each a round.
# Both must write the same bytes; the target is a ratio of at most 0.4.
#   bench/curves-benchmark.sh BUILD_DIR EARLIER_TAYLOR_EXPLORE [ROUNDS]
set -eu
build=$(cd -- "$1" && pwd) earlier=$(realpath -- "$2") runs=${3:-10}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
need_hyperfine
explore=$build/explore/taylor-explore
target=0.4
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
arguments=(curves --steps "1,2,4,8,16,32,64,128" --from -1 --to 1 --by 0.000002)
"$explore" "${arguments[@]}" >now.txt
"$earlier" "${arguments[@]}" >earlier.txt
# An earlier build may not open the table with its call line, which later
# builds write first: the tables are compared without it.
table() { sed '1{/^# taylor-explore /d}' "$1"; }
cmp <(table now.txt) <(table earlier.txt) || { echo "curves: the two builds write different bytes" >&2; exit 1; }
echo "curves: $(grep -vc "^#" now.txt) points, the same bytes from both builds"
rounds "$runs" 1 now "$explore ${arguments[*]} >now.txt" earlier "$earlier ${arguments[*]} >earlier.txt"
awk -v target="$target" "$quantile_functions"'
    {r[++n] = $1 / $2}
    END {
        sortnum(r, n); t = quantile(r, n, 0.5)
        printf "curves: now / earlier %.3f, %s the target of %.1f\n", t, (t <= target ? "meets" : "MISSES"), target
    }' rounds.txt
