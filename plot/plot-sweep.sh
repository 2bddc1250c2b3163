#!/usr/bin/env bash
# Draws a results file of the taylor program as a PNG picture: the
# approximation over x beside e^x, and below it the error exp(x) minus the
# approximation over x (the drawing itself is sweep.gp).
#
#   plot/plot-sweep.sh [RESULTS] [PICTURE]
#
# RESULTS defaults to filemoje.txt, PICTURE to sweep.png beside RESULTS.
# Every line of RESULTS must hold four numbers: x, the approximation, x
# again and the error; blank lines may only end the file. On bad input
# nothing is drawn: a message goes to standard error and the status is 1
# (2 for a wrong call or no gnuplot).
# shellcheck source-path=SCRIPTDIR
set -u
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd) || exit 2
program=plot-sweep
# shellcheck source=plot-common.sh
. "$here/plot-common.sh"

[ $# -le 2 ] || fail "usage: plot-sweep.sh [RESULTS] [PICTURE]" 2
results=${1:-filemoje.txt}
# Only a missing second argument means the default picture.
picture=${2-$(beside "$results" sweep.png)}

check_results "$results"
check_picture "$picture"
make_scratch "$picture"

# A number as the program writes it, or as any C stream would read it back.
# The checked numbers are printed again, and only they reach gnuplot.
problem=$(awk '
    BEGIN { number = "^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$" }
    { sub(/\r$/, "") }
    NF == 0 { blank = blank ? blank : NR; next }
    blank { printf "line %d is blank, but more records follow it", blank > "/dev/stderr"; failed = 1; exit 1 }
    NF != 4 {
        printf "line %d holds %d fields, not the four numbers x, approximation, x, error", NR, NF > "/dev/stderr"
        failed = 1
        exit 1
    }
    {
        for (i = 1; i <= 4; i++) {
            if ($i !~ number) {
                printf "line %d: field %d, \"%s\", is not a number", NR, i, $i > "/dev/stderr"
                failed = 1
                exit 1
            }
        }
        print $1, $2, $3, $4
        records++
    }
    # awk runs END after an exit too.
    END {
        if (failed) { exit 1 }
        if (!records) { printf "the file holds no records; there is nothing to draw" > "/dev/stderr"; exit 1 }
    }
' <"$results" 2>&1 >"$scratch_data") || fail "$results: ${problem:-cannot be read}"

# Only now is gnuplot needed: a bad file is named as such on any machine.
need_gnuplot
draw "$here/sweep.gp" "$picture"
