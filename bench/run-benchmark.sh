#!/usr/bin/env bash
# A whole run of taylor, input at end of file, beside a minimal C program
# that writes the same bytes with the same flushes; timed side by side with
# hyperfine, without a shell in between.
#   bench/run-benchmark.sh BUILD_DIR [RUNS]    (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) runs=${2:-300}
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
"$build/driver/taylor" </dev/null >taylor.out && cp filemoje.txt taylor.txt
"$build/bench/run-reference" </dev/null >reference.out
if ! cmp taylor.out reference.out || ! cmp taylor.txt filemoje.txt; then
    echo "the two programs do not write the same bytes" >&2
    exit 1
fi
hyperfine -N --runs "$runs" --warmup 20 --export-json times.json \
    --command-name taylor "$build/driver/taylor" \
    --command-name C "$build/bench/run-reference"
# hyperfine prints means; the comparison is of medians.
awk -F'[:,]' '$1 ~ /"command"/ {name = $2} $1 ~ /"median"/ {m[++k] = $2; n[k] = name}
    END { printf "medians: %s %.2f ms, %s %.2f ms; ratio %.2f\n", n[1], 1000 * m[1], n[2], 1000 * m[2], m[1] / m[2] }' times.json
