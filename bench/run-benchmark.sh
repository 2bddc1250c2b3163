#!/usr/bin/env bash
# A whole run of taylor, input at end of file, beside a minimal C program
# that writes the same bytes with the same flushes, linked statically as
# taylor is on Linux; timed side by side with hyperfine, without a shell in
# between, in interleaved rounds (bench/rounds.sh).
#   bench/run-benchmark.sh BUILD_DIR [ROUNDS] [RUNS]    (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) count=${2:-20} runs=${3:-50}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
need_hyperfine
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
"$build/driver/taylor" </dev/null >taylor.out && cp filemoje.txt taylor.txt
"$build/bench/run-reference" </dev/null >reference.out
if ! cmp taylor.out reference.out || ! cmp taylor.txt filemoje.txt; then
    echo "the two programs do not write the same bytes" >&2
    exit 1
fi
rounds "$count" "$runs" taylor "$build/driver/taylor" C "$build/bench/run-reference" -N --warmup 5
