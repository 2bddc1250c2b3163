#!/usr/bin/env bash
# One case of the plot commands:  PlotTest.sh CASE PLOT_DIR GOLDEN_RESULTS SCRATCH
# Each case sets up a folder, runs a command in it, and checks the exit
# status, the one line on standard error (or the line "wrote ..." on
# success), and every name in the folder afterwards: no scratch file may be
# left, and a picture only where the case expects one.
# PLOT_DIR holds the commands as plot-NAME.sh (the source tree) or as
# taylor-plot-NAME (installed); TAYLOR_PLOT_DIR, where set, stands for it.
set -u
# The cases write hostile names with \u escapes, which bash turns into
# UTF-8 only under a UTF-8 locale (a fresh system's is C); the commands
# themselves read names byte by byte, whatever the locale.
export LC_ALL=C.UTF-8
case_name=$1 plot_dir=${TAYLOR_PLOT_DIR:-$2} golden=$3 scratch=$4
work=$scratch/work logs=$scratch/logs recorded=$scratch/record fakes=$scratch/bin
rm -rf -- "$scratch" && mkdir -p -- "$work" "$logs" "$recorded" "$fakes" && cd -- "$work" || exit 1
unset CDPATH
real_gnuplot=$(command -v gnuplot)

fail() { echo "FAIL: $*" >&2; exit 1; }

# The commands, the names their messages begin with, and the names they
# give each other.
if [ -f "$plot_dir/plot-sweep.sh" ]; then
    command_of() { printf '%s/plot-%s.sh' "$plot_dir" "$1"; }
    name_of() { printf 'plot-%s' "$1"; }
    hint_of() { printf 'plot-%s[.]sh' "$1"; }
else
    command_of() { printf '%s/taylor-plot-%s' "$plot_dir" "$1"; }
    name_of() { printf 'taylor-plot-%s' "$1"; }
    hint_of() { printf 'taylor-plot-%s' "$1"; }
fi
sweep=$(command_of sweep) convergence=$(command_of convergence) curves=$(command_of curves)
anatomy=$(command_of anatomy) needed=$(command_of needed) compare=$(command_of compare)
S=$(name_of sweep) C=$(name_of convergence) V=$(name_of curves) A=$(name_of anatomy) N=$(name_of needed)
P=$(name_of compare)

# expect STATUS PATTERN LISTING COMMAND...: the command ends with STATUS and
# writes one line matching PATTERN (to standard error on failure, to
# standard output on success), and the folder then holds exactly LISTING,
# the sorted names below it separated by spaces. On success standard error
# is empty, or one line matching $note where that is set.
expect() {
    local want=$1 pattern=$2 listing=$3
    shift 3
    "$@" >"$logs/stdout" 2>"$logs/stderr" </dev/null
    local status=$?
    local said=$logs/stderr
    [ "$status" -eq 0 ] && said=$logs/stdout
    [ "$status" -eq "$want" ] || fail "status $status, expected $want: $(cat -- "$logs/stderr")"
    [ "$(wc -l <"$said")" -eq 1 ] || fail "expected one line, got: $(cat -- "$said")"
    grep -E -q -- "$pattern" "$said" || fail "'$(cat -- "$said")' does not match '$pattern'"
    if [ "$status" -eq 0 ]; then
        if [ -n "${note:-}" ]; then
            if [ "$(wc -l <"$logs/stderr")" -ne 1 ] || ! grep -E -q -- "$note" "$logs/stderr"; then
                fail "the note '$(cat -- "$logs/stderr")' does not match '$note'"
            fi
        else
            [ ! -s "$logs/stderr" ] || fail "unexpected words on standard error: $(cat -- "$logs/stderr")"
        fi
    fi
    local have
    have=$(find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
    [ "$have" = "${listing:+$listing }" ] || fail "the folder holds '$have', expected '$listing'"
    echo "as expected: $(cat -- "$said")"
}

# The cases that draw are skipped (status 77) where gnuplot is missing.
needs_gnuplot() {
    [ -n "$real_gnuplot" ] || { echo "gnuplot is not installed"; exit 77; }
}

# A fake child that waits, far longer than a case may take, to be ended by
# a signal; its pid and, when it is ended, the word "ended" go to $recorded.
cat >"$fakes/wait-to-be-ended" <<WAIT
#!/usr/bin/env bash
trap 'kill \$! 2>/dev/null; echo ended >"$recorded/ended"; exit 143' TERM INT HUP
sleep 300 &
echo \$\$ >"$recorded/pid"
wait
WAIT
chmod +x "$fakes/wait-to-be-ended"

# fake_gnuplot MODE: a gnuplot on PATH that records its arguments, its
# folder and the files it is given into $recorded, then as MODE says: runs
# the real gnuplot (real), draws nothing (nothing), writes a picture cut
# short (cut), or waits to be ended (wait; its pid goes to $recorded/pid).
fake_gnuplot() {
    cat >"$fakes/gnuplot" <<FAKE
#!/usr/bin/env bash
printf '%s\n' "\$@" >"$recorded/argv"
pwd >"$recorded/cwd"
cp -- settings.gp data "$recorded/" 2>/dev/null
[ ! -f floor ] || cp -- floor "$recorded/"
case $1 in
    real) exec "$real_gnuplot" "\$@" ;;
    nothing) exit 0 ;;
    cut) printf '\211PNG\r\n\032\n\0\0\0\rIHDR' >picture.png; exit 0 ;;
    wait) exec "$fakes/wait-to-be-ended" ;;
esac
FAKE
    chmod +x "$fakes/gnuplot"
    export PATH="$fakes:$PATH"
}

# text_drawn NAME: the text that the settings handed to gnuplot as NAME
# spell in octal.
text_drawn() {
    local octal
    octal=$(sed -n "s/^$1 = \"\\(.*\\)\"\$/\\1/p" "$recorded/settings.gp")
    printf '%b' "${octal//\\/\\0}"
}

# title_drawn: the title handed to gnuplot, its lines joined again.
title_drawn() {
    text_drawn title_text | tr '\n' ' '
}

