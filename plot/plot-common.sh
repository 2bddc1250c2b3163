# shellcheck shell=bash disable=SC2154,SC2034
# What every plot command shares: its call, its checks, its scratch folder
# and children, and the drawing by gnuplot. The command sources this file
# after setting `lib` (the folder of the helpers), then sets `usage`,
# `options_help`, `help_text`, `table_default` and `picture_default`, and
# defines `option` where it has options of its own besides --title (so the
# checker is told that they and what they set are used elsewhere). A command
# that draws several tables in one picture sets `most_tables` and takes
# --output (output_option).
#
# No name a user gives reaches gnuplot, and no byte of a data file reaches it
# as code: gnuplot runs in a private scratch folder beside the picture and
# reads only files of fixed names there (the rows that awk checked and
# printed again, and settings that this file writes from numbers of its own
# and octal-escaped text); names reach other commands only as operands after
# "--" or through redirections.

# The longest line any table of the explorer holds, its call line apart, is
# well below this; a longer one (a file with no line ends, say) is refused at
# once.
readonly longest_line=1000
# A table's first line, its call, is as long as the call's words, and a
# command line holds a few megabytes at most.
readonly longest_call=16777216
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

# escape TEXT [quoted]: sets `escaped` to TEXT with every character that a
# terminal would act on, or that would reorder or break the line, written as
# an escape: the C0 and C1 controls and DEL, the bidirectional controls and
# the line and paragraph separators (\n, \t, \r, \x1b, \u202e), and every
# byte that is not part of well-formed UTF-8 (\xff). With "quoted", the
# backslash and the single quote are escaped too, for the inside of $'...'.
escape() {
    local LC_ALL=C
    escaped=$1
    case $1 in *[!\ -~]*) ;; *) [ "${2:-}" = quoted ] || return 0 ;; esac
    local text=$1 out='' i=0 byte next more code k
    while ((i < ${#text})); do
        printf -v byte '%d' "'${text:i:1}"
        more=0 code=0
        if ((byte >= 0xc2 && byte <= 0xdf)); then
            more=1 code=$((byte & 0x1f))
        elif ((byte >= 0xe0 && byte <= 0xef)); then
            more=2 code=$((byte & 0x0f))
        elif ((byte >= 0xf0 && byte <= 0xf4)); then
            more=3 code=$((byte & 0x07))
        fi
        for ((k = 1; k <= more; k++)); do
            printf -v next '%d' "'${text:i+k:1}"
            ((next >= 0x80 && next <= 0xbf)) || { more=0; break; }
            code=$((code << 6 | (next & 0x3f)))
        done
        # Overlong forms, surrogates and code points past U+10FFFF are not
        # well-formed.
        if ((more == 2 && (code < 0x800 || (code >= 0xd800 && code <= 0xdfff)))) ||
            ((more == 3 && (code < 0x10000 || code > 0x10ffff))); then
            more=0
        fi
        if ((more > 0)); then
            if ((code <= 0x9f || code == 0x61c || code == 0x200e || code == 0x200f ||
                (code >= 0x2028 && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069))); then
                printf -v next '\\u%04x' "$code"
                out+=$next
            else
                out+=${text:i:more + 1}
            fi
            i=$((i + more + 1))
            continue
        fi
        case $byte in
            10) out+='\n' ;;
            9) out+='\t' ;;
            13) out+='\r' ;;
            39 | 92) [ "${2:-}" = quoted ] && out+=\\; out+=${text:i:1} ;;
            *)
                if ((byte < 0x20 || byte >= 0x7f)); then
                    printf -v next '\\x%02x' "$byte"
                    out+=$next
                else
                    out+=${text:i:1}
                fi
                ;;
        esac
        i=$((i + 1))
    done
    escaped=$out
}

# shown TEXT: TEXT as a message may show it, on one line of plain text: as
# it is, or, where it holds anything that escape would change, as bash's
# $'...' with the escapes inside.
shown() {
    escape "$1"
    if [ "$escaped" = "$1" ]; then
        printf '%s' "$1"
    else
        escape "$1" quoted
        printf "\$'%s'" "$escaped"
    fi
}

# say TEXT: a line on standard output, nothing in it that a terminal would
# act on.
say() {
    escape "$program: $1"
    printf '%s\n' "$escaped"
}

# note TEXT: a fact the user should know of a picture that was drawn.
note() {
    escape "$program: $1"
    printf '%s\n' "$escaped" >&2
}

fail() {
    note "$1"
    exit "${2:-1}"
}

usage_error() {
    fail "$1; usage: $command_name $usage (--help says more)" 2
}

