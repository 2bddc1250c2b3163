#!/usr/bin/env bash
# The curves picture: a curves table of taylor-explore drawn as the partial
# sums for several step counts beside e^x over x, and the error of each
# below (the drawing is curves.gp; --help says how to call it).
# shellcheck source-path=SCRIPTDIR
set -u
unset CDPATH
# In the source tree the helpers are beside the command; installed, they
# are in share/taylor beside bin/.
here=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")") || exit 2
lib=$here
[ -f "$lib/plot-common.sh" ] || lib=$here/../share/taylor
# shellcheck source=plot-common.sh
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
options_help="  --title TEXT  the picture's title instead of the one that names the range"
table_default=curves.txt
picture_default=curves.png

title=''
option() {
    shift_by=1
    case $1 in
        --title | --title=*) option_value --title "$@"; title_option "$value" ;;
        *) usage_error "unknown option $(shown "${1%%=*}")" ;;
    esac
}
parse_call "$@"

check_table "$table"
check_picture "$picture" "$table"
make_scratch "$picture"
check_rows "$table" curves.awk own=curves

: "${title:=Partial sums of the Taylor series of exp(x), x from $(fact from) to $(fact to) ($(fact points) points)}"
left_out "$(fact dropped)"

# Only now is gnuplot needed: a bad file is named as such on any machine.
need_gnuplot
draw curves.gp "$picture" "$(settings 900 900
    printf 'sums = %d\nzeros = %d\n' "$(fact sums)" "$(fact zeros)")"