# is_png FILE WIDTH HEIGHT: a whole PNG picture of WIDTH x HEIGHT.
is_png() {
    local header
    header=$(od -An -tx1 -N24 -- "$1" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$1 is not a PNG: $header"
    [ "${header:24:8}" = 49484452 ] || fail "$1 has no image header: $header"
    local width=$((16#${header:32:8})) height=$((16#${header:40:8}))
    if [ "$width" -ne "${2:-900}" ] || [ "$height" -ne "${3:-900}" ]; then
        fail "$1 is $width x $height"
    fi
    [ "$(tail -c 8 -- "$1" | od -An -tx1 | tr -d ' \n')" = 49454e44ae426082 ] || fail "$1 has no IEND"
}

# wait_for FILE: waits, a few seconds at most, for FILE to appear.
wait_for() {
    local tries=0
    while [ ! -s "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || fail "$1 never appeared"
        sleep 0.1
    done
}

# signalled SIGNAL STATUS COMMAND...: COMMAND, sent SIGNAL alone (not its
# group) while its child in $recorded/pid waits, ends with STATUS, and the
# child has been ended too.
signalled() {
    local signal=$1 want=$2
    shift 2
    # A shell starts a command in the background with SIGINT ignored; the
    # command is given the terminal's default instead.
    env --default-signal=INT "$@" >"$logs/stdout" 2>"$logs/stderr" </dev/null &
    local command_pid=$!
    wait_for "$recorded/pid"
    kill "-$signal" "$command_pid"
    wait "$command_pid"
    local status=$?
    [ "$status" -eq "$want" ] || fail "status $status after SIG$signal, expected $want"
    local child
    child=$(cat -- "$recorded/pid")
    if kill -0 "$child" 2>/dev/null; then
        kill "$child"
        fail "the child $child outlived the command"
    fi
    [ -s "$recorded/ended" ] || fail "the child was not ended by a signal"
    rm -f -- "$recorded/pid" "$recorded/ended"
}

record="-1 0.325 -1 0.0428794"
# Two blocks of a convergence table, as taylor-explore writes them.
table() {
    printf '# x n S exp(x)-S ulp\n'
    printf '%s\n' "-1 0 -1 1.3678794411714423 4.4e+16" "-1 1 0.5 -0.13212055882855767 -2.38e+15"
    printf '\n\n'
    printf '%s\n' "0.5 0 0.5 1.1487212707001282 5.17e+15" "0.5 1 1.125 0.52372127070012819 2.36e+15"
}
# A convergence table at 0, where the error is exactly 0 from one step on,
# at -745, where the ulps overflow and the sums grow past the double range,
# and at 1e-300, a point written as the explorer writes it.
zeros_table() {
    printf '# x n S exp(x)-S ulp\n'
    printf '%s\n' "0 0 0 1 4.5036e+15" "0 1 1 0 0" "0 2 1 0 0"
    printf '\n\n'
    printf '%s\n' "-745 0 -745 745 inf" "-745 1 277513.5 -277513.5 -inf" "-745 2 inf -inf -inf"
    printf '\n\n%s\n' "1e-300 0 1e-300 1 4.5036e+15"
}
# An anatomy table of two points, the second with a bound that does not
# hold, a zero rounding and a row past the double range.
anatomy_table() {
    printf '# x n S exact error relative truncation rounding truncation_bound rounding_bound largest\n'
    printf '%s\n' "-1 0 -1 0.36787944117144233 1.3678794411714423 3.7182818284590451 1.3678794411714423 0 1 0 1" \
        "-1 1 0.5 0.36787944117144233 -0.13212055882855767 -0.35914091422952255 -0.13212055882855764 -2.7755575615628914e-17 0.16666666666666669 1.1102230246251566e-16 1"
    printf '\n\n'
    printf '%s\n' "-745 0 -745 4.9406564584124654e-324 745 1.5078979127635386e+326 745 0 1 underflow 745" \
        "-745 1 inf 4.9406564584124654e-324 -inf -inf -inf nan inf overflow inf"
}
# A needed table over five points, two of which no step count reaches.
needed_table() {
    printf '# x n\n'
    printf '%s\n' "-30 none" "-20 none" "-1e-3 9" "0 0" "1 18"
}
# A curves table of three points and the step counts 1 and 2.
curves_table() {
    printf '# x exp S_1 S_2\n'
    printf '%s\n' "-1 0.36787944117144233 1.5 0.33333333333333337" "0 1 1 1" \
        "1 2.7182818284590451 1.5 2.166666666666667"
}

# A compare table of three methods at five points: exact zeros at 0, values
# past the double range or not a number, and a row whose x is not finite.
compare_table() {
    printf '# taylor-explore compare --steps 20 --from -745 --to 1 --by 1 --form program --type double --center 0 --methods forward,reciprocal,reduced\n'
    printf '# x forward reciprocal reduced\n'
    printf '%s\n' "-745 inf -8.7521369263761218e+282 -0.7505465940394721" "nan 1 1 1" "0 0 0 0" \
        "-1 -3.3557476259667444e-16 1.1711009840963588e-16 -1.8467980892790434e-16" \
        "1 -1.101889132838495e-16 nan 2.1655366741596733e-16"
}
# anatomy_called WORDS: the first block of the anatomy table after a call
# line ending in WORDS.
anatomy_called() {
    echo "# taylor-explore anatomy --at -1 --max-steps 1 $*"
    anatomy_table | sed '/^$/,$d'
}

case $case_name in
picture)
    needs_gnuplot
    cp -- "$golden" filemoje.txt
    expect 0 "^$S: wrote sweep.png$" "./filemoje.txt ./sweep.png" bash "$sweep"
    is_png sweep.png
    ;;
picture-beside-results)
    needs_gnuplot
    mkdir sub && cp -- "$golden" sub/filemoje.txt
    expect 0 "^$S: wrote sub/sweep.png$" "./sub ./sub/filemoje.txt ./sub/sweep.png" \
        bash "$sweep" sub/filemoje.txt
    is_png sub/sweep.png
    ;;
picture-named)
    needs_gnuplot
    mkdir out && cp -- "$golden" filemoje.txt
    expect 0 "^$S: wrote out/e.png$" "./filemoje.txt ./out ./out/e.png" \
        bash "$sweep" filemoje.txt out/e.png
    is_png out/e.png
    ;;
trailing-blank-line)
    needs_gnuplot
    { cat -- "$golden"; echo; } >filemoje.txt
    expect 0 "wrote sweep.png$" "./filemoje.txt ./sweep.png" bash "$sweep"
    ;;
names-like-options)
    needs_gnuplot
    cp -- "$golden" ./-r.txt
    expect 0 "wrote -p.png$" "./-p.png ./-r.txt" bash "$sweep" -r.txt -p.png
    # A folder whose name begins with "-" holds the scratch folder.
    mkdir -- -d
    expect 0 "wrote -d/p.svg$" "./-d ./-d/p.svg ./-p.png ./-r.txt" bash "$sweep" -- -r.txt -d/p.svg
    # The line on standard output escapes the name as the messages do.
    expect 0 "^$S: wrote [$]'-d/[\\]u202egnp.png'$" $'./-d ./-d/p.svg ./-d/\u202egnp.png ./-p.png ./-r.txt' \
        bash "$sweep" -- -r.txt $'-d/\u202egnp.png'
    ;;
name-like-an-assignment)
    # awk would take the name for a variable and read standard input instead.
    printf '%s\n-0.9 0.378579 x 0.0279904\n' "$record" >a=b
    expect 1 "^$S: a=b: line 2: field 3, \"x\", is not a number$" "./a=b" bash "$sweep" a=b
    ;;
data-stay-data)
    # Were the lines passed on as a gnuplot data block, "EOD" would end it
    # and the next line would run as a command.
    printf '%s\nEOD\nsystem("touch MARK")\n' "$record" >steps=4.txt
    expect 1 "^$S: steps=4.txt: line 2 holds 1 fields" "./steps=4.txt" \
        bash "$sweep" steps=4.txt
    ;;
picture-name-empty)
    cp -- "$golden" filemoje.txt
    expect 2 "^$S: the picture's name is empty$" "./filemoje.txt" bash "$sweep" filemoje.txt ""
    ;;
picture-name-line-break)
    cp -- "$golden" filemoje.txt
    expect 2 "^$S: the picture's name must not hold a line break$" "./filemoje.txt" \
        bash "$sweep" filemoje.txt $'a\nb.png'
    ;;
picture-is-a-folder)
    cp -- "$golden" filemoje.txt && mkdir pics
    expect 1 "^$S: pics: exists and is not a regular file" "./filemoje.txt ./pics" \
        bash "$sweep" filemoje.txt pics
    ;;
picture-is-a-fifo)
    cp -- "$golden" filemoje.txt && mkfifo fifo.png
    expect 1 "^$S: fifo.png: exists and is not a regular file" "./fifo.png ./filemoje.txt" \
        bash "$sweep" filemoje.txt fifo.png
    [ -p fifo.png ] || fail "the FIFO was replaced"
    ;;
picture-is-a-device)
    # A link to the device: the device itself is never at risk here.
    cp -- "$golden" filemoje.txt && ln -s /dev/full full.png
    expect 1 "^$S: full.png: exists and is not a regular file" "./filemoje.txt ./full.png" \
        bash "$sweep" filemoje.txt full.png
    [ -L full.png ] || fail "the link was replaced"
    ;;
picture-is-a-link)
    # A link to a file elsewhere, a dangling link, and a link to the data:
    # each is left as it is, and so is what it points to.
    cp -- "$golden" filemoje.txt && echo old >"$scratch/elsewhere.png"
    ln -s "$scratch/elsewhere.png" away.png && ln -s nothing.png dangling.png && ln -s filemoje.txt data.png
    for link in away.png dangling.png data.png; do
        expect 1 "^$S: $link: exists and is not a regular file \\(it is a symbolic link\\)" \
            "./away.png ./dangling.png ./data.png ./filemoje.txt" bash "$sweep" filemoje.txt "$link"
        [ -L "$link" ] || fail "$link was replaced"
    done
    [ "$(cat -- "$scratch/elsewhere.png")" = old ] || fail "the link's file was written"
    cmp -s -- "$golden" filemoje.txt || fail "the data were written"
    ;;
picture-is-the-data)
    # The same file under its own name, another spelling and a hard link.
    printf '%s\n' "$record" >filemoje.png && ln filemoje.png linked.png
    for name in filemoje.png ./filemoje.png "$work/filemoje.png" linked.png; do
        expect 1 "^$S: .*filemoje.png|linked.png: is the table itself" "./filemoje.png ./linked.png" \
            bash "$sweep" filemoje.png "$name"
    done
    [ "$(cat filemoje.png)" = "$record" ] || fail "the data were replaced"
    ;;
