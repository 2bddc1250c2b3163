# shellcheck shell=bash
# Shared by the plot commands, which set `program` and source this file.
program=${program:-plot}
# Every name a user gives reaches a command only as a quoted operand after
# "--", through a redirection, or inside a single-quoted gnuplot string;
# nothing of a data file reaches gnuplot but the numbers checked and printed
# again into a scratch file that gnuplot reads as data.

fail() {
    echo "$program: $1" >&2
    exit "${2:-1}"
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

# A gnuplot string that stands for the text $1 and nothing else: single
# quotes, where gnuplot substitutes nothing, with a quote written twice.
gnuplot_string() {
    printf "'%s'" "${1//\'/\'\'}"
}

need_gnuplot() {
    command -v gnuplot >/dev/null 2>&1 ||
        fail "gnuplot is not installed; on Debian or Ubuntu: apt-get install gnuplot-nox" 2
}

check_results() {
    [ -e "$1" ] || fail "$1: no such file"
    if [ ! -f "$1" ] || [ ! -r "$1" ]; then
        fail "$1: not a readable file"
    fi
    [ -s "$1" ] || fail "$1: the file is empty; there is nothing to draw"
}

# The picture replaces a regular file or takes a new name, and nothing else.
check_picture() {
    [ -n "$1" ] || fail "the picture's name is empty" 2
    case $1 in
        *$'\n'* | *$'\r'*) fail "the picture's name must not hold a line break" 2 ;;
    esac
    if [ -e "$1" ] && [ ! -f "$1" ]; then
        fail "$1: exists and is not a regular file; it is left as it is"
    fi
    local folder
    folder=$(folder_of "$1")
    if [ ! -d "$folder" ] || [ ! -w "$folder" ]; then
        fail "$1: cannot write into $folder"
    fi
}

# The scratch picture lives in the picture's own folder, so that the final
# rename is atomic; the checked data go to a scratch file as well. Both go on
# every exit, an interrupt included.
make_scratch() {
    scratch_picture='' scratch_data=''
    trap 'rm -f -- "$scratch_picture" "$scratch_data"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    scratch_picture=$(mktemp -- "$(folder_of "$1")/.$program.XXXXXXXX") ||
        fail "$1: cannot write into $(folder_of "$1")"
    scratch_data=$(mktemp -- "${TMPDIR:-/tmp}/$program.XXXXXXXX") ||
        fail "cannot make a scratch file in ${TMPDIR:-/tmp}"
}

# draw SCRIPT PICTURE [ASSIGNMENTS]: runs the gnuplot script on the checked
# data into the scratch picture, then gives the picture its name. The script
# finds the data file in `data`, the picture in `output`, and whatever the
# gnuplot ASSIGNMENTS set, which hold checked text only.
draw() {
    local log
    local assignments
    assignments="data=$(gnuplot_string "$scratch_data"); output=$(gnuplot_string "$scratch_picture")"
    if ! log=$(gnuplot -e "$assignments; ${3:-}" -- "$1" 2>&1 </dev/null) ||
        [ ! -s "$scratch_picture" ]; then
        fail "gnuplot failed: $(printf '%s' "$log" | tr '\n' ' ' | head -c 2000)"
    fi
    # mktemp made the scratch file private; the picture gets the usual mode.
    chmod -- "$(printf '%o' $((0666 & ~0$(umask))))" "$scratch_picture" ||
        fail "cannot write $2"
    mv -f -- "$scratch_picture" "$2" || fail "cannot write $2"
    echo "$program: wrote $2"
}
