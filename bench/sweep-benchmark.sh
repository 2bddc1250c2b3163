#!/usr/bin/env bash
# A long sweep of taylor-explore, 1,000,001 points with 4 steps, trace and
# records to files, beside a plain C program that computes the same sums and
# writes the same bytes with printf's %g; timed side by side with hyperfine.
#   bench/sweep-benchmark.sh BUILD_DIR [RUNS]    (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) runs=${2:-10}
explore=$build/explore/taylor-explore reference=$build/bench/sweep-reference
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
"$explore" sweep --from -1 --to 1 --by 0.000002 --output explore.txt >explore.out
"$reference" -1 0.000002 1000001 4 reference.out reference.txt
if ! cmp explore.out reference.out || ! cmp explore.txt reference.txt; then
    echo "the two programs do not write the same bytes" >&2
    exit 1
fi
echo "same bytes: $(wc -l <explore.out) trace lines, $(wc -l <explore.txt) records"
hyperfine --runs "$runs" --warmup 1 --export-json times.json \
    --command-name taylor-explore \
    "$explore sweep --from -1 --to 1 --by 0.000002 --output explore.txt >explore.out" \
    --command-name printf "$reference -1 0.000002 1000001 4 reference.out reference.txt"
# hyperfine prints means; the comparison is of medians.
awk -F'[:,]' '$1 ~ /"command"/ {name = $2} $1 ~ /"median"/ {m[++k] = $2; n[k] = name}
    END { printf "medians: %s %.3f s, %s %.3f s; ratio %.2f\n", n[1], m[1], n[2], m[2], m[1] / m[2] }' times.json