picture-extension)
    # The extension names the format; any other is refused before anything is read.
    cp -- "$golden" filemoje.txt
    for name in out.jpg out noext.png.gz; do
        expect 2 "^$S: $name: the picture's name must end in .png, .svg or .pdf" "./filemoje.txt" \
            bash "$sweep" filemoje.txt "$name"
    done
    ;;
formats)
    # Each format whole: PNG to its IEND chunk, SVG to </svg>, PDF to %%EOF.
    needs_gnuplot
    cp -- "$golden" filemoje.txt
    expect 0 "wrote e.svg$" "./e.svg ./filemoje.txt" bash "$sweep" filemoje.txt e.svg
    head -c 256 e.svg | grep -q '<svg' || fail "e.svg is not an SVG picture"
    tail -c 16 e.svg | tr -d ' \n' | grep -q '</svg>$' || fail "e.svg does not end with </svg>"
    expect 0 "wrote e.PDF$" "./e.PDF ./e.svg ./filemoje.txt" bash "$sweep" filemoje.txt e.PDF
    [ "$(head -c 5 e.PDF)" = "%PDF-" ] || fail "e.PDF is not a PDF"
    tail -c 8 e.PDF | grep -q '%%EOF' || fail "e.PDF does not end with %%EOF"
    table >convergence.txt
    expect 0 "wrote convergence.svg$" "./convergence.svg ./convergence.txt ./e.PDF ./e.svg ./filemoje.txt" \
        bash "$convergence" convergence.txt convergence.svg
    ;;
picture-permissions)
    # The picture gets the mode of any new file under the umask, not the
    # scratch folder's private one, nor the old picture's: it is a new file
    # renamed over the old one, never a copy into it, so that a hard link to
    # the old picture keeps the old picture.
    needs_gnuplot
    cp -- "$golden" filemoje.txt && echo old >sweep.png && chmod 600 sweep.png && ln sweep.png old.png
    (umask 027 && expect 0 "wrote sweep.png$" "./filemoje.txt ./old.png ./sweep.png" bash "$sweep")
    [ "$(stat -c %a sweep.png)" = 640 ] || fail "sweep.png has the mode $(stat -c %a sweep.png)"
    { [ "$(cat old.png)" = old ] && [ "$(stat -c %a old.png)" = 600 ]; } || fail "the old picture was written into"
    is_png sweep.png
    ;;
sweep-title)
    # The title names the step count (an option, or the file's first line)
    # and the range; --title replaces it.
    needs_gnuplot
    fake_gnuplot real
    cp -- "$golden" filemoje.txt
    expect 0 "wrote sweep.png$" "./filemoje.txt ./sweep.png" bash "$sweep" --steps 0000000012
    [ "$(title_drawn)" = "Taylor series of exp(x) with 12 steps, x from -1 to 1 (21 points)" ] ||
        fail "the title is '$(title_drawn)'"
    { echo "# steps 1"; cat -- "$golden"; } >one.txt
    expect 0 "wrote one.png$" "./filemoje.txt ./one.png ./one.txt ./sweep.png" bash "$sweep" one.txt one.png
    [ "$(title_drawn)" = "Taylor series of exp(x) with 1 step, x from -1 to 1 (21 points)" ] ||
        fail "the title is '$(title_drawn)'"
    expect 1 "^$S: one.txt: the file says 1 steps, --steps says 4$" \
        "./filemoje.txt ./one.png ./one.txt ./sweep.png" bash "$sweep" --steps=4 one.txt one.png
    # A title is text, whatever it holds; gnuplot's quotes and macros included.
    title="it's \"@x\" \`touch MARK\` \\ e^{x}"
    expect 0 "wrote sweep.png$" "./filemoje.txt ./one.png ./one.txt ./sweep.png" \
        bash "$sweep" --title "$title"
    [ "$(title_drawn)" = "$title" ] || fail "the title is '$(title_drawn)'"
    is_png sweep.png
    ;;
log-axis)
    # On the logarithmic axis every error is drawn at its magnitude (the
    # negative ones too), and the exact zero at the bottom, below them.
    needs_gnuplot
    fake_gnuplot real
    printf '%s\n' "-1 0.5 -1 -0.25" "0 1 0 0" "1 2.5 1 0.125" >filemoje.txt
    expect 0 "wrote sweep.png$" "./filemoje.txt ./sweep.png" bash "$sweep" --log
    grep -qx 'log_scale = 1' "$recorded/settings.gp" || fail "no logarithmic axis asked for"
    mkdir "$scratch/replay" && cp -- "$recorded/settings.gp" "$recorded/data" "$recorded/floor" "$scratch/replay"
    drawn=$(cd "$scratch/replay" && "$real_gnuplot" -d settings.gp "$(tail -n 1 "$recorded/argv")" \
        -e 'print GPVAL_DATA_Y_MIN, GPVAL_DATA_Y_MAX' 2>&1)
    [ "$drawn" = "0.0125 0.25" ] || fail "the error panel spans '$drawn', not 0.0125 (the zero) to 0.25"
    ;;
options)
    # Every option that a command's usage line names is taken, with its
    # value; anything else beginning with "--" is refused.
    for name in sweep convergence curves anatomy needed compare; do
        command=$(command_of "$name") prefix=$(name_of "$name")
        bash "$command" --help >"$logs/help" || fail "$name --help failed"
        usage=$(head -n 1 "$logs/help")
        case $usage in "usage: ${command##*/} "*) ;; *) fail "$name: the help begins '$usage'" ;; esac
        # The options' texts begin in one column, two spaces at least after
        # the longest option.
        columns=$(sed '1,/^Options:/d' "$logs/help" |
            awk 'match($0, /^  -[-a-z]+( [A-Z]+)?/) && substr($0, RLENGTH + 1, 2) != "  " { print "one space:", $0; next }
                 { match($0, /^ +(-[-a-z]+( [A-Z]+)? +)?/); print RLENGTH }' | sort -u)
        [ "$(wc -l <<<"$columns")" -eq 1 ] || fail "$name: the options' texts are not in one column: $columns"
        for option in $(grep -o -- '--[a-z]*\( [A-Z]\+\)\?' <<<"$usage" | tr ' ' '='); do
            value=''
            case $option in *=N) value=3 ;; *=T) value=1e-12 ;; *=*) value=text ;; esac
            grep -q -- "^  ${option%%=*} " "$logs/help" || fail "$name: --help does not explain ${option%%=*}"
            expect 1 "^$prefix: none.txt: no such file$" "" bash "$command" "${option%%=*}${value:+=$value}" none.txt
        done
        expect 2 "^$prefix: unknown option --bogus; usage: ${command##*/} " "" bash "$command" --bogus
        expect 2 "^$prefix: too many names; usage:" "" bash "$command" a b c
    done
    expect 2 "^$S: --steps needs a value, not the option --log" "" bash "$sweep" --steps --log
    expect 2 "^$S: --steps: \"-1\" is not a whole number" "" bash "$sweep" --steps -1
    expect 2 "^$S: --steps: \"1000001\" is above 1000000" "" bash "$sweep" --steps 1000001
    # Past 2^64, where the shell's arithmetic wraps to 1.
    expect 2 "^$S: --steps: \"18446744073709551617\" is above 1000000" "" bash "$sweep" --steps 18446744073709551617
    expect 1 "^$S: none.txt: no such file$" "" bash "$sweep" --steps 000000000000012 none.txt
    # An option given twice, or with no value, is a wrong call.
    expect 2 "^$S: --title is given more than once; usage:" "" bash "$sweep" --title a --title=b
    expect 2 "^$S: --log is given more than once; usage:" "" bash "$sweep" --log --steps 2 --log
    expect 2 "^$S: --steps is given more than once; usage:" "" bash "$sweep" --steps=2 --steps 2
    expect 2 "^$C: --ulps is given more than once; usage:" "" bash "$convergence" --ulps --ulps
    expect 2 "^$N: --tolerance is given more than once; usage:" "" bash "$needed" --tolerance 1 --tolerance 1
    expect 2 "^$V: --title needs a value; usage:" "" bash "$curves" --title
    expect 2 "^$A: --title needs a value; usage:" "" bash "$anatomy" --title= anatomy.txt
    expect 2 "^$S: --title needs a value; usage:" "" bash "$sweep" --title "" filemoje.txt
    expect 2 "^$S: --title must be one line" "" bash "$sweep" --title $'two\nlines'
    expect 2 "^$C: --relative and --ulps draw different errors" "" bash "$convergence" --relative --ulps
    expect 2 "^$N: --tolerance: \"0\" is not a decimal number above 0" "" bash "$needed" --tolerance 0
    bash "$sweep" --help >/dev/full 2>"$logs/stderr" && fail "help into a full output succeeded"
    grep -q "^$S: cannot write the help" "$logs/stderr" || fail "no word of the failed help: $(cat "$logs/stderr")"
    echo "as expected: every option named is taken"
    ;;
