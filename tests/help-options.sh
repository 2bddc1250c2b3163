# shellcheck shell=bash
# Sourced by the tests of the manual pages and of the completion: the
# commands and options that a program's own --help names, so that the
# checks keep up as commands and options are added.

# help_commands PROGRAM: the commands listed under "Subcommands:" or
# "Commands:" in PROGRAM --help, one a line.
help_commands() {
    "$1" --help | awk '
        /^(Subcommands|Commands):/ { listing = 1; next }
        listing && /^[^[:space:]]/ { listing = 0 }
        listing && /^[[:space:]]+[[:alnum:]]/ { print $1 }'
}

# help_options PROGRAM [COMMAND]: the options that PROGRAM [COMMAND] --help
# names, one a line: long ones (--name) and single letters (-h, as in
# "-h, --help"), never a negative number (-1) or a difference (exp(x)-S).
# The examples ("Examples:" up to a blank line) are left out: the options
# they show are their commands', listed with them. Status 1 where --help fails.
help_options() {
    local help
    help=$("$@" --help) || return 1
    awk '/^Examples?:/ { skip = 1 } /^[[:space:]]*$/ { skip = 0 } !skip' <<<"$help" |
        tr -s '[:space:],[]|=' '\n' | sed -E 's/^[("]+//; s/[).,;:"]+$//' |
        grep -E -- '^(--[[:alpha:]][[:alnum:]-]*|-[[:alpha:]])$' | sort -u
}

# describe_commands PROGRAM: the commands of PROGRAM --describe, one a line
# (its JSON puts each key on a line of its own, a command's name indented
# by six spaces, an option's by ten).
describe_commands() {
    "$1" --describe | sed -nE 's/^      "name": "([^"]*)",?$/\1/p'
}

# describe_options PROGRAM COMMAND: that command's options, one a line.
describe_options() {
    "$1" --describe | awk -v command="$2" '
        /^      "name": / { gsub(/[",]/, "", $2); current = $2 }
        current == command && /^          "name": / { gsub(/[",]/, "", $2); print $2 }' | sort -u
}
