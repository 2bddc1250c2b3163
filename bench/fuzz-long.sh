#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz/) with Clang and runs each, side by
# side, for SECONDS from the seed corpus in the tree; the inputs it finds go
# to a scratch corpus beside the build, never into the tree. Any fault found
# (a crash, a sanitizer report, a broken invariant, a leak, a run over the
# time limit) fails the script, and its input is left in
# BUILD_DIR/fuzz-runs/HARNESS/ with the harness's log.
#   bench/fuzz-long.sh [SECONDS] [BUILD_DIR]     (defaults: 3600, build-ci/fuzz)
set -eu
seconds=${1:-3600} build=${2:-build-ci/fuzz}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname -- "$here")
harnesses=(CommandLineFuzz RoundingFuzz ReferenceFuzz)
# libFuzzer's runtime comes with Clang's (Debian: libclang-rt-14-dev).
command -v clang++ >/dev/null || { echo "fuzz-long.sh: needs clang++" >&2; exit 1; }

cmake -S "$source_dir" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAYLOR_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${harnesses[@]}"

build=$(cd -- "$build" && pwd)
runs=$build/fuzz-runs
rm -rf -- "$runs"
# A sanitizer's report stops the harness; leaks count as faults.
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
pids=()
for harness in "${harnesses[@]}"; do
    dir=$runs/$harness
    mkdir -p "$dir/corpus" "$dir/tmp"
    # The command line's results files land in a scratch folder under TMPDIR.
    (cd "$dir" && TMPDIR=$dir/tmp "$build/fuzz/$harness" -max_total_time="$seconds" \
        -timeout=60 -rss_limit_mb=4096 -max_len=256 -print_final_stats=1 \
        corpus "$source_dir/fuzz/corpus/$harness" >log.txt 2>&1) &
    pids+=($!)
done
status=0
for k in "${!harnesses[@]}"; do
    harness=${harnesses[$k]}
    if wait "${pids[$k]}"; then
        runs_done=$(grep -Eo '^stat::number_of_executed_units: *[0-9]+' "$runs/$harness/log.txt" |
                    grep -Eo '[0-9]+$' || echo "?")
        echo "$harness: nothing found in $seconds s ($runs_done inputs)"
    else
        echo "$harness: a fault was found; its log and input are in $runs/$harness:" >&2
        grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)|runtime error|^[a-zA-Z]+: ' \
            "$runs/$harness/log.txt" | head -n 20 >&2 || true
        status=1
    fi
done
exit "$status"