other-tables)
    # A table of another command is named, with the command that draws it.
    table >convergence.txt
    expect 1 "^$S: convergence.txt: line 1: this is a table of taylor-explore convergence; draw it with $(hint_of convergence)$" \
        "./convergence.txt" bash "$sweep" convergence.txt
    cp -- "$golden" filemoje.txt
    expect 1 "^$C: filemoje.txt: line 1: this is a results file of taylor .*; draw it with $(hint_of sweep)$" \
        "./convergence.txt ./filemoje.txt" bash "$convergence" filemoje.txt
    printf '%s\n' "0.5 4 1.6460937499999999 0.002627520700128283" >value.txt
    expect 1 "^$S: value.txt: line 1: this is a table of taylor-explore convergence or value .*; draw it with $(hint_of convergence)$" \
        "./convergence.txt ./filemoje.txt ./value.txt" bash "$sweep" value.txt
    rm -f -- *.txt
    anatomy_table >t.txt
    expect 1 "draw it with $(hint_of anatomy)$" "./t.txt" bash "$convergence" t.txt
    needed_table >t.txt
    expect 1 "draw it with $(hint_of needed)$" "./t.txt" bash "$anatomy" t.txt
    curves_table >t.txt
    expect 1 "draw it with $(hint_of curves)$" "./t.txt" bash "$needed" t.txt
    table >t.txt
    expect 1 "draw it with $(hint_of convergence)$" "./t.txt" bash "$curves" t.txt
    compare_table >t.txt
    expect 1 "^$A: t.txt: line 2: this is a table of taylor-explore compare; draw it with $(hint_of compare)$" \
        "./t.txt" bash "$anatomy" t.txt
    anatomy_table >t.txt
    expect 1 "draw it with $(hint_of anatomy)$" "./t.txt" bash "$compare" t.txt
    printf '# i t S\n0 1 1\n' >t.txt
    expect 1 "^$S: t.txt: line 1: this is a table of taylor-explore terms, which no plot command draws$" \
        "./t.txt" bash "$sweep" t.txt
    ;;
interrupted)
    # A gnuplot that starts its picture, then is interrupted with the whole
    # command, as a Ctrl-C at the terminal would.
    cp -- "$golden" filemoje.txt
    cat >"$fakes/gnuplot" <<'FAKE'
#!/usr/bin/env bash
echo started >picture.png
kill -INT 0
sleep 5
FAKE
    chmod +x "$fakes/gnuplot"
    PATH=$fakes:$PATH setsid --wait bash "$sweep" >"$logs/stdout" 2>"$logs/stderr" </dev/null
    status=$?
    [ "$status" -eq 130 ] || fail "status $status, expected 130"
    have=$(find . -mindepth 1 | tr '\n' ' ')
    [ "$have" = "./filemoje.txt " ] || fail "the folder holds '$have'"
    echo "as expected: interrupted, nothing left behind"
    ;;
signals)
    # A signal to the command alone ends its children at once, gnuplot or
    # the checks, and nothing is left behind.
    cp -- "$golden" filemoje.txt
    fake_gnuplot wait
    signalled TERM 143 bash "$sweep"
    table >convergence.txt
    signalled INT 130 bash "$convergence" convergence.txt never.png
    ln -s "$fakes/wait-to-be-ended" "$fakes/awk"
    signalled HUP 129 bash "$sweep"
    have=$(find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
    [ "$have" = "./convergence.txt ./filemoje.txt " ] || fail "the folder holds '$have'"
    echo "as expected: each signal ended the command and its child"
    ;;
gnuplot-draws-nothing)
    # gnuplot content but the picture missing or cut short (a full disk):
    # the old picture stays, and the scratch folder goes.
    cp -- "$golden" filemoje.txt && echo old >sweep.png
    fake_gnuplot nothing
    expect 1 "^$S: gnuplot wrote no whole picture; sweep.png is left as it was" \
        "./filemoje.txt ./sweep.png" bash "$sweep"
    fake_gnuplot cut
    expect 1 "^$S: gnuplot wrote no whole picture" "./filemoje.txt ./sweep.png" bash "$sweep"
    [ "$(cat sweep.png)" = old ] || fail "the old picture was replaced"
    ;;
full-disk)
    # A folder on a filesystem that holds the old picture but has no room
    # for the scratch folder (no inode left), the rows checked (a long
    # table), the settings (a long title) or the picture: the system's words
    # each time, and the old picture stays.
    needs_gnuplot
    unshare -m true 2>/dev/null || { echo "cannot mount a filesystem here"; exit 77; }
    awk 'BEGIN { for (k = 0; k < 3000; k++) printf "%.6f 1.5 %.6f 0.25\n", k / 3000, k / 3000 }' >long.txt
    cp -- "$golden" filemoje.txt && mkdir small
    cat >"$scratch/fill" <<'FILL'
# Each case NAME|MOUNT OPTIONS|TABLE|TITLE, run on a fresh filesystem.
while IFS='|' read -r name options table title; do
    mount -t tmpfs -o "$options" tmpfs small || exit 77
    echo old >small/sweep.png
    bash "$1" ${title:+--title "$title"} "$table" small/sweep.png >"$2/$name.out" 2>"$2/$name.err"
    echo $? >"$2/$name.status"
    find small -mindepth 1 | LC_ALL=C sort | tr "\n" " " >"$2/$name.listing"
    cat small/sweep.png >"$2/$name.picture"
    umount small
done
FILL
    cases="no-inode|size=1m,nr_inodes=2|filemoje.txt|
rows|size=24k|long.txt|
settings|size=24k|filemoje.txt|$(printf '%08000d' 0)
picture|size=24k|filemoje.txt|"
    unshare -m bash "$scratch/fill" "$sweep" "$logs" <<<"$cases"
    [ $? -ne 77 ] || { echo "cannot mount a filesystem here"; exit 77; }
    for name in no-inode rows settings picture; do
        said=$(cat "$logs/$name.err")
        [ "$(cat "$logs/$name.status")" = 1 ] || fail "$name: status $(cat "$logs/$name.status"): $said"
        [ "$said" = "$S: small/sweep.png: cannot be written: No space left on device; the old picture is left as it was" ] ||
            fail "$name: said '$said'"
        [ "$(cat "$logs/$name.listing")" = "small/sweep.png " ] || fail "$name: the folder holds '$(cat "$logs/$name.listing")'"
        [ "$(cat "$logs/$name.picture")" = old ] || fail "$name: the old picture was replaced"
        [ ! -s "$logs/$name.out" ] || fail "$name: wrote '$(cat "$logs/$name.out")'"
    done
    echo "as expected: $said"
    ;;
hostile-environment)
    # CDPATH, an init file of gnuplot's that would break the data or run
    # code, and quotes in the names of the folders.
    needs_gnuplot
    mkdir -p home "it''s" "'x" "$scratch/tmp'\"" && cp -- "$golden" "it''s/filemoje.txt"
    printf 'set datafile separator ","\nsystem("touch %s/MARK")\n' "$work" >home/.gnuplot
    export CDPATH=/ HOME=$work/home TMPDIR="$scratch/tmp'\""
    expect 0 "wrote 'x/s.png$" "./'x ./'x/s.png ./home ./home/.gnuplot ./it''s ./it''s/filemoje.txt" \
        bash "$sweep" "it''s/filemoje.txt" "'x/s.png"
    is_png "'x/s.png"
    [ -z "$(ls -A -- "$TMPDIR")" ] || fail "TMPDIR holds $(ls -A -- "$TMPDIR")"
    ;;
