# shellcheck shell=bash disable=SC2154,SC2034
# What every plot command shares: its call, its checks, its scratch folder
# and children, and the drawing by gnuplot. The command sources this file
# after setting `lib` (the folder of the helpers), then sets `usage`,
# `options_help`, `help_text`, `table_default` and `picture_default`, and
# defines `option` where it has options of its own besides --title (so the
# checker is told that they and what they set are used elsewhere).
#
# No name a user gives reaches gnuplot, and no byte of a data file reaches it
# as code: gnuplot runs in a private scratch folder beside the picture and
# reads only files of fixed names there (the rows that awk checked and
# printed again, and settings that this file writes from numbers of its own
# and octal-escaped text); names reach other commands only as operands after
# "--" or through redirections.

# The longest line any table of the explorer holds is well below this; a
# longer one (a file with no line ends, say) is refused at once.
readonly longest_line=1000
# The formats a picture's name may ask for, by its extension.
readonly picture_formats=".png, .svg or .pdf"

set -u
# No `cd` may wander into a folder that CDPATH names.
unset CDPATH

program=${0##*/}
command_name=$program
program=${program%.sh}
# The messages name the other commands as installed, or as the scripts in
# this folder.
installed=0
case $program in taylor-*) installed=1 ;; esac

# shown TEXT: TEXT as a message may show it, on one line of plain text.
shown() {
    case $1 in
        *[[:cntrl:]]*) printf '%q' "$1" ;;
        *) printf '%s' "$1" ;;
    esac
}

fail() {
    echo "$program: $1" >&2
    exit "${2:-1}"
}

# note TEXT: a fact the user should know of a picture that was drawn.
note() {
    echo "$program: $1" >&2
}

usage_error() {
    fail "$1; usage: $command_name $usage (--help says more)" 2
}

print_help() {
    printf 'usage: %s %s\n\n%s\n\nOptions:\n%s\n  --help        this text\n' \
        "$command_name" "$usage" "$help_text" "$options_help" 2>/dev/null ||
        fail "cannot write the help"
    exit 0
}

# option_value NAME "$@": the value of an option given as NAME=VALUE or as
# NAME VALUE; sets `value` and `shift_by`. A value that is missing, or that
# is another option, is refused.
option_value() {
    local name=$1
    shift
    case $1 in
        "$name="*) value=${1#"$name="} shift_by=1 ;;
        *)
            [ $# -ge 2 ] || usage_error "$name needs a value"
            case $2 in --*) usage_error "$name needs a value, not the option $(shown "$2")" ;; esac
            value=$2 shift_by=2
            ;;
    esac
}

# The title the user gave, or '' for the command's own.
title=''
# title_option TEXT: a title is one line of printable text.
title_option() {
    case $1 in
        *[[:cntrl:]]*) usage_error "--title must be one line of printable text" ;;
    esac
    title=$1
}

# whole_number NAME VALUE LARGEST: VALUE is 0 to LARGEST, digits only.
whole_number() {
    case $2 in
        '' | *[!0-9]*) usage_error "$1: \"$(shown "$2")\" is not a whole number" ;;
    esac
    if [ "${#2}" -gt 7 ] || [ "$((10#$2))" -gt "$3" ]; then
        usage_error "$1: \"$2\" is above $3"
    fi
}

check_table() {
    [ -e "$1" ] || fail "$(shown "$1"): no such file"
    if [ ! -f "$1" ] || [ ! -r "$1" ]; then
        fail "$(shown "$1"): not a readable file"
    fi
    [ -s "$1" ] || fail "$(shown "$1"): the file is empty; there is nothing to draw"
}

# The folder a path names a file in: "." for a bare name, "/" for a file at
# the root.
folder_of() {
    case $1 in
        */*) local folder=${1%/*}; printf '%s\n' "${folder:-/}" ;;
        *) printf '.\n' ;;
    esac
}

# beside FILE NAME: the path of NAME in the folder of FILE.
beside() {
    case $1 in
        */*) printf '%s\n' "${1%/*}/$2" ;;
        *) printf '%s\n' "$2" ;;
    esac
}

# check_picture PICTURE TABLE: the picture replaces a regular file that is
# not the table, or takes a new name, and nothing else; its extension names
# its format, which sets `format`.
check_picture() {
    [ -n "$1" ] || fail "the picture's name is empty" 2
    case $1 in
        *$'\n'* | *$'\r'*) fail "the picture's name must not hold a line break" 2 ;;
    esac
    local name
    name=$(shown "$1")
    if [ -L "$1" ]; then
        fail "$name: exists and is not a regular file (it is a symbolic link); it is left as it is"
    fi
    if [ -e "$1" ] && [ ! -f "$1" ]; then
        fail "$name: exists and is not a regular file; it is left as it is"
    fi
    if [ "$1" -ef "$2" ]; then
        fail "$name: is the table itself; a picture never replaces its own data"
    fi
    local folder
    folder=$(folder_of "$1")
    if [ ! -d "$folder" ] || [ ! -w "$folder" ]; then
        fail "$name: cannot write into $(shown "$folder")"
    fi
    case ${1##*/} in
        *.[pP][nN][gG]) format=png ;;
        *.[sS][vV][gG]) format=svg ;;
        *.[pP][dD][fF]) format=pdf ;;
        *) fail "$name: the picture's name must end in $picture_formats, which name its format" 2 ;;
    esac
}

