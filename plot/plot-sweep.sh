#!/usr/bin/env bash
# The sweep picture: a results file of taylor (or of taylor-explore sweep)
# drawn as the approximation beside e^x over x, and the error below it
# (the drawing is sweep.gp; --help says how to call it).
# The helpers: beside the command in the source tree, in share/taylor
# beside bin/ once installed.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
for lib in "$here" "${here%/*}/share/taylor" ''; do [ -f "$lib/plot-common.sh" ] && break; done
[ -n "$lib" ] || { LC_ALL=C printf '%q: cannot find its helpers (plot-common.sh and the rest) in %q or %q\n' \
    "${0##*/}" "$here" "${here%/*}/share/taylor" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=plot-common.sh
. "$lib/plot-common.sh"

usage="[--steps N] [--title TEXT] [--log] [RESULTS] [PICTURE]"
help_text="Draws a results file of taylor or of taylor-explore sweep (each line: x,
the approximation, x again, the error exp(x) minus the approximation) as a
picture: the approximation beside e^x over x, and below it the error.
RESULTS defaults to filemoje.txt, PICTURE to sweep.png beside RESULTS; the
picture's extension chooses its format: $picture_formats. Rows holding inf
or nan are left out and counted, and lines beginning with # are comments;
any other line that is not four numbers with x twice alike is refused
(blank lines may only end the file), and nothing is drawn.
Status 0 when the picture is drawn, 1 on a bad file or a failure, 2 on a
wrong call or without gnuplot."
options_help=$'--steps N\tthe step count the file was made with, for the title\n'
options_help+=$'\t(default 4, or a first line "# steps N" of the file)\n'
options_help+=$'--title TEXT\tthe picture\'s title instead of the one the command makes\n'
options_help+=$'--log\tthe error\'s magnitude on a logarithmic axis, exact zeros\n'
options_help+=$'\tmarked at the bottom'
table_default=filemoje.txt
picture_default=sweep.png

steps='' title='' log=0
option() {
    shift_by=1
    case $1 in
        --log) log=1 ;;
        --steps | --steps=*) option_value --steps "$@"; whole_number --steps "$value" 1000000; steps=$((10#$value)) ;;
        *) return 1 ;;
    esac
}
parse_call "$@"

read_table sweep

file_steps=$(fact steps)
if [ -n "$steps" ] && [ -n "$file_steps" ] && [ "$steps" -ne "$file_steps" ]; then
    fail "$(shown "$table"): the file says $file_steps steps, --steps says $steps"
fi
steps=${steps:-${file_steps:-4}}
step_word=steps
[ "$steps" -eq 1 ] && step_word=step
records=$(fact records)
: "${title:=Taylor series of exp(x) with $steps $step_word, x from $(fact from) to $(fact to) ($records points)}"
left_out "$(fact dropped)"

draw sweep 900 900 log_scale="$log"
