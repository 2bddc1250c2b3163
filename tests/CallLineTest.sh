#!/usr/bin/env bash
# Every table of taylor-explore opens with its call: that line, read back as
# a command line and run again, writes the very same table.
# Usage: CallLineTest.sh PROGRAM
set -u
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# One call of each command that writes a table, some options left to their
# defaults, one given with "=", one repeated.
while IFS= read -r call; do
    # shellcheck disable=SC2086 # the calls are words apart
    first=$("$program" $call) || fail "$call: status $?"
    line=${first%%$'\n'*}
    case $line in
        "# taylor-explore "*) ;;
        *) fail "$call: the first line is '$line'" ;;
    esac
    words=${line#"# taylor-explore "}
    # shellcheck disable=SC2086
    again=$("$program" $words) || fail "$words: status $?"
    [ "$again" = "$first" ] || fail "$call: read back as '$words', it writes another table"
    echo "as expected: $line"
done <<'CALLS'
convergence --at 2 --at=-0.5 --max-steps 3
anatomy --at 1 --form textbook --max-steps 2
terms -3 --steps 2
needed --tolerance 1e-6 --from -1 --to 0 --by 0.5
curves --steps 1,2 --from=-1 --to 1 --by 1 --method horner
compare --steps 3 --from -1 --to 1 --by 1 --methods horner,forward --type float
CALLS