# The children that run now; a signal ends them before the command ends.
children=()
scratch=''
# on_signal NUMBER: ends the children, leaves nothing behind, and ends the
# command with 128 + NUMBER, as a shell reports a command a signal ended.
on_signal() {
    trap '' INT TERM HUP
    if [ ${#children[@]} -gt 0 ]; then
        kill -TERM "${children[@]}" 2>/dev/null
        wait "${children[@]}" 2>/dev/null
    fi
    exit $((128 + $1))
}

# The scratch folder lives in the picture's own folder, so that the final
# rename is atomic; it goes on every exit, an interrupt included.
make_scratch() {
    trap '[ -z "$scratch" ] || rm -rf -- "$scratch"' EXIT
    trap 'on_signal 2' INT
    trap 'on_signal 15' TERM
    trap 'on_signal 1' HUP
    scratch=$(mktemp -d -- "$(folder_of "$1")/.$program.XXXXXXXX") ||
        fail "$(shown "$1"): cannot write into $(shown "$(folder_of "$1")")"
}

# check_rows TABLE AWK_PROGRAM [VAR=VALUE...]: the rows of TABLE, checked by
# the shared rules in tables.awk and the command's AWK_PROGRAM (given the
# variables), printed again into the scratch folder as `data`; whatever else
# the program prints goes to `facts`, one NAME VALUE a line. A line longer
# than any table holds is cut, so that awk refuses it at once.
check_rows() {
    local table=$1 program_file=$2
    shift 2
    local assignments=() assignment
    for assignment in "$@"; do assignments+=(-v "$assignment"); done
    exec 3< <(exec fold -b -w $((longest_line + 1)) -- "$table" 2>"$scratch/read" </dev/null)
    local reader=$!
    LC_ALL=C awk -v longest="$longest_line" -v installed="$installed" -v facts="$scratch/facts" \
        -v floor_file="$scratch/floor" "${assignments[@]}" \
        -f "$lib/tables.awk" -f "$lib/$program_file" <&3 >"$scratch/data" 2>"$scratch/problem" &
    local checker=$!
    exec 3<&-
    children=("$reader" "$checker")
    local status=0
    wait "$checker" || status=$?
    wait "$reader" 2>/dev/null
    children=()
    local name
    name=$(shown "$table")
    # A refusal comes first: the reader may have failed only because awk
    # stopped reading.
    if [ "$status" -ne 0 ] || [ -s "$scratch/problem" ]; then
        local problem
        problem=$(tr '\n' ' ' <"$scratch/problem" | head -c 500)
        fail "$name: ${problem:-cannot be checked (awk ended with status $status)}"
    fi
    if [ -s "$scratch/read" ]; then
        fail "$name: cannot be read: $(tr '\n' ' ' <"$scratch/read" | head -c 500)"
    fi
}

# fact NAME: the value that the checks gave NAME in `facts`.
fact() {
    awk -v name="$1" '$1 == name { print $2; exit }' <"$scratch/facts"
}

# left_out ROWS: says how many rows the picture leaves out.
left_out() {
    if [ "${1:-0}" -gt 0 ]; then
        local rows=rows
        [ "$1" -eq 1 ] && rows=row
        note "left out $1 $rows holding inf or nan"
    fi
}

# Only when a picture is drawn is gnuplot needed: a bad file is named as
# such on any machine.
need_gnuplot() {
    command -v gnuplot >/dev/null 2>&1 ||
        fail "gnuplot is not installed; on Debian or Ubuntu: apt-get install gnuplot-nox" 2
}

# gnuplot_text TEXT: a gnuplot string of exactly TEXT, every byte written as
# an octal escape, so that no character of it can end the string.
gnuplot_text() {
    printf '"'
    printf '%s' "$1" | od -An -v -to1 | tr -d '\n' | sed 's/ \([0-7][0-7][0-7]\)/\\\1/g'
    printf '"'
}

# settings WIDTH HEIGHT: the terminal for the picture's format at WIDTH x
# HEIGHT pixels (a PDF page of the same size at 72 points an inch, so that
# text keeps its size), its output, and the title, as gnuplot commands.
settings() {
    local font='font "Sans,11"'
    case $format in
        png)
            printf 'if (strstrt(GPVAL_TERMINALS, " pngcairo ") > 0) {\n'
            printf '    set terminal pngcairo size %d,%d %s\n' "$1" "$2" "$font"
            printf '} else {\n    set terminal png size %d,%d\n}\n' "$1" "$2"
            ;;
        svg) printf 'set terminal svg size %d,%d %s background rgb "white"\n' "$1" "$2" "$font" ;;
        pdf)
            printf 'if (strstrt(GPVAL_TERMINALS, " pdfcairo ") == 0) {\n'
            printf '    print "this gnuplot has no pdfcairo terminal, which PDF pictures need"\n'
            printf '    exit status 1\n}\n'
            printf 'set terminal pdfcairo size %d.%02din,%d.%02din %s\n' \
                $(($1 / 72)) $(($1 * 100 / 72 % 100)) $(($2 / 72)) $(($2 * 100 / 72 % 100)) "$font"
            ;;
    esac
    printf "set output 'picture.%s'\n" "$format"
    printf "data = 'data'\n"
    printf 'title_text = %s\n' "$(gnuplot_text "$title")"
}

