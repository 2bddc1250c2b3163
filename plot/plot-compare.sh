#!/usr/bin/env bash
# The compare picture: a compare table of taylor-explore drawn as the
# relative error of each method over x (the drawing is compare.gp; --help
# says how to call it).
# The helpers: beside the command in the source tree, in share/taylor
# beside bin/ once installed.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
for lib in "$here" "${here%/*}/share/taylor" ''; do [ -f "$lib/plot-common.sh" ] && break; done
[ -n "$lib" ] || { LC_ALL=C printf '%q: cannot find its helpers (plot-common.sh and the rest) in %q or %q\n' \
    "${0##*/}" "$here" "${here%/*}/share/taylor" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=plot-common.sh
. "$lib/plot-common.sh"

# About this many marks on each curve, wherever its points are.
readonly marks=15
usage="[--title TEXT] [TABLE] [PICTURE]"
help_text="Draws a table of taylor-explore compare (its # line names the columns x
and the methods; each row: x and the relative error (e^x-S)/e^x of each
method's sum S) as a picture: the magnitude of each method's relative error
over x on a logarithmic axis, each method with a colour, a dash and a mark
of its own. Exact zeros are marked at the bottom, never dropped; values
that are inf or nan are left out and counted. TABLE defaults to
compare.txt, PICTURE to compare.png beside TABLE; the picture's extension
chooses its format: $picture_formats. Status 0 when the picture is drawn,
1 on a bad file or a failure, 2 on a wrong call or without gnuplot."
options_help=$'--title TEXT\tthe picture\'s title instead of the one the command makes'
table_default=compare.txt
picture_default=compare.png

parse_call "$@"

read_table compare

steps=$(called --steps)
: "${title:=Relative error of each way to sum the Taylor series of exp(x)${steps:+ with $steps steps}$(how_words), $(range_words)}"
left_out "$(fact dropped)" values

points=$(fact points)
draw compare 1200 650 methods="$(fact methods)" zeros="$(fact zeros)" \
    marks_every="$(((points + marks - 1) / marks))"
