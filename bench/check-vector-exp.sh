#!/usr/bin/env bash
# Checks in the disassembly that each named function of a program calls the
# vector exp named beside it.
#   bench/check-vector-exp.sh OBJDUMP PROGRAM FUNCTION=CALLEE...
set -eu
objdump=$1 program=$2
shift 2
status=0
for pair in "$@"; do
    function=${pair%%=*} callee=${pair#*=}
    if ! "$objdump" -d --no-show-raw-insn "--disassemble=$function" -- "$program" |
        grep -Eq "call.*<$callee(@plt)?>"; then
        echo "$function does not call $callee" >&2
        status=1
    else
        echo "$function calls $callee"
    fi
done
exit "$status"
