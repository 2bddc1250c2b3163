#!/usr/bin/env bash
# Bash's completion of taylor-explore, as bash-completion loads it: a table
# of command lines and what TAB offers, and every command and option that
# the program's own --help names.
#   tests/CompletionTest.sh COMPLETION TAYLOR_EXPLORE SCRATCH
# shellcheck source-path=SCRIPTDIR
set -u
# shellcheck source=help-options.sh
. "$(dirname "$0")/help-options.sh"
completion=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
explore=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
scratch=$3

# shellcheck disable=SC1090 # the file under test
. "$completion"
function=$(complete -p taylor-explore | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "FAIL: no completion for taylor-explore"; exit 1; }

# offered LINE: what TAB offers at the end of LINE, sorted, on one line.
# Words part at spaces and around "=", as bash's COMP_WORDBREAKS does.
offered() {
    local line=$1
    read -r -a COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    "$function" taylor-explore "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

rm -rf "$scratch"
mkdir -p "$scratch/results folder"
cd "$scratch" || exit 1
: >results.txt
: >other.txt

failures=0
# table PASS: the lines and what TAB offers after each.
table() {
    while IFS='|' read -r line expected; do
        [ -n "$line" ] || continue
        got=$(offered "$line")
        if [ "$got" = "$expected" ]; then
            echo "ok   $1: '$line'"
        else
            echo "FAIL $1: '$line': offered \"$got\", not \"$expected\""
            failures=$((failures + 1))
        fi
    done <<'EOF_CASES'
taylor-explore sw|sweep
taylor-explore float-|float-sum float-trace
taylor-explore c|compare convergence curves
taylor-explore compare --methods f|forward
taylor-explore value 1 --type |double float
taylor-explore --|--describe --help --version
taylor-explore sweep --o|--output
taylor-explore sweep --output r|results folder results.txt
taylor-explore sweep --output=re|results folder results.txt
taylor-explore sweep --steps 12 --output o|other.txt
taylor-explore value 0.5 --form |program textbook
taylor-explore anatomy --form=t|textbook
taylor-explore needed --tolerance |
taylor-explore sweep --steps |
EOF_CASES
}

table "on its own"
# As in a user's shell, with bash-completion's helpers, where installed.
if [ -f /usr/share/bash-completion/bash_completion ]; then
    # shellcheck disable=SC1091 # the system's, not ours
    . /usr/share/bash-completion/bash_completion
    # shellcheck disable=SC1090 # the file under test
    . "$completion"
    table "with bash-completion"
else
    echo "bash-completion is not installed: only the completion on its own was tried"
fi

# Every command and option that --help names, offered.
commands=$(help_commands "$explore")
[ -n "$commands" ] || { echo "FAIL: taylor-explore --help lists no commands"; failures=$((failures + 1)); }
for command in $commands; do
    [[ " $(offered "taylor-explore ") " == *" $command "* ]] ||
        { echo "FAIL: the command $command is not offered"; failures=$((failures + 1)); }
    options=$(help_options "$explore" "$command") ||
        { echo "FAIL: taylor-explore $command --help failed"; failures=$((failures + 1)); }
    for option in $options; do
        [[ " $(offered "taylor-explore $command -") " == *" $option "* ]] ||
            { echo "FAIL: $command's option $option is not offered"; failures=$((failures + 1)); }
    done
done
options=$(help_options "$explore") ||
    { echo "FAIL: taylor-explore --help failed"; failures=$((failures + 1)); }
for option in $options; do
    [[ " $(offered "taylor-explore -") " == *" $option "* ]] ||
        { echo "FAIL: the option $option is not offered"; failures=$((failures + 1)); }
done

# Both ways against --describe: each command offers exactly its options
# there (and -h, --help), and the commands offered are exactly its commands.
described=$(describe_commands "$explore" | sort)
[ "$(offered "taylor-explore " | tr ' ' '\n' | grep -v '^$' | sort)" == "$described" ] ||
    { echo "FAIL: the commands offered are not those of --describe"; failures=$((failures + 1)); }
for command in $described; do
    want=$( (describe_options "$explore" "$command"; printf '%s\n' -h --help) | sort -u)
    got=$(offered "taylor-explore $command -" | tr ' ' '\n' | grep -v '^$' | sort -u)
    [ "$got" == "$want" ] ||
        { echo "FAIL: $command offers $(tr "\n" " " <<<"$got"), --describe has $(tr "\n" " " <<<"$want")"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ]
