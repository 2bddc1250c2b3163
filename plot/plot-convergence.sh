#!/usr/bin/env bash
# Draws a convergence table of taylor-explore as a PNG picture: the absolute
# error of the series over the step count on a logarithmic axis, one curve a
# point, with a legend (the drawing itself is convergence.gp).
#
#   taylor-explore convergence [--at X]... > convergence.txt
#   plot/plot-convergence.sh [TABLE] [PICTURE]
#
# TABLE defaults to convergence.txt, PICTURE to convergence.png beside
# TABLE. Lines beginning with "#" are comments; blank lines separate the
# points; every other line holds four or five numbers: x, n (a step count),
# the sum, the error and, if it is there, the error in ulps. On bad input
# nothing is drawn: a message goes to standard error and the status is 1
# (2 for a wrong call or no gnuplot).
# shellcheck source-path=SCRIPTDIR
set -u
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd) || exit 2
program=plot-convergence
# shellcheck source=plot-common.sh
. "$here/plot-common.sh"

[ $# -le 2 ] || fail "usage: plot-convergence.sh [TABLE] [PICTURE]" 2
table=${1:-convergence.txt}
# Only a missing second argument means the default picture.
picture=${2-$(beside "$table" convergence.png)}

check_results "$table"
check_picture "$picture"
make_scratch "$picture"

# Rows are printed again as checked, blocks always two blank lines apart;
# the last line of the output names the point of every block.
checked=$(awk '
    BEGIN { number = "^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$"; gap = 0 }
    { sub(/\r$/, "") }
    /^[ \t]*#/ { next }
    NF == 0 { gap = rows > 0; next }
    NF != 4 && NF != 5 {
        printf "line %d holds %d fields, not x, n, the sum, the error and the error in ulps", NR, NF > "/dev/stderr"
        failed = 1
        exit 1
    }
    {
        for (i = 1; i <= NF; i++) {
            if ($i !~ number) {
                printf "line %d: field %d, \"%s\", is not a number", NR, i, $i > "/dev/stderr"
                failed = 1
                exit 1
            }
        }
        if ($2 !~ /^[0-9]+$/) {
            printf "line %d: field 2, \"%s\", is not a step count", NR, $2 > "/dev/stderr"
            failed = 1
            exit 1
        }
        if (rows == 0 || gap) { points = points (rows ? " " : "") $1; printf "%s", (rows ? "\n\n" : "") }
        gap = 0
        print $1, $2, $3, $4
        rows++
    }
    # awk runs END after an exit too.
    END {
        if (failed) { exit 1 }
        if (!rows) { printf "the file holds no rows; there is nothing to draw" > "/dev/stderr"; exit 1 }
        print points > "/dev/stderr"
    }
' <"$table" 2>&1 >"$scratch_data") || fail "$table: ${checked:-cannot be read}"

# Only now is gnuplot needed: a bad file is named as such on any machine.
need_gnuplot
draw "$here/convergence.gp" "$picture" "points=$(gnuplot_string "$checked")"
