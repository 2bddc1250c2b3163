#!/usr/bin/env bash
# A whole run of taylor, input at end of file, beside a minimal C program
# that writes the same bytes with the same flushes, linked statically as
# taylor is on Linux; timed side by side with hyperfine, without a shell in
# between, in interleaved rounds (bench/rounds.sh). First the two programs'
# sizes, and where perf can count them, the instructions a run takes in the
# program and in the kernel (exec, page faults, exit) and its page faults.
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
# Sizes in bytes: the file, and what is loaded of it.
for program in taylor:"$build/driver/taylor" C:"$build/bench/run-reference"; do
    file=${program#*:}
    printf '%-7s %8d bytes' "${program%%:*}" "$(wc -c <"$file")"
    if command -v size >/dev/null 2>&1; then
        size "$file" | awk 'NR == 2 {printf ", text %d, data %d, bss %d", $1, $2, $3}'
    fi
    printf '\n'
done
# perf's counts are steadier than times; the median of 100 runs each.
if perf stat -x, -e instructions:u true >/dev/null 2>&1; then
    for program in taylor:"$build/driver/taylor" C:"$build/bench/run-reference"; do
        perf stat -x, -r 100 -e instructions:u,instructions:k,page-faults "${program#*:}" \
            </dev/null >/dev/null 2>perf.txt
        awk -F, -v name="${program%%:*}" '
            {v[$3] = $1}
            END {printf "%-7s instructions: %d in the program, %d in the kernel; %d page faults (means of 100 runs)\n",
                name, v["instructions:u"], v["instructions:k"], v["page-faults"]}' perf.txt
    done
fi
rounds "$count" "$runs" taylor "$build/driver/taylor" C "$build/bench/run-reference" -N --warmup 5
