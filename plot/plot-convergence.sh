#!/usr/bin/env bash
# The convergence picture: a convergence table of taylor-explore drawn as
# the error of the series over the step count, one curve for each point (the
# drawing is convergence.gp; --help says how to call it).
# The helpers: beside the command in the source tree, in share/taylor
# beside bin/ once installed.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
for lib in "$here" "${here%/*}/share/taylor" ''; do [ -f "$lib/plot-common.sh" ] && break; done
[ -n "$lib" ] || { LC_ALL=C printf '%q: cannot find its helpers (plot-common.sh and the rest) in %q or %q\n' \
    "${0##*/}" "$here" "${here%/*}/share/taylor" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=plot-common.sh
. "$lib/plot-common.sh"

usage="[--relative | --ulps] [--title TEXT] [TABLE] [PICTURE]"
help_text="Draws a table of taylor-explore convergence (one block of rows for each
point, two blank lines apart; each row: x, n, the sum S, the error exp(x) - S
and, if it is there, the error in ulps) as a picture: the magnitude of the
error over the step count n on a logarithmic axis, one curve for each point.
Exact zeros are marked at the bottom, never dropped; rows holding inf or nan
are left out and counted. TABLE defaults to convergence.txt, PICTURE to
convergence.png beside TABLE; the picture's extension chooses its format:
$picture_formats. Status 0 when the picture is drawn, 1 on a bad file or a
failure, 2 on a wrong call or without gnuplot."
options_help=$'--relative\tthe relative error |error / (S + error)|, S + error being exp(x)\n'
options_help+=$'--ulps\tthe error in units in the last place of exp(x) (column 5)\n'
options_help+=$'--title TEXT\tthe picture\'s title instead of the one the command makes'
table_default=convergence.txt
picture_default=convergence.png

measure=absolute
option() {
    case $1 in
        --relative | --ulps)
            [ "$measure" = absolute ] || usage_error "--relative and --ulps draw different errors; give one"
            measure=${1#--}
            ;;
        *) return 1 ;;
    esac
}
parse_call "$@"

read_table convergence measure="$measure"

case $measure in
    absolute) what="Error" axis="|exp(x) - S|" ;;
    relative) what="Relative error" axis="|exp(x) - S| / exp(x)" ;;
    ulps) what="Error in ulps" axis="|exp(x) - S| in ulps of exp(x)" ;;
esac
steps=$(called --max-steps)
steps=${steps:+0 to $steps}
: "${title:=$what of the Taylor series of exp(x) with ${steps:-n} steps$(how_words)}"
left_out "$(fact dropped)"
undefined=$(fact undefined)
if [ "$undefined" -gt 0 ]; then
    note "left out $undefined rows where S + error is 0, which have no relative error"
fi

draw convergence 900 600 axis_text="$axis" blocks="$(fact blocks)" zeros="$(fact zeros)"