# whole_picture FILE: the picture ends as its format ends, so that gnuplot
# wrote all of it (a full disk leaves a file cut short and gnuplot content).
whole_picture() {
    [ -s "$1" ] || return 1
    local end
    case $format in
        png)
            # The IEND chunk: no data, its type, and its CRC.
            end=$(tail -c 12 -- "$1" | od -An -v -tx1 | tr -d ' \n')
            [ "$end" = 0000000049454e44ae426082 ] && head -c 8 -- "$1" | od -An -tx1 | tr -d ' \n' |
                grep -qx 89504e470d0a1a0a
            ;;
        svg)
            end=$(tail -c 64 -- "$1" | tr -d ' \t\r\n')
            [ "${end%</svg>}" != "$end" ] && [ -z "${end##*</svg>}" ] && head -c 256 -- "$1" | grep -q '<svg'
            ;;
        pdf)
            end=$(tail -c 32 -- "$1" | tr -d ' \t\r\n')
            [ "${end%%%EOF}" != "$end" ] && [ "$(head -c 5 -- "$1")" = %PDF- ]
            ;;
    esac
}

# draw KIND WIDTH HEIGHT [NAME=VALUE...]: gnuplot runs the settings (those
# of the picture at WIDTH x HEIGHT, then each NAME set to VALUE: a string of
# exactly VALUE for a NAME ending in _text, else a whole number), then
# KIND.gp, in the scratch folder; the picture then takes its name, whole or
# not at all.
draw() {
    need_gnuplot
    local kind=$1 width=$2 height=$3 setting
    shift 3
    {
        settings "$width" "$height"
        for setting in "$@"; do
            case ${setting%%=*} in
                *_text) printf '%s = %s\n' "${setting%%=*}" "$(gnuplot_text "${setting#*=}")" ;;
                *) printf '%s = %d\n' "${setting%%=*}" "${setting#*=}" ;;
            esac
        done
    } >"$scratch/settings.gp" || fail "cannot write into the scratch folder"
    # -d: no init file of the user's (it could set anything, or run code).
    (cd -- "$scratch" && exec gnuplot -d settings.gp "$lib/$kind.gp") </dev/null >"$scratch/log" 2>&1 &
    children=("$!")
    local status=0
    wait "${children[0]}" || status=$?
    children=()
    local log
    log=$(tr '\n' ' ' <"$scratch/log" | head -c 2000)
    [ "$status" -eq 0 ] || fail "gnuplot failed (status $status): $log"
    whole_picture "$scratch/picture.$format" ||
        fail "gnuplot wrote no whole picture (a full disk?); $(shown "$picture") is left as it was${log:+: $log}"
    # The picture has the mode gnuplot gave it, from the umask.
    mv -f -T -- "$scratch/picture.$format" "$picture" || fail "cannot write $(shown "$picture")"
    echo "$program: wrote $(shown "$picture")"
}

# option "$@": the command's own option that "$@" begins with, which sets
# `shift_by` to the words it takes; status 1 for an option it does not have.
# A command with no options but --title keeps this one.
option() {
    return 1
}

# parse_call "$@": sets `table` and `picture` from the call, as --title,
# the command's `option` function and its defaults (`table_default`,
# `picture_default`) say; options begin with "--", and "--" ends them.
parse_call() {
    local names=()
    while [ $# -gt 0 ]; do
        shift_by=1
        case $1 in
            --help) print_help ;;
            --) shift; names+=("$@"); break ;;
            --title | --title=*) option_value --title "$@"; title_option "$value"; shift "$shift_by" ;;
            --*)
                option "$@" || usage_error "unknown option $(shown "${1%%=*}")"
                shift "$shift_by"
                ;;
            *) names+=("$1"); shift ;;
        esac
    done
    [ ${#names[@]} -le 2 ] || usage_error "too many names"
    table=${names[0]:-$table_default}
    # Only a missing second name means the default picture.
    if [ ${#names[@]} -ge 2 ]; then
        picture=${names[1]}
    else
        picture=$(beside "$table" "$picture_default")
    fi
}

# read_table KIND [VAR=VALUE...]: after parse_call, the table and the picture
# checked, the scratch folder made, and the rows checked by KIND.awk as a
# table of KIND (given the variables), ready for `fact` and `draw`.
read_table() {
    local kind=$1
    shift
    check_table "$table"
    check_picture "$picture" "$table"
    make_scratch "$picture"
    check_rows "$table" "$kind.awk" own="$kind" "$@"
}
