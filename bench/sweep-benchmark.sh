#!/usr/bin/env bash
# A long sweep of taylor-explore, 1,000,001 points with 4 steps, trace and
# records to files, beside a plain C program that computes the same sums and
# writes the same bytes with printf's %g. The bytes are compared first; then
# the two run in interleaved rounds (bench/rounds.sh), a pair a round.
#   bench/sweep-benchmark.sh BUILD_DIR [PAIRS]    (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) pairs=${2:-10}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
need_hyperfine
explore=$build/explore/taylor-explore reference=$build/bench/sweep-reference
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"

sweep="$explore sweep --from -1 --to 1 --by 0.000002 --output explore.txt >explore.out"
reference_sweep="$reference -1 0.000002 1000001 4 reference.out reference.txt"

bash -c "$sweep"
bash -c "$reference_sweep"
if ! cmp explore.out reference.out || ! cmp explore.txt reference.txt; then
    echo "the two programs do not write the same bytes" >&2
    exit 1
fi
echo "same bytes: $(wc -l <explore.out) trace lines, $(wc -l <explore.txt) records"

# One run of each a round, so that a change in the machine's load falls on both.
rounds "$pairs" 1 taylor-explore "$sweep" printf "$reference_sweep"
