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

# describe_rows PROGRAM: one line for each positional argument and option
# of PROGRAM --describe, its fields parted by "|": the command, the name,
# the value's name (empty for a positional argument), the default (or the
# defaults with commas, or empty), repeats, required, min, max.
describe_rows() {
    "$1" --describe | awk '
        function value(line) {
            sub(/^[[:space:]]*"[^"]*": /, "", line)
            sub(/,$/, "", line)
            gsub(/^"|"$/, "", line)
            return line
        }
        function flush() {
            if (name != "") {
                printf "%s|%s|%s|%s|%s|%s|%s|%s\n", command, name, val, dflt, repeats,
                    required, min, max
            }
            name = ""; val = ""; dflt = ""; repeats = "false"; required = "false"; min = ""; max = ""
        }
        /^      "name": / { flush(); command = value($0); next }
        /^      "positional": \{/ { flush(); row = 1; next }
        /^        \{/ { flush(); row = 1; next }
        /^        "name": |^          "name": / { name = value($0); next }
        /^          "value": / { val = value($0); next }
        /^          "default": / { d = value($0); dflt = (d == "null" ? "" : d); next }
        /^          "defaults": / {
            d = value($0); gsub(/[][" ]/, "", d); dflt = d; next }
        /^          "repeats": / { repeats = value($0); next }
        /^ +"required": / { required = value($0); next }
        /^ +"min": / { min = value($0); next }
        /^ +"max": / { max = value($0); next }
        END { flush() }'
}

# describe_usage PROGRAM COMMAND: the command's synopsis as its --describe
# makes it, "value X [--steps N] [--form F]".
describe_usage() {
    describe_rows "$1" | awk -F "|" -v command="$2" '
        BEGIN { line = command }
        $1 == command && $3 == "" { line = line " " $2 }
        $1 == command && $3 != "" {
            part = $2 " " $3
            line = line " " ($6 == "true" ? part : "[" part "]" ($5 == "true" ? "..." : ""))
        }
        END { print line }'
}