# print_help: the usage, the help text, and the options of `options_help`
# in two columns. Each line of `options_help` holds an option and its text,
# a tab apart; a line that begins with a tab goes on with the text above.
print_help() {
    local entries=$options_help$'\n--help\tthis text\n' rest line width=0
    rest=$entries
    while [ -n "$rest" ]; do
        line=${rest%%$'\n'*} rest=${rest#*$'\n'}
        line=${line%%$'\t'*}
        ((${#line} <= width)) || width=${#line}
    done
    escape "$command_name"
    {
        printf 'usage: %s %s\n\n%s\n\nOptions:\n' "$escaped" "$usage" "$help_text"
        rest=$entries
        while [ -n "$rest" ]; do
            line=${rest%%$'\n'*} rest=${rest#*$'\n'}
            printf '  %-*s  %s\n' "$width" "${line%%$'\t'*}" "${line#*$'\t'}"
        done
    } 2>/dev/null || fail "cannot write the help"
    exit 0
}

# option_value NAME "$@": the value of an option given as NAME=VALUE or as
# NAME VALUE; sets `value` and `shift_by`. A value that is missing or empty,
# or that is another option, is refused.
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
    [ -n "$value" ] || usage_error "$name needs a value"
}

# The title the user gave, or '' for the command's own.
title=''
# The picture that --output names, or '' where it is the second name.
output=''
# How many tables a picture may draw; beyond one, they come after --output.
most_tables=1
# The end of the names of the files that check_rows writes, for each table.
suffix=''
# title_option TEXT: a title is one line of printable text, nothing in it
# that escape would change.
title_option() {
    escape "$1"
    [ "$escaped" = "$1" ] || usage_error "--title must be one line of printable text"
    title=$1
}

# whole_number NAME VALUE LARGEST: VALUE is 0 to LARGEST (at most 7 digits),
# digits only; leading zeros count for nothing.
whole_number() {
    case $2 in
        '' | *[!0-9]*) usage_error "$1: \"$(shown "$2")\" is not a whole number" ;;
    esac
    # Compared as text first: the shell's arithmetic wraps past 2^63.
    local digits=${2#"${2%%[!0]*}"}
    if [ "${#digits}" -gt 7 ] || [ "$((10#${digits:-0}))" -gt "$3" ]; then
        usage_error "$1: \"$2\" is above $3"
    fi
}

# check_table TABLE: a regular file that can be read and is not empty; where
# it cannot be opened, the system says why.
check_table() {
    local name said LC_ALL=C
    name=$(shown "$1")
    if [ ! -e "$1" ] || { [ -f "$1" ] && [ ! -r "$1" ]; }; then
        said=$({ : <"$1"; } 2>&1) && said="Permission denied"
        said=$(last_words "$said")
        [ "$said" != "No such file or directory" ] || fail "$name: no such file"
        fail "$name: cannot be read: $said"
    fi
    [ -f "$1" ] || fail "$name: not a readable file"
    [ -s "$1" ] || fail "$name: the file is empty; there is nothing to draw"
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

# check_picture PICTURE TABLE...: the picture replaces a regular file that is
# not one of the tables, or takes a new name, and nothing else; its extension
# names its format, which sets `format`.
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
    local each
    for each in "${@:2}"; do
        if [ "$1" -ef "$each" ]; then
            fail "$name: is the table itself; a picture never replaces its own data"
        fi
    done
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
    local made
    if ! made=$(LC_ALL=C mktemp -d -- "$(folder_of "$1")/.$program.XXXXXXXX" 2>&1); then
        cannot_write "$(last_words "$made")"
    fi
    scratch=$made
}

# last_words MESSAGE: the system's own words at the end of a tool's message
# ("mv: cannot move 'a' to 'b': No space left on device"), from its first
# line. The tools run in the C locale, so that the words are English as the
# rest of the message is.
last_words() {
    local line=${1%%$'\n'*}
    printf '%s' "${line##*: }"
}

# one_line TEXT MOST: TEXT on one line, its line ends as spaces, cut to MOST
# characters.
one_line() {
    local text=${1%$'\n'}
    text=${text//$'\n'/ }
    printf '%s' "${text:0:$2}"
}

# cannot_write WORDS: the picture cannot be written, for the reason WORDS
# (the system's); the old picture, if any, stays.
cannot_write() {
    local kept=''
    [ ! -e "$picture" ] || kept="; the old picture is left as it was"
    fail "$(shown "$picture"): cannot be written: ${1:-a write failed}$kept"
}

# no_room: where the scratch folder takes no more (a full disk, a quota),
# the system's words for it, and status 0; status 1 where a block still fits.
no_room() {
    local said LC_ALL=C
    if said=$({ printf '%65536s' '' >"$scratch/room"; } 2>&1); then
        rm -f -- "$scratch/room"
        return 1
    fi
    rm -f -- "$scratch/room"
    last_words "$said"
}

# collect PID: after `exec 4< <(...)` has started the child PID with its
# standard output or error on that pipe, what it says is read into `said` as
# it runs (no file holds it, on a disk that may be full), and its exit
# status is `status`; a signal meanwhile ends it with the command. bash may
# lose a process substitution's status under load (wait then gave -1), so
# a child that wrote its own into the scratch folder's `status` is taken at
# its word.
collect() {
    children=("$1")
    said=''
    local part
    # To the end, past any NUL byte.
    while IFS= read -r -d '' -u 4 part; do said+=$part; done
    said+=$part
    exec 4<&-
    status=0
    wait "$1" || status=$?
    if [ -s "$scratch/status" ]; then
        status=$(<"$scratch/status")
    fi
    rm -f -- "$scratch/status"
    children=()
}

# with_status COMMAND...: COMMAND as a child that collect reads runs it, in
# the scratch folder: its status into `status` there, where collect takes
# it, and a TERM to the child passed on to COMMAND.
with_status() {
    # Its input named, or the shell gives a command in the background none.
    "$@" <&0 &
    local pid=$! code
    trap 'kill -TERM "$pid" 2>/dev/null; wait "$pid"' TERM
    wait "$pid"
    code=$?
    printf '%d' "$code" >status
}

# The status of awk on a refusal of the table, told apart from its own
# failures (2 for mawk and gawk) and the shell's (1).
readonly refused=3

# check_rows TABLE AWK_PROGRAM [VAR=VALUE...]: the rows of TABLE, checked by
# the shared rules in tables.awk and the command's AWK_PROGRAM (given the
# variables), printed again into the scratch folder as `data`; whatever else
# the program prints goes to `facts`, one NAME VALUE on each line, and the
# floor of a logarithmic axis to `floor`. Each of the three names ends in
# `suffix`, where that is set. A line longer than any table holds is cut, so
# that awk refuses it at once.
check_rows() {
    local table=$1 program_file=$2
    shift 2
    local assignments=() assignment
    for assignment in "$@"; do assignments+=(-v "$assignment"); done
    # The reader, fold, says what it says on the same pipe as awk, and ends
    # when awk stops reading.
    exec 4< <(
        exec 2>&1
        exec 3< <(LC_ALL=C exec fold -b -w $((longest_line + 1)) -- "$table" </dev/null)
        cd -- "$scratch" || exit
        LC_ALL=C with_status awk -v longest="$longest_line" -v longest_call="$longest_call" \
            -v installed="$installed" -v facts="facts$suffix" -v floor_file="floor$suffix" -v refused="$refused" \
            "${assignments[@]}" -f "$lib/tables.awk" -f "$lib/$program_file" <&3 3<&- >"data$suffix"
    )
    collect "$!"
    local name
    name=$(shown "$table")
    case $status in
        0 | "$refused")
            # A refusal is one line without its line end, and awk says
            # nothing else; any other words are the reader's, which may
            # have stopped short and so caused the refusal.
            local others=$said
            [ "$status" -eq 0 ] || others=${said%"${said##*$'\n'}"}
            [ -z "$others" ] || fail "$name: cannot be read: $(last_words "$others")"
            [ "$status" -eq 0 ] || fail "$name: $said"
            ;;
        *)
            local words
            words=$(no_room) && cannot_write "$words"
            said=$(one_line "$said" 500)
            fail "$name: cannot be checked (awk ended with status $status)${said:+: $said}"
            ;;
    esac
}

# called OPTION [K]: the value the call line of the table (of table K)
# gives OPTION ("--form", say), or '' for a table without one, or without
# that option.
called() {
    fact "call_$1" "${2:-}"
}

# The parts of a title that say how the sums were made, in their order.
readonly how_parts="form method type center"

# how_default PART: the explorer's default of PART of the call, which a
# title need not name, and which a call without PART (a table from before
# the option) meant; '' for the form, which is always named.
how_default() {
    case $1 in
        method) printf forward ;;
        type) printf double ;;
        center) printf 0 ;;
    esac
}

