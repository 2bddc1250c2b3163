#!/usr/bin/env bash
# The exact commands, this build's against an earlier build's. First
# taylor-explore needed --tolerance 1e-15 over 1,000,001 points,
# this build's against an earlier build's (made from an earlier commit, say),
# timed in interleaved rounds (bench/rounds.sh), one run of each a round.
# Both must write the same bytes; the target is at most 2 s for this build.
# Then anatomy at points where the exact sums are large (a tiny point, one
# far from a binary fraction, the default ones) with 1000 steps against 500,
# in each build: a cost linear in the steps gives a ratio of 2 at most.
# With FROM TO BY, needed alone over those points, without the target.
#   bench/needed-speedup.sh BUILD_DIR EARLIER_TAYLOR_EXPLORE [ROUNDS [FROM TO BY]]
set -eu
build=$(cd -- "$1" && pwd) earlier=$(realpath -- "$2") runs=${3:-10}
from=${4:--1} to=${5:-1} by=${6:-0.000002}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
need_hyperfine
explore=$build/explore/taylor-explore
target=2
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
arguments=(needed --tolerance 1e-15 --from "$from" --to "$to" --by "$by")
"$explore" "${arguments[@]}" >now.txt
"$earlier" "${arguments[@]}" >earlier.txt
cmp now.txt earlier.txt || { echo "needed: the two builds write different bytes" >&2; exit 1; }
echo "needed: $(($(wc -l <now.txt) - 1)) points, the same bytes from both builds"
rounds "$runs" 1 now "$explore ${arguments[*]} >now.txt" earlier "$earlier ${arguments[*]} >earlier.txt"
[ $# -le 3 ] || target=
awk -v target="$target" "$quantile_functions"'
    {a[++n] = $1; r[n] = $1 / $2}
    END {
        sortnum(a, n); sortnum(r, n); t = quantile(a, n, 0.5)
        printf "needed: now / earlier %.3f; now median %.3f s", quantile(r, n, 0.5), t
        if (target != "") printf ", %s the target of %d s", (t <= target ? "meets" : "MISSES"), target
        printf "\n"
    }' rounds.txt
[ $# -le 3 ] || exit 0

anatomy=(anatomy --at 1e-300 --at -0.001 --at 0.1 --at -1 --at 1 --max-steps)
"$explore" "${anatomy[@]}" 1000 >now.txt
"$earlier" "${anatomy[@]}" 1000 >earlier.txt
cmp now.txt earlier.txt || { echo "anatomy: the two builds write different bytes" >&2; exit 1; }
for build_name in now earlier; do
    program=$explore
    [ "$build_name" = now ] || program=$earlier
    echo "anatomy, $build_name:"
    rounds "$runs" 3 1000-steps "$program ${anatomy[*]} 1000 >a.txt" 500-steps "$program ${anatomy[*]} 500 >a.txt"
done
