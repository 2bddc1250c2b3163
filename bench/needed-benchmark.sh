#!/usr/bin/env bash
# taylor-explore needed over 100,001 points to a relative error of 1e-15,
# timed with hyperfine beside curves over the same points with 20 steps (a
# command that sums the series in double and writes a line a point, without
# the exact reference); the target is at most 5 s for needed.
#   bench/needed-benchmark.sh BUILD_DIR [RUNS] [FROM TO BY]   (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) runs=${2:-10}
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
hyperfine --runs "$runs" --warmup 1 --export-json times.json \
    --command-name needed "$needed" --command-name curves "$curves"
# hyperfine prints means; the comparison is of medians.
awk -F'[:,]' -v target="$target" '$1 ~ /"command"/ {name = $2; gsub(/[" ]/, "", name)} $1 ~ /"median"/ {m[++k] = $2; n[k] = name}
    END { printf "medians: %s %.3f s, %s %.3f s; ratio %.1f; needed %s the target of %d s\n",
          n[1], m[1], n[2], m[2], m[1] / m[2], (m[1] <= target ? "meets" : "MISSES"), target }' times.json
