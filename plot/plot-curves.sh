#!/usr/bin/env bash
# The curves picture: a curves table of taylor-explore drawn as the partial
# sums for several step counts beside e^x over x, and the error of each
# below (the drawing is curves.gp; --help says how to call it).
# The helpers: beside the command in the source tree, in share/taylor
# beside bin/ once installed.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
for lib in "$here" "${here%/*}/share/taylor" ''; do [ -f "$lib/plot-common.sh" ] && break; done
[ -n "$lib" ] || { LC_ALL=C printf '%q: cannot find its helpers (plot-common.sh and the rest) in %q or %q\n' \
    "${0##*/}" "$here" "${here%/*}/share/taylor" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=plot-common.sh
. "$lib/plot-common.sh"

usage="[--title TEXT] [TABLE] [PICTURE]"
help_text="Draws a table of taylor-explore curves (its # line names the columns x,
exp, S_1, S_2, ...; each row: x, exp(x) and the sum for each step count) as a
picture: the sums beside e^x over x, and below them the magnitude of each
sum's error on a logarithmic axis, exact zeros marked at the bottom. Rows
holding inf or nan are left out and counted. TABLE defaults to curves.txt,
PICTURE to curves.png beside TABLE; the picture's extension chooses its
format: $picture_formats. Status 0 when the picture is drawn, 1 on a bad
file or a failure, 2 on a wrong call or without gnuplot."
options_help=$'--title TEXT\tthe picture\'s title instead of the one that names the range'
table_default=curves.txt
picture_default=curves.png

parse_call "$@"

read_table curves

: "${title:=Partial sums of the Taylor series of exp(x)$(how_words), $(range_words)}"
left_out "$(fact dropped)"

draw curves 900 900 sums="$(fact sums)" zeros="$(fact zeros)"