# how_value PART [K]: the value that the call (of table K) gives PART, or
# its default; a centre that is 0 (-0, 0.0, 0e5) as 0.
how_value() {
    local value
    value=$(called "--$1" "${2:-}")
    [ -n "$value" ] || value=$(how_default "$1")
    if [ "$1" = center ]; then
        local digits=${value%%[eE]*}
        [ -n "${digits//[!1-9]/}" ] || value=0
    fi
    printf '%s' "$value"
}

# how_part PART [K]: PART of the call (of table K) in a title's words: "the
# program's sum", "by the reduced method", "in float", "centred at 1.5";
# '' where the call does not say.
how_part() {
    local value
    value=$(how_value "$@")
    [ -n "$value" ] || return 0
    case $1 in
        form)
            case $value in
                program) printf '%s' "the program's sum" ;;
                textbook) printf '%s' "the textbook sum" ;;
            esac
            ;;
        method) printf 'by the %s method' "$value" ;;
        type) printf 'in %s' "$value" ;;
        center) printf 'centred at %s' "$value" ;;
    esac
}

# plain_part PART [K]: status 0 where the call (of table K) leaves PART at
# its default.
plain_part() {
    [ "$1" != form ] && [ "$(how_value "$@")" = "$(how_default "$1")" ]
}

