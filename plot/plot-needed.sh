#!/usr/bin/env bash
# The needed picture: a needed table of taylor-explore drawn as the step
# count a tolerance needs over x, the points that reach none marked (the
# drawing is needed.gp; --help says how to call it).
# The helpers: beside the command in the source tree, in share/taylor
# beside bin/ once installed.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
for lib in "$here" "${here%/*}/share/taylor" ''; do [ -f "$lib/plot-common.sh" ] && break; done
[ -n "$lib" ] || { LC_ALL=C printf '%q: cannot find its helpers (plot-common.sh and the rest) in %q or %q\n' \
    "${0##*/}" "$here" "${here%/*}/share/taylor" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=plot-common.sh
. "$lib/plot-common.sh"

usage="[--tolerance T] [--title TEXT] [TABLE] [PICTURE]"
help_text="Draws a table of taylor-explore needed (each row: x and the smallest step
count n whose relative error is within the tolerance, or \"none\") as a
picture: n over x, the points that no step count brings within the
tolerance marked along the top. Rows holding inf or nan are left out and
counted. TABLE defaults to needed.txt, PICTURE to needed.png beside TABLE;
the picture's extension chooses its format: $picture_formats. Status 0 when
the picture is drawn, 1 on a bad file or a failure, 2 on a wrong call or
without gnuplot."
options_help=$'--tolerance T\tthe title\'s tolerance, if not the one the table\'s call gives\n'
options_help+=$'--title TEXT\tthe picture\'s title instead of the one the command makes'
table_default=needed.txt
picture_default=needed.png

tolerance=''
option() {
    case $1 in
        --tolerance | --tolerance=*)
            option_value --tolerance "$@"
            LC_ALL=C awk -v t="$value" 'BEGIN { exit !(t ~ /^[+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$/ && t + 0 > 0) }' ||
                usage_error "--tolerance: \"$(shown "$value")\" is not a decimal number above 0"
            tolerance=$value
            ;;
        *) return 1 ;;
    esac
}
parse_call "$@"

read_table needed

: "${tolerance:=$(called --tolerance)}"
: "${title:=Steps the Taylor series of exp(x) needs${tolerance:+ for a relative error within $tolerance}, x from $(fact from) to $(fact to)$(how_words)}"
left_out "$(fact dropped)"

draw needed 900 600 unreached="$(fact unreached)"