through-a-link)
    # An installed command run through a link elsewhere finds its helpers.
    needs_gnuplot
    cp -- "$golden" filemoje.txt
    ln -s "$sweep" "$fakes/plot-it"
    expect 0 "^plot-it: wrote sweep.png$" "./filemoje.txt ./sweep.png" "$fakes/plot-it"
    ;;
handed-to-gnuplot)
    # What gnuplot is given: the checked rows alone, in a scratch folder
    # beside the picture, with nothing of the names or data on its command
    # line; numbers as the explorer writes them (1e-3, 4.28794e2, CR LF).
    fake_gnuplot nothing
    printf '%s\r\n' "-1e-3 0.325 -0.001 4.28794e2" "+1 2.675 1 .5" >"it's.txt"
    mkdir pics
    bash "$sweep" "it's.txt" pics/s.png >/dev/null 2>&1
    [ "$(cat "$recorded/data")" = "$(printf '%s\n' "-1e-3 0.325 -0.001 4.28794e2" "+1 2.675 1 .5")" ] ||
        fail "gnuplot got the data: $(cat "$recorded/data")"
    [ "$(dirname -- "$(cat "$recorded/cwd")")" = "$work/pics" ] || fail "gnuplot ran in $(cat "$recorded/cwd")"
    if [ "$(head -n 2 "$recorded/argv")" != "$(printf -- '-d\nsettings.gp')" ] ||
        [ "$(wc -l <"$recorded/argv")" -ne 3 ]; then
        fail "gnuplot was called with: $(cat "$recorded/argv")"
    fi
    ! grep -q "it's\|pics" "$recorded/settings.gp" || fail "a name reached gnuplot: $(cat "$recorded/settings.gp")"
    echo "as expected: only checked numbers and fixed names reached gnuplot"
    ;;
many-points)
    # 9,000 points of a convergence table: their names are data, not arguments.
    fake_gnuplot nothing
    awk 'BEGIN { print "# x n S exp(x)-S ulp"; for (k = 0; k < 9000; k++) printf "%s%.6g 0 %.6g 1 1\n", (k ? "\n\n" : ""), -1 + k * 1e-4, -1 + k * 1e-4 }' >convergence.txt
    bash "$convergence" >/dev/null 2>&1
    grep -qx 'blocks = 9000' "$recorded/settings.gp" || fail "gnuplot was not given 9000 blocks"
    [ "$(grep -c '^"x = ' "$recorded/data")" -eq 9000 ] || fail "the data do not name 9000 points"
    [ "$(wc -l <"$recorded/argv")" -eq 3 ] || fail "gnuplot was called with: $(cat "$recorded/argv")"
    echo "as expected: 9000 points as data"
    ;;
no-line-ends)
    # A file without a line end is refused at its first kilobyte: 100 GB
    # (sparse) where the filesystem can hold it, which reading as a line
    # would never finish.
    truncate -s 100G z.bin 2>/dev/null || head -c 8000000 /dev/zero >z.bin
    expect 1 "^$S: z.bin: line 1 is longer than 1000 bytes" "./z.bin" bash "$sweep" z.bin
    printf '%s\n' "$record" >long.txt && printf '%01000d\n' 0 >>long.txt
    expect 1 "^$S: long.txt: line 2 holds 1 fields" "./long.txt ./z.bin" bash "$sweep" long.txt
    { printf '%s\n' "$record"; printf '%01001d\n' 0; } >longer.txt
    expect 1 "^$S: longer.txt: line 2 is longer than 1000 bytes" "./long.txt ./longer.txt ./z.bin" \
        bash "$sweep" longer.txt
    ;;
not-finite)
    # The explorer's own rows past the double range are left out and
    # counted; the rest is drawn.
    needs_gnuplot
    fake_gnuplot real
    # A decimal past the double range counts as infinite.
    printf '%s\n' "700 1.40064e+12 700 1.01423e+304" "704 1.44112e+12 704 5.53752e+305" "712 1.52488e+12 712 inf" \
        "716 1.56e+12 716 1e999" >filemoje.txt
    note="^$S: left out 2 rows holding inf or nan$" expect 0 "wrote sweep.png$" "./filemoje.txt ./sweep.png" bash "$sweep"
    [ "$(wc -l <"$recorded/data")" -eq 2 ] || fail "gnuplot got $(cat "$recorded/data")"
    printf '%s\n' "712 inf 712 nan" >filemoje.txt
    expect 1 "^$S: filemoje.txt: all 1 records hold inf or nan; there is nothing to draw$" \
        "./filemoje.txt ./sweep.png" bash "$sweep"
    ;;
convergence-picture)
    needs_gnuplot
    fake_gnuplot real
    mkdir sub && table >sub/convergence.txt
    expect 0 "^$C: wrote sub/convergence.png$" \
        "./sub ./sub/convergence.png ./sub/convergence.txt" bash "$convergence" sub/convergence.txt
    is_png sub/convergence.png 900 600
    # The blocks handed over: one a point, each named, the errors' magnitudes.
    expected=$(printf '"x = -1"\n0 1.3678794411714423\n1 0.13212055882855767\n\n\n"x = 0.5"\n0 1.1487212707001282\n1 0.52372127070012819')
    [ "$(cat "$recorded/data")" = "$expected" ] || fail "gnuplot got: $(cat "$recorded/data")"
    grep -qx 'blocks = 2' "$recorded/settings.gp" || fail "not two curves: $(cat "$recorded/settings.gp")"
    ;;
convergence-measures)
    # --relative divides by S + error, exp(x); --ulps draws the fifth column.
    fake_gnuplot nothing
    table >convergence.txt
    bash "$convergence" --relative >/dev/null 2>&1
    awk 'NR == 2 { exit !($2 == 3.7182818284590451) }' "$recorded/data" || fail "relative: $(cat "$recorded/data")"
    bash "$convergence" --ulps >/dev/null 2>&1
    awk 'NR == 3 { exit !($2 == 2.38e15) }' "$recorded/data" || fail "ulps: $(cat "$recorded/data")"
    # The documented rows of four fields have no ulps to draw.
    printf '%s\n' "-1 0 -1 1.3678794411714423" "-1 1 0.5 -0.13212055882855767" >four.txt
    bash "$convergence" four.txt >/dev/null 2>&1
    [ "$(wc -l <"$recorded/data")" -eq 3 ] || fail "four fields: $(cat "$recorded/data")"
    expect 1 "^$C: four.txt: line 1 holds no error in ulps \\(field 5\\), which --ulps draws$" \
        "./convergence.txt ./four.txt" bash "$convergence" --ulps four.txt
    echo "as expected: each measure drawn from its columns"
    ;;
convergence-zeros)
    # Exact zeros are drawn at the bottom, and the legend says so; the rows
    # past the double range are left out and counted.
    needs_gnuplot
    fake_gnuplot real
    zeros_table >convergence.txt
    note="^$C: left out 1 row holding inf or nan$" expect 0 "wrote convergence.png$" \
        "./convergence.png ./convergence.txt" bash "$convergence"
    grep -qx 'zeros = 2' "$recorded/settings.gp" || fail "not two zeros: $(cat "$recorded/settings.gp")"
    grep -qx '1 0' "$recorded/data" || fail "the zeros were dropped: $(cat "$recorded/data")"
    grep -qx '"x = 1e-300"' "$recorded/data" || fail "1e-300 is not named: $(cat "$recorded/data")"
    [ "$(cat "$recorded/floor")" = 0.10000000000000001 ] || fail "the zeros are drawn at $(cat "$recorded/floor")"
    note="^$C: left out 3 rows holding inf or nan$" expect 0 "wrote convergence.png$" \
        "./convergence.png ./convergence.txt" bash "$convergence" --ulps
    is_png convergence.png 900 600
    ;;
comments-only)
    printf '# x n S exp(x)-S ulp\n# nothing more\n' >convergence.txt
    expect 1 "^$C: convergence.txt: the file holds no rows; there is nothing to draw$" \
        "./convergence.txt" bash "$convergence"
    ;;
