#!/usr/bin/env bash
# The anatomy picture: anatomy tables of taylor-explore drawn as the error,
# its truncation and rounding parts and their bounds over the step count,
# one panel for each point of each table (the drawing is anatomy.gp; --help
# says how to call it).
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
usage="[--title TEXT] [TABLE [PICTURE] | --output PICTURE TABLE...]"
help_text="Draws a table of taylor-explore anatomy (one block of rows for each point,
two blank lines apart; each row: x n S exact error relative truncation rounding
truncation_bound rounding_bound largest) as a picture: for each point a panel
(up to $most_panels) of |error|, |truncation|, |rounding| and the two bounds over
the step count n on a logarithmic axis. Exact zeros are marked at the
bottom, never dropped, and so are the rows whose rounding bound does not
hold (\"underflow\" or \"overflow\" in its place); rows where a drawn column
holds inf or nan are left out and counted. TABLE defaults to anatomy.txt,
PICTURE to anatomy.png beside TABLE; the picture's extension chooses its
format: $picture_formats. After --output every name is a table. The tables
(made with other methods, say) are drawn side by side, a column each where
they hold as many points. Each panel's title names what its table's call
does not share with the others. Status 0 when the picture is drawn, 1 on a
bad file or a failure, 2 on a wrong call or without gnuplot."
options_help=$'--output PICTURE\tthe picture; every name is then a table\n'
options_help+=$'--title TEXT\tthe picture\'s title instead of the one the command makes'
table_default=anatomy.txt
picture_default=anatomy.png
most_tables=$most_panels

option() {
    case $1 in
        --output | --output=*) output_option "$@" ;;
        *) return 1 ;;
    esac
}
parse_call "$@"

read_table anatomy

count=${#tables[@]}
blocks=$(total blocks)
if [ "$blocks" -gt "$most_panels" ]; then
    [ "$count" -gt 1 ] || fail "$(shown "$table"): holds $blocks points; the picture has room for $most_panels panels"
    fail "the $count tables hold $blocks points; the picture has room for $most_panels panels"
fi
# Table K's facts, K from 1; a single table's have no number.
keys=('')
[ "$count" -eq 1 ] || for ((k = 1; k <= count; k++)); do keys[k - 1]=$k; done

# words_of PART K: PART of table K's call (the steps or one of how_parts) in
# a title's words.
words_of() {
    if [ "$1" = steps ]; then
        local steps
        steps=$(called --max-steps "$2")
        printf '%s' "${steps:+0 to $steps steps}"
    else
        how_part "$1" "$2"
    fi
}

# What every table's call shares goes into the title, but for the
# explorer's defaults; what a table's does not share, into the titles of its
# panels.
steps='' shared='' labels=()
for part in steps $how_parts; do
    first=$(words_of "$part" "${keys[0]}") same=1
    for key in "${keys[@]}"; do [ "$(words_of "$part" "$key")" = "$first" ] || same=0; done
    if [ "$same" -eq 0 ]; then
        for k in "${!keys[@]}"; do
            words=$(words_of "$part" "${keys[k]}")
            labels[k]+=${words:+, $words}
        done
    elif [ "$part" = steps ]; then
        steps=$first
    elif [ -n "$first" ] && ! plain_part "$part" "${keys[0]}"; then
        shared+=", $first"
    fi
done
: "${title:=Error, truncation and rounding of the Taylor series of exp(x) over ${steps:-the step count}$shared}"

# A column for each table where each holds as many points, in the order of
# the tables; else the panels fill a square, row by row.
panel_labels=() in_columns=0 block=0
for k in "${!keys[@]}"; do
    held=$(fact blocks "${keys[k]}")
    [ "$held" -eq $((blocks / count)) ] && [ $((blocks % count)) -eq 0 ] || in_columns=-1
    for ((point = 0; point < held; point++)); do
        block=$((block + 1))
        [ -z "${labels[k]:-}" ] || panel_labels+=("label_${block}_text=${labels[k]}")
    done
done
if [ "$count" -gt 1 ] && [ "$in_columns" -eq 0 ]; then
    in_columns=1 columns=$count rows=$((blocks / count))
else
    in_columns=0 columns=1
    while [ $((columns * columns)) -lt "$blocks" ]; do columns=$((columns + 1)); done
    rows=$(((blocks + columns - 1) / columns))
fi
width=900 height=600
if [ "$blocks" -gt 1 ]; then
    width=$((columns * 600)) height=$((rows * 450))
fi
left_out "$(total dropped)"

draw anatomy "$width" "$height" blocks="$blocks" columns="$columns" rows="$rows" in_columns="$in_columns" \
    zeros="$(total zeros)" broken="$(total broken)" "${panel_labels[@]}"
