#!/usr/bin/env bash
# The needed picture: a needed table of taylor-explore drawn as the step
# count a tolerance needs over x, the points that reach none marked (the
# drawing is needed.gp; --help says how to call it).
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

usage="[--tolerance T] [--title TEXT] [TABLE] [PICTURE]"
help_text="Draws a table of taylor-explore needed (each row: x and the smallest step
count n whose relative error is within the tolerance, or \"none\") as a
picture: n over x, the points that no step count brings within the
tolerance marked along the top. Rows holding inf or nan are left out and
counted. TABLE defaults to needed.txt, PICTURE to needed.png beside TABLE;
the picture's extension chooses its format: $picture_formats. Status 0 when
the picture is drawn, 1 on a bad file or a failure, 2 on a wrong call or
without gnuplot."
options_help="  --tolerance T the tolerance the table was made for, for the title
  --title TEXT  the picture's title instead of the one that names what it shows"
table_default=needed.txt
picture_default=needed.png

tolerance='' title=''
option() {
    shift_by=1
    case $1 in
        --tolerance | --tolerance=*)
            option_value --tolerance "$@"
            LC_ALL=C awk -v t="$value" 'BEGIN { exit !(t ~ /^[+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$/ && t + 0 > 0) }' ||
                usage_error "--tolerance: \"$(shown "$value")\" is not a decimal number above 0"
            tolerance=$value
            ;;
        --title | --title=*) option_value --title "$@"; title_option "$value" ;;
        *) usage_error "unknown option $(shown "${1%%=*}")" ;;
    esac
}
parse_call "$@"

check_table "$table"
check_picture "$picture" "$table"
make_scratch "$picture"
check_rows "$table" needed.awk own=needed

: "${title:=Steps the Taylor series of exp(x) needs${tolerance:+ for a relative error within $tolerance}, x from $(fact from) to $(fact to)}"
left_out "$(fact dropped)"

# Only now is gnuplot needed: a bad file is named as such on any machine.
need_gnuplot
draw needed.gp "$picture" "$(settings 900 600; printf 'unreached = %d\n' "$(fact unreached)")"