curves-picture)
    needs_gnuplot
    fake_gnuplot real
    curves_table >curves.txt
    expect 0 "^$V: wrote curves.png$" "./curves.png ./curves.txt" bash "$curves"
    is_png curves.png 900 900
    [ "$(head -n 1 "$recorded/data")" = '"x" "exp(x)" "1 step" "2 steps"' ] || fail "names: $(head -n 1 "$recorded/data")"
    grep -qx 'sums = 2' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    grep -qx 'zeros = 2' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    sed 1d curves.txt >bare.txt
    expect 1 "^$V: bare.txt: line 1: a curves table begins with its # line" \
        "./bare.txt ./curves.png ./curves.txt" bash "$curves" bare.txt
    # The # line's columns, however they are spaced, say how many sums.
    { printf '#x  exp\tS_1 S_2\n'; sed 1d curves.txt; } >bare.txt
    expect 0 "wrote curves.png$" "./bare.txt ./curves.png ./curves.txt" bash "$curves" bare.txt
    [ "$(head -n 1 "$recorded/data")" = '"x" "exp(x)" "1 step" "2 steps"' ] || fail "names: $(head -n 1 "$recorded/data")"
    printf '# x exp\n0 1\n' >bare.txt
    expect 1 "^$V: bare.txt: the # line names no sums \(S_1, S_2, ...\); there is nothing to draw$" \
        "./bare.txt ./curves.png ./curves.txt" bash "$curves" bare.txt
    ;;
anatomy-picture)
    needs_gnuplot
    fake_gnuplot real
    anatomy_table >anatomy.txt
    note="^$A: left out 1 row holding inf or nan$" expect 0 "^$A: wrote anatomy.png$" \
        "./anatomy.png ./anatomy.txt" bash "$anatomy"
    is_png anatomy.png 1200 450
    grep -qx 'blocks = 2' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    grep -qx 'broken = 1' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    grep -qx '0 745 745 0 1 0 0' "$recorded/data" || fail "the row without a bound: $(cat "$recorded/data")"
    # One point, one panel.
    anatomy_table | sed '/^$/,$d' >one.txt
    expect 0 "wrote one.png$" "./anatomy.png ./anatomy.txt ./one.png ./one.txt" bash "$anatomy" one.txt one.png
    is_png one.png 900 600
    # Magnitudes down to the smallest subnormal, where gnuplot's own end of
    # a logarithmic axis fails.
    printf '%s\n' "1e-300 1 1 1 1e-300 1e-300 1e-300 0 1.0000000000000002e-300 underflow 1" \
        "1e-300 2 1 1 1e-300 1e-300 0 1e-300 4.9406564584124654e-324 underflow 1" >tiny.txt
    expect 0 "wrote tiny.svg$" "./anatomy.png ./anatomy.txt ./one.png ./one.txt ./tiny.svg ./tiny.txt" \
        bash "$anatomy" tiny.txt tiny.svg
    rm -- tiny.svg tiny.txt
    printf '# x n S exact error relative truncation rounding truncation_bound rounding_bound largest\n1 0 1 2 1 0.5 1 0 1 bogus 1\n' >bad.txt
    expect 1 "^$A: bad.txt: line 2: field 10, \"bogus\", is not a number$" \
        "./anatomy.png ./anatomy.txt ./bad.txt ./one.png ./one.txt" bash "$anatomy" bad.txt
    ;;
needed-picture)
    needs_gnuplot
    fake_gnuplot real
    needed_table >needed.txt
    expect 0 "^$N: wrote needed.png$" "./needed.png ./needed.txt" bash "$needed" --tolerance 1e-12
    is_png needed.png 900 600
    grep -qx 'unreached = 2' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    [ "$(title_drawn)" = "Steps the Taylor series of exp(x) needs for a relative error within 1e-12, x from -30 to 1" ] ||
        fail "the title is '$(title_drawn)'"
    printf '# x n\n1 some\n' >bad.txt
    expect 1 "^$N: bad.txt: line 2: field 2, \"some\", is neither a step count nor none$" \
        "./bad.txt ./needed.png ./needed.txt" bash "$needed" bad.txt
    ;;