# how_words: the title's words for how the sums were made, each part after
# a comma (", the program's sum, in float"), or '' for a table without a
# call.
how_words() {
    local part words
    for part in $how_parts; do
        plain_part "$part" && continue
        words=$(how_part "$part")
        [ -z "$words" ] || printf ', %s' "$words"
    done
}

# range_words: the range drawn, as a title says it: "x from -1 to 1 by 0.1
# (21 points)", the step from the call, where it gives one.
range_words() {
    local by points
    by=$(called --by) points=$(fact points)
    printf 'x from %s to %s%s (%s point%s)' "$(fact from)" "$(fact to)" "${by:+ by $by}" "$points" \
        "$([ "$points" = 1 ] || printf s)"
}

# fact NAME [K]: the value that the checks gave NAME in `facts` (in those
# of table K).
fact() {
    awk -v name="$1" '$1 == name { print $2; exit }' <"$scratch/facts${2:+.$2}"
}

# total NAME: the sum of the counts NAME over every table drawn.
total() {
    awk -v name="$1" '$1 == name { sum += $2 } END { print sum + 0 }' <"$scratch/facts"
}

# left_out COUNT [WHAT]: says how many rows (or WHAT: values, say) the
# picture leaves out.
left_out() {
    if [ "${1:-0}" -gt 0 ]; then
        local what=${2:-rows}
        [ "$1" -eq 1 ] && what=${what%s}
        note "left out $1 $what holding inf or nan"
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

# folded TEXT MOST: TEXT broken after its commas into lines of at most MOST
# characters, where a comma allows.
folded() {
    local rest=$1 piece line='' lines=''
    while [ -n "$rest" ]; do
        piece=${rest%%, *}
        if [ "$piece" = "$rest" ]; then rest=''; else piece+=, rest=${rest#*, }; fi
        if [ -n "$line" ] && [ $((${#line} + 1 + ${#piece})) -gt "$2" ]; then
            lines+=$line$'\n' line=$piece
        else
            line+=${line:+ }$piece
        fi
    done
    printf '%s' "$lines$line"
}

# The width of a character of a title, in pixels, about.
readonly title_character=9

# settings WIDTH HEIGHT: the terminal for the picture's format at WIDTH x
# HEIGHT pixels (a PDF page of the same size at 72 points an inch, so that
# text keeps its size), its output, and the title, on as many lines as
# its width asks, as gnuplot commands.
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
    printf 'title_text = %s\n' "$(gnuplot_text "$(folded "$title" $(($1 / title_character)))")"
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

# write_settings WIDTH HEIGHT [NAME=VALUE...]: the settings of the picture at
# WIDTH x HEIGHT, then each NAME set to VALUE, as draw says.
write_settings() {
    local LC_ALL=C setting
    settings "$1" "$2"
    shift 2
    for setting in "$@"; do
        case ${setting%%=*} in
            *_text) printf '%s = %s\n' "${setting%%=*}" "$(gnuplot_text "${setting#*=}")" ;;
            *) printf '%s = %d\n' "${setting%%=*}" "${setting#*=}" ;;
        esac
    done
}

# draw KIND WIDTH HEIGHT [NAME=VALUE...]: gnuplot runs the settings (those
# of the picture at WIDTH x HEIGHT, then each NAME set to VALUE: a string of
# exactly VALUE for a NAME ending in _text, else a whole number), then
# KIND.gp, in the scratch folder; the picture then takes its name, whole or
# not at all.
draw() {
    need_gnuplot
    local kind=$1 width=$2 height=$3 said
    shift 3
    # The shell's own message, where a write fails, names the reason.
    if ! said=$(write_settings "$width" "$height" "$@" 2>&1 >"$scratch/settings.gp") || [ -n "$said" ]; then
        cannot_write "$(last_words "$said")"
    fi
    # -d: no init file of the user's (it could set anything, or run code).
    exec 4< <(
        exec 2>&1 </dev/null
        cd -- "$scratch" || exit
        with_status gnuplot -d settings.gp "$lib/$kind.gp"
    )
    collect "$!"
    local log words
    log=$(one_line "$said" 2000)
    if [ "$status" -ne 0 ] || ! whole_picture "$scratch/picture.$format"; then
        words=$(no_room) && cannot_write "$words"
        [ "$status" -eq 0 ] || fail "gnuplot failed (status $status): $log"
        fail "gnuplot wrote no whole picture; $(shown "$picture") is left as it was${log:+: $log}"
    fi
    # The picture has the mode gnuplot gave it, from the umask.
    said=$(LC_ALL=C mv -f -T -- "$scratch/picture.$format" "$picture" 2>&1) || cannot_write "$(last_words "$said")"
    say "wrote $(shown "$picture")"
}

# output_option "$@": --output PICTURE, after which every name is a table.
output_option() {
    option_value --output "$@"
    output=$value
}

# option "$@": the command's own option that "$@" begins with, which sets
# `shift_by` to the words it takes; status 1 for an option it does not have.
# A command with no options but --title keeps this one.
option() {
    return 1
}

# parse_call "$@": sets `tables` (the first of them `table`) and `picture`
# from the call, as --title, the command's `option` function and its
# defaults (`table_default`, `picture_default`) say; options begin with
# "--", and "--" ends them. An option given twice is refused, as the
# explorer refuses it. The names are a table and a picture, or, after
# --output, up to `most_tables` tables.
parse_call() {
    local names=() given=' ' name
    while [ $# -gt 0 ]; do
        shift_by=1
        case $1 in
            --help) print_help ;;
            --) shift; names+=("$@"); break ;;
            --*)
                name=${1%%=*}
                case $given in *" $name "*) usage_error "$(shown "$name") is given more than once" ;; esac
                if [ "$name" = --title ]; then
                    option_value --title "$@"
                    title_option "$value"
                else
                    option "$@" || usage_error "unknown option $(shown "$name")"
                fi
                given+="$name "
                shift "$shift_by"
                ;;
            *) names+=("$1"); shift ;;
        esac
    done
    if [ -n "$output" ]; then
        [ ${#names[@]} -le "$most_tables" ] || usage_error "more than $most_tables tables"
        tables=("${names[@]}")
    else
        [ ${#names[@]} -le 2 ] || usage_error "too many names"
        tables=("${names[@]:0:1}")
    fi
    [ ${#tables[@]} -gt 0 ] || tables=("$table_default")
    table=${tables[0]}
    # Only a missing second name means the default picture.
    if [ -n "$output" ]; then
        picture=$output
    elif [ ${#names[@]} -ge 2 ]; then
        picture=${names[1]}
    else
        picture=$(beside "$table" "$picture_default")
    fi
}

# read_table KIND [VAR=VALUE...]: after parse_call, the tables and the
# picture checked, the scratch folder made, and the rows checked by KIND.awk
# as tables of KIND (given the variables), ready for `fact` and `draw`.
# Several tables are drawn as one: their blocks one after the other in
# `data`, their floors in `floor`, their facts in `facts`, each table's own
# also in data.K, floor.K and facts.K (K from 1).
read_table() {
    local kind=$1 each parts=()
    shift
    for each in "${tables[@]}"; do check_table "$each"; done
    check_picture "$picture" "${tables[@]}"
    make_scratch "$picture"
    suffix=''
    for each in "${tables[@]}"; do
        [ ${#tables[@]} -eq 1 ] || suffix=.$((${#parts[@]} + 1))
        check_rows "$each" "$kind.awk" own="$kind" "$@"
        parts+=("$suffix")
    done
    [ ${#tables[@]} -gt 1 ] || return 0
    local said
    # Two blank lines part the blocks of one table from the next's.
    if ! said=$(cd -- "$scratch" && {
        for each in "${parts[@]}"; do
            [ "$each" = .1 ] || printf '\n\n'
            cat -- "data$each"
        done >data && cat -- "${parts[@]/#/floor}" >floor && cat -- "${parts[@]/#/facts}" >facts
    } 2>&1); then
        cannot_write "$(last_words "$said")"
    fi
}
