#!/usr/bin/env bash
# The anatomy picture: an anatomy table of taylor-explore drawn as the
# error, its truncation and rounding parts and their bounds over the step
# count, one panel for each point (the drawing is anatomy.gp; --help says how to
# call it).
# The helpers: beside the command in the source tree, in share/taylor
# beside bin/ once installed.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
for lib in "$here" "${here%/*}/share/taylor" ''; do [ -f "$lib/plot-common.sh" ] && break; done
[ -n "$lib" ] || { LC_ALL=C printf '%q: cannot find its helpers (plot-common.sh and the rest) in %q or %q\n' \
    "${0##*/}" "$here" "${here%/*}/share/taylor" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=plot-common.sh
. "$lib/plot-common.sh"

# More panels than this would be too small to read.
readonly most_panels=16
usage="[--title TEXT] [TABLE] [PICTURE]"
help_text="Draws a table of taylor-explore anatomy (one block of rows for each point,
two blank lines apart; each row: x n S exact error relative truncation rounding
truncation_bound rounding_bound largest) as a picture: for each point a panel
(up to $most_panels) of |error|, |truncation|, |rounding| and the two bounds over
the step count n on a logarithmic axis. Exact zeros are marked at the
bottom, never dropped, and so are the rows whose rounding bound does not
hold (\"underflow\" or \"overflow\" in its place); rows where a drawn column
holds inf or nan are left out and counted. TABLE defaults to anatomy.txt,
PICTURE to anatomy.png beside TABLE; the picture's extension chooses its
format: $picture_formats. Status 0 when the picture is drawn, 1 on a bad
file or a failure, 2 on a wrong call or without gnuplot."
options_help=$'--title TEXT\tthe picture\'s title instead of the one the command makes'
table_default=anatomy.txt
picture_default=anatomy.png

parse_call "$@"

read_table anatomy

blocks=$(fact blocks)
[ "$blocks" -le "$most_panels" ] ||
    fail "$(shown "$table"): holds $blocks points; the picture has room for $most_panels panels"
columns=1
while [ $((columns * columns)) -lt "$blocks" ]; do columns=$((columns + 1)); done
rows=$(((blocks + columns - 1) / columns))
width=900 height=600
if [ "$blocks" -gt 1 ]; then
    width=$((columns * 600)) height=$((rows * 450))
fi
steps=$(called --max-steps)
steps=${steps:+0 to $steps steps}
: "${title:=Error, truncation and rounding of the Taylor series of exp(x) over ${steps:-the step count}$(sum_words)}"
left_out "$(fact dropped)"

draw anatomy "$width" "$height" blocks="$blocks" columns="$columns" rows="$rows" \
    zeros="$(fact zeros)" broken="$(fact broken)"