titles-from-the-call)
    # A table's first line, its call, names what the title says; a table
    # without one (needed-picture, the others) keeps the title of before,
    # and an option still wins.
    needs_gnuplot
    fake_gnuplot real
    call="# taylor-explore"
    { echo "$call needed --tolerance 1e-9 --from -30 --to 1 --by 0.25 --max-steps 1000 --form textbook"
        needed_table; } >needed.txt
    expect 0 "^$N: wrote needed.png$" "./needed.png ./needed.txt" bash "$needed"
    [ "$(title_drawn)" = "Steps the Taylor series of exp(x) needs for a relative error within 1e-9, x from -30 to 1, the textbook sum" ] ||
        fail "the title is '$(title_drawn)'"
    expect 0 "^$N: wrote needed.png$" "./needed.png ./needed.txt" bash "$needed" --tolerance 1e-12
    [ "$(title_drawn)" = "Steps the Taylor series of exp(x) needs for a relative error within 1e-12, x from -30 to 1, the textbook sum" ] ||
        fail "the title is '$(title_drawn)'"
    # A call of many points is longer than any other line, and read whole.
    at=$(printf ' --at 0.5%.0s' {1..300})
    { echo "$call convergence --at -1$at --max-steps 1 --form program"; table; } >convergence.txt
    expect 0 "^$C: wrote convergence.png$" "./convergence.png ./convergence.txt ./needed.png ./needed.txt" bash "$convergence"
    [ "$(title_drawn)" = "Error of the Taylor series of exp(x) with 0 to 1 steps, the program's sum" ] ||
        fail "the title is '$(title_drawn)'"
    { echo "$call convergence --at -1$at --max-steps 1 --form program"; table; echo "1 x"; } >bad.txt
    expect 1 "^$C: bad.txt: line 9 holds 2 fields" "./bad.txt ./convergence.png ./convergence.txt ./needed.png ./needed.txt" \
        bash "$convergence" bad.txt
    rm -- bad.txt
    { echo "$call anatomy --at -1 --at -745 --max-steps 1 --form textbook"; anatomy_table | head -n 6; } >anatomy.txt
    expect 0 "^$A: wrote anatomy.png$" "./anatomy.png ./anatomy.txt ./convergence.png ./convergence.txt ./needed.png ./needed.txt" bash "$anatomy"
    [ "$(title_drawn)" = "Error, truncation and rounding of the Taylor series of exp(x) over 0 to 1 steps, the textbook sum" ] ||
        fail "the title is '$(title_drawn)'"
    rm -- ./*.png
    { echo "$call curves --steps 1,2 --from -1 --to 1 --by 1 --form program"; curves_table; } >curves.txt
    expect 0 "^$V: wrote curves.png$" "./anatomy.txt ./convergence.txt ./curves.png ./curves.txt ./needed.txt" bash "$curves"
    [ "$(title_drawn)" = "Partial sums of the Taylor series of exp(x), the program's sum, x from -1 to 1 by 1 (3 points)" ] ||
        fail "the title is '$(title_drawn)'"
    ;;
compare-picture)
    # The magnitudes handed over, "?" for each value left out; the zeros
    # counted for their marks; the title from the call, on two lines.
    needs_gnuplot
    fake_gnuplot real
    compare_table >compare.txt
    note="^$P: left out 5 values holding inf or nan$" expect 0 "^$P: wrote compare.png$" \
        "./compare.png ./compare.txt" bash "$compare"
    is_png compare.png 1200 650
    expected=$(printf '%s\n' '"x" "forward" "reciprocal" "reduced"' "-745 ? 8.7521369263761218e+282 0.7505465940394721" \
        "0 0 0 0" "-1 3.3557476259667444e-16 1.1711009840963588e-16 1.8467980892790434e-16" \
        "1 1.101889132838495e-16 ? 2.1655366741596733e-16")
    [ "$(cat "$recorded/data")" = "$expected" ] || fail "gnuplot got: $(cat "$recorded/data")"
    [ "$(cat "$recorded/floor")" = 1.101889132838495e-17 ] || fail "the zeros are drawn at $(cat "$recorded/floor")"
    grep -qx 'methods = 3' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    grep -qx 'zeros = 3' "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    [ "$(title_drawn)" = "Relative error of each way to sum the Taylor series of exp(x) with 20 steps, the program's sum, x from -745 to 1 by 1 (4 points)" ] ||
        fail "the title is '$(title_drawn)'"
    # A float table centred elsewhere names both, in a title too long for
    # one line of the picture.
    sed -i '1s/--type double --center 0/--type float --center -2.5/' compare.txt
    note="^$P: left out 5 values" expect 0 "wrote c.svg$" "./c.svg ./compare.png ./compare.txt" bash "$compare" compare.txt c.svg
    [ "$(text_drawn title_text)" = "Relative error of each way to sum the Taylor series of exp(x) with 20 steps, the program's sum, in float, centred at -2.5,
x from -745 to 1 by 1 (4 points)" ] || fail "the title is '$(text_drawn title_text)'"
    compare_table | sed -n '1,3p' >one.txt
    note="^$P: left out 1 value holding inf or nan$" expect 0 "wrote one.png$" \
        "./c.svg ./compare.png ./compare.txt ./one.png ./one.txt" bash "$compare" one.txt one.png
    [ "$(title_drawn | sed 's/.*, x from/x from/')" = "x from -745 to -745 by 1 (1 point)" ] || fail "the title is '$(title_drawn)'"
    ;;
compare-bad-tables)
    compare_table | sed 2d >c.txt
    expect 1 "^$P: c.txt: line 2: a compare table begins with its # line naming the columns \(# x forward ...\)$" \
        "./c.txt" bash "$compare" c.txt
    { compare_table; echo "2 1e-16 1e-16"; } >c.txt
    expect 1 "^$P: c.txt: line 8 holds 3 fields, not x and the relative errors of the 3 methods that the # line names$" \
        "./c.txt" bash "$compare" c.txt
    compare_table | sed -n '1,2p;4p' >c.txt
    expect 1 "^$P: c.txt: all 3 values hold inf or nan; there is nothing to draw$" "./c.txt" bash "$compare" c.txt
    compare_table | sed -n '1,2p' >c.txt
    expect 1 "^$P: c.txt: the file holds no rows; there is nothing to draw$" "./c.txt" bash "$compare" c.txt
    ;;
titles-name-the-method)
    # The method, the type and the centre are named where the call gives
    # other than the explorer's defaults, which leave the title as it was.
    needs_gnuplot
    fake_gnuplot real
    anatomy_called --form program --method reduced --type float --center 1.5 >anatomy.txt
    expect 0 "^$A: wrote anatomy.png$" "./anatomy.png ./anatomy.txt" bash "$anatomy"
    [ "$(title_drawn)" = "Error, truncation and rounding of the Taylor series of exp(x) over 0 to 1 steps, the program's sum, by the reduced method, in float, centred at 1.5" ] ||
        fail "the title is '$(title_drawn)'"
    rm -- anatomy.*
    call="# taylor-explore curves --steps 1,2 --from -1 --to 1 --by 1 --form textbook"
    for options in "--method horner --type float --center -1e-3|, the textbook sum, by the horner method, in float, centred at -1e-3" \
        "--method forward --type double --center 0|, the textbook sum" "--center -0.0e5|, the textbook sum"; do
        { echo "$call ${options%|*}"; curves_table; } >curves.txt
        expect 0 "^$V: wrote curves.png$" "./curves.png ./curves.txt" bash "$curves"
        [ "$(title_drawn)" = "Partial sums of the Taylor series of exp(x)${options#*|}, x from -1 to 1 by 1 (3 points)" ] ||
            fail "the title is '$(title_drawn)'"
    done
    ;;
anatomy-side-by-side)
    # After --output every name is a table: a column for each, each panel
    # named by what its call does not share; the title holds the rest.
    needs_gnuplot
    fake_gnuplot real
    for method in forward reciprocal reduced; do
        anatomy_called --form program --method "$method" --type double --center 0 >"$method.txt"
    done
    listing="./forward.txt ./reciprocal.txt ./reduced.txt"
    expect 0 "^$A: wrote three.png$" "$listing ./three.png" \
        bash "$anatomy" --output three.png forward.txt reciprocal.txt reduced.txt
    is_png three.png 1800 450
    for setting in 'blocks = 3' 'columns = 3' 'rows = 1' 'in_columns = 1'; do
        grep -qx "$setting" "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    done
    [ "$(text_drawn label_3_text)" = ", by the reduced method" ] || fail "settings: $(cat "$recorded/settings.gp")"
    [ "$(title_drawn)" = "Error, truncation and rounding of the Taylor series of exp(x) over 0 to 1 steps, the program's sum" ] ||
        fail "the title is '$(title_drawn)'"
    [ "$(grep -c '^"x = -1"$' "$recorded/data")" -eq 3 ] || fail "not three blocks: $(cat "$recorded/data")"
    # Tables of other sizes fill a square, and the type that differs is
    # named in full, the default too.
    rm -- three.png
    { echo "# taylor-explore anatomy --at -1 --at -745 --max-steps 1 --form program --method forward --type float"
        anatomy_table; } >two.txt
    note="^$A: left out 1 row holding inf or nan$" expect 0 "^$A: wrote p.svg$" "./forward.txt ./p.svg ./reciprocal.txt ./reduced.txt ./two.txt" \
        bash "$anatomy" --output=p.svg -- two.txt forward.txt
    for setting in 'blocks = 3' 'columns = 2' 'rows = 2' 'in_columns = 0'; do
        grep -qx "$setting" "$recorded/settings.gp" || fail "settings: $(cat "$recorded/settings.gp")"
    done
    [ "$(text_drawn label_2_text)" = ", in float" ] || fail "settings: $(cat "$recorded/settings.gp")"
    [ "$(text_drawn label_3_text)" = ", in double" ] || fail "settings: $(cat "$recorded/settings.gp")"
    # Each panel's zeros sit a decade below its own smallest part.
    [ "$(tr '\n' ' ' <"$recorded/floor")" = "2.7755575615628915e-18 0.10000000000000001 2.7755575615628915e-18 " ] || fail "the floors are $(tr '\n' ' ' <"$recorded/floor")"
    rm -- p.svg
    tables=$(printf 'forward.txt %.0s' {1..15})
    # shellcheck disable=SC2086
    expect 1 "^$A: the 16 tables hold 17 points; the picture has room for 16 panels$" "$listing ./two.txt" \
        bash "$anatomy" --output p.png $tables two.txt
    # shellcheck disable=SC2086
    expect 2 "^$A: more than 16 tables; usage:" "$listing ./two.txt" bash "$anatomy" --output p.png $tables forward.txt two.txt
    expect 1 "^$A: reduced.txt: is the table itself" "$listing ./two.txt" \
        bash "$anatomy" --output reduced.txt forward.txt reduced.txt
    # Each table is checked, and named where it is refused.
    needed_table >needed.txt
    expect 1 "^$A: needed.txt: line 1: this is a table of taylor-explore needed; draw it with $(hint_of needed)$" \
        "./forward.txt ./needed.txt ./reciprocal.txt ./reduced.txt ./two.txt" bash "$anatomy" --output p.png forward.txt needed.txt
    ;;
convergence-data-stay-data)
    { table; echo 'system("touch MARK")'; } >c=1.txt
    expect 1 "^$C: c=1.txt: line 8 holds 2 fields" "./c=1.txt" bash "$convergence" c=1.txt
    ;;
convergence-step-count)
    { table; echo "0.5 2.5 1.5 0.1 1e15"; } >convergence.txt
    expect 1 "^$C: convergence.txt: line 8: field 2, \"2.5\", is not a step count$" \
        "./convergence.txt" bash "$convergence"
    ;;
convergence-picture-is-a-folder)
    table >convergence.txt && mkdir pics
    expect 1 "^$C: pics: exists and is not a regular file" "./convergence.txt ./pics" \
        bash "$convergence" convergence.txt pics
    ;;
missing)
    expect 1 "^$S: filemoje.txt: no such file$" "" bash "$sweep"
    # A name that a terminal would act on, or that would reorder or break
    # the line, is shown escaped as bash's $'...'; UTF-8 text stays.
    while IFS='|' read -r name shown; do
        expect 1 "" "" bash "$sweep" "$(printf '%b' "$name")"
        [ "$(cat "$logs/stderr")" = "$S: $shown: no such file" ] || fail "shown as: $(cat "$logs/stderr")"
    done <<'NAMES'
a\e]0;T\a.txt|$'a\x1b]0;T\x07.txt'
r\u202egnp.txt|$'r\u202egnp.txt'
i\u2066x\u2069 \u200f.txt|$'i\u2066x\u2069 \u200f.txt'
line\u2028two\u2029.txt|$'line\u2028two\u2029.txt'
c1\u009b2J\u0085.txt|$'c1\u009b2J\u0085.txt'
bad\xff\xc3(\xe2\x80.txt|$'bad\xff\xc3(\xe2\x80.txt'
it's\\\tx\r.txt|$'it\'s\\\tx\r.txt'
zażółć ∑ 𝑥.txt|zażółć ∑ 𝑥.txt
NAMES
    # A field of the table is escaped as well.
    printf '%s\n' "$record" $'-1\e[2J 0.3 -1 0.04' >filemoje.txt
    expect 1 "" "./filemoje.txt" bash "$sweep"
    [ "$(cat "$logs/stderr")" = "$S: filemoje.txt: line 2: field 1, \"-1\\x1b[2J\", is not a number" ] ||
        fail "shown as: $(cat "$logs/stderr")"
    ;;
results-is-a-folder)
    mkdir filemoje.txt
    expect 1 "^$S: filemoje.txt: not a readable file$" "./filemoje.txt" bash "$sweep"
    ;;
empty)
    : >filemoje.txt
    expect 1 "^$S: filemoje.txt: the file is empty" "./filemoje.txt" bash "$sweep"
    ;;
blank-line-inside)
    printf '%s\n\n%s\n' "$record" "$record" >filemoje.txt
    expect 1 "^$S: filemoje.txt: line 2 is blank, but more records follow" \
        "./filemoje.txt" bash "$sweep"
    ;;
short-line)
    printf '%s\n%s\n-0.8 0.431936 -0.8\n' "$record" "$record" >filemoje.txt
    expect 1 "^$S: filemoje.txt: line 3 holds 3 fields" "./filemoje.txt" bash "$sweep"
    printf '%s\n-0.8 0.431936 -0.8 0.03 1\n' "$record" >filemoje.txt
    expect 1 "^$S: filemoje.txt: line 2 holds 5 fields" "./filemoje.txt" bash "$sweep"
    printf '%s\n-0.8 0.431936 -0.8 0.03x\n' "$record" >filemoje.txt
    expect 1 "^$S: filemoje.txt: line 2: field 4, \"0.03x\", is not a number$" "./filemoje.txt" bash "$sweep"
    printf '%s\n-0.8 0.431936 -0.7 0.03\n' "$record" >filemoje.txt
    expect 1 "^$S: filemoje.txt: line 2: x \\(field 1\\) and x again \\(field 3\\) differ$" "./filemoje.txt" bash "$sweep"
    ;;
copied-alone)
    # A command copied without its helpers says where it looked for them,
    # its own name and the folders escaped.
    away=$scratch/$'away\e[2J'
    mkdir -- "$away" && cp -- "$sweep" "$away/plot-it"
    expect 2 "" "" bash "$away/plot-it"
    [ "$(cat "$logs/stderr")" = "plot-it: cannot find its helpers (plot-common.sh and the rest) in $(LC_ALL=C printf '%q or %q' "$away" "$scratch/share/taylor")" ] ||
        fail "said: $(cat "$logs/stderr")"
    ! grep -q $'\e' "$logs/stderr" || fail "the escape reached the terminal"
    ;;
read-errors)
    # The reader's failure, named in the system's words, comes before a
    # refusal that its stopping short may have caused; awk's own failure
    # is told from a refusal.
    printf '%s\n' "$record" >filemoje.txt
    export PATH="$fakes:$PATH"
    cat >"$fakes/fold" <<'FOLD'
#!/bin/sh
echo "-1 0.325"
echo "fold: $4: Input/output error" >&2
exit 1
FOLD
    chmod +x "$fakes/fold"
    expect 1 "^$S: filemoje.txt: cannot be read: Input/output error$" "./filemoje.txt" bash "$sweep"
    sed -i 2d "$fakes/fold"
    expect 1 "^$S: filemoje.txt: cannot be read: Input/output error$" "./filemoje.txt" bash "$sweep"
    rm -- "$fakes/fold"
    printf '#!/bin/sh\necho "awk: out of memory" >&2\nexit 2\n' >"$fakes/awk"
    chmod +x "$fakes/awk"
    expect 1 "^$S: filemoje.txt: cannot be checked \\(awk ended with status 2\\): awk: out of memory$" \
        "./filemoje.txt" bash "$sweep"
    ;;
as-another-user)
    # What a user who is not root meets: a table they may not read, or in a
    # folder they may not enter; a folder they may not write; another
    # user's picture in a sticky folder, which they may not replace; a
    # picture at the root. Run as nobody where the test runs as root; root
    # then meets the same cases as root, and reads and writes them all.
    needs_gnuplot
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        command -v setpriv >/dev/null || { echo "no setpriv to run as nobody"; exit 77; }
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    fi
    # The commands and the folders, where any user may enter and read them.
    shared=$(mktemp -d) || fail "no scratch folder"
    chmod 755 "$shared"
    trap 'chmod -R u+rwX -- "$shared"; rm -rf -- "$shared"' EXIT
    if [ -f "$plot_dir/plot-sweep.sh" ]; then
        cp -r -- "$plot_dir" "$shared/bin"
    else
        mkdir -p "$shared/bin" "$shared/share" && cp -- "$plot_dir"/taylor-plot-* "$shared/bin" &&
            cp -r -- "$plot_dir/../share/taylor" "$shared/share/"
    fi
    chmod -R a+rX "$shared"
    sweep=$shared/bin/${sweep##*/}
    mkdir "$shared/w" "$shared/w/t" "$shared/w/ro" "$shared/closed" || fail "cannot set up"
    cd "$shared/w" || fail "cannot set up"
    cp -- "$golden" filemoje.txt && cp -- "$golden" t/filemoje.txt && cp -- "$golden" ../closed/filemoje.txt
    chmod 000 t/filemoje.txt ../closed && chmod 555 ro
    listing="./filemoje.txt ./ro ./t ./t/filemoje.txt"
    if [ ${#as_user[@]} -gt 0 ]; then
        chown 65534:65534 ro
        mkdir sticky && chmod 1777 sticky && echo old >sticky/p.png
        listing="./filemoje.txt ./ro ./sticky ./sticky/p.png ./t ./t/filemoje.txt"
        expect 1 "^$S: sticky/p.png: cannot be written: Operation not permitted; the old picture is left as it was$" \
            "$listing" "${as_user[@]}" bash "$sweep" filemoje.txt sticky/p.png
    fi
    expect 1 "^$S: t/filemoje.txt: cannot be read: Permission denied$" "$listing" "${as_user[@]}" bash "$sweep" t/filemoje.txt
    expect 1 "^$S: ../closed/filemoje.txt: cannot be read: Permission denied$" "$listing" \
        "${as_user[@]}" bash "$sweep" ../closed/filemoje.txt
    expect 1 "^$S: ro/p.png: cannot write into ro$" "$listing" "${as_user[@]}" bash "$sweep" filemoje.txt ro/p.png
    expect 1 "^$S: /plot-test.png: cannot write into /$" "$listing" "${as_user[@]}" bash "$sweep" filemoje.txt /plot-test.png
    [ ${#as_user[@]} -gt 0 ] || exit 0
    # Root reads and writes each.
    expect 0 "^$S: wrote sticky/p.png$" "$listing" bash "$sweep" filemoje.txt sticky/p.png
    is_png sticky/p.png
    expect 0 "^$S: wrote t/sweep.png$" "$listing ./t/sweep.png" bash "$sweep" t/filemoje.txt
    expect 0 "^$S: wrote ../closed/sweep.png$" "$listing ./t/sweep.png" bash "$sweep" ../closed/filemoje.txt
    expect 0 "^$S: wrote ro/p.png$" "./filemoje.txt ./ro ./ro/p.png ${listing#./filemoje.txt ./ro } ./t/sweep.png" \
        bash "$sweep" filemoje.txt ro/p.png
    ;;
no-gnuplot)
    # A PATH with everything the script needs but gnuplot.
    printf '%s\n' "$record" >filemoje.txt
    for tool in awk dirname readlink fold head rm mv mktemp chmod tr cat; do
        ln -s "$(command -v "$tool")" "$fakes/$tool"
    done
    expect 2 "gnuplot is not installed.*apt-get install gnuplot-nox" "./filemoje.txt" \
        env PATH="$fakes" "$(command -v bash)" "$sweep"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
