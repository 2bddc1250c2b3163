#!/usr/bin/env bash
# One case of a plot command:  PlotTest.sh CASE PLOT_DIR GOLDEN_RESULTS SCRATCH
# Each case sets up a folder, runs the command in it, and checks the exit
# status, the one line on standard error (or the line "wrote ..." on
# success), and every name in the folder afterwards: no scratch file may be
# left, and a picture only where the case expects one.
set -u
case_name=$1 plot_dir=$2 golden=$3 scratch=$4
work=$scratch/work logs=$scratch/logs
rm -rf -- "$scratch" && mkdir -p -- "$work" "$logs" && cd -- "$work" || exit 1

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect STATUS PATTERN LISTING COMMAND...: the command ends with STATUS and
# writes one line matching PATTERN (to standard error on failure, to
# standard output on success), and the folder then holds exactly LISTING,
# the sorted names below it separated by spaces.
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
    local have
    have=$(find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
    [ "$have" = "${listing:+$listing }" ] || fail "the folder holds '$have', expected '$listing'"
    echo "as expected: $(cat -- "$said")"
}

# The cases that draw are skipped (status 77) where gnuplot is missing.
needs_gnuplot() {
    command -v gnuplot >/dev/null || { echo "gnuplot is not installed"; exit 77; }
}

# is_png FILE: a PNG picture of 900 x 900.
is_png() {
    local header
    header=$(od -An -tx1 -N24 -- "$1" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$1 is not a PNG: $header"
    [ "${header:24:8}" = 49484452 ] || fail "$1 has no image header: $header"
    local width=$((16#${header:32:8})) height=$((16#${header:40:8}))
    if [ "$width" -ne 900 ] || [ "$height" -ne 900 ]; then
        fail "$1 is $width x $height"
    fi
}

sweep=$plot_dir/plot-sweep.sh
convergence=$plot_dir/plot-convergence.sh
record="-1 0.325 -1 0.0428794"
# Two blocks of a convergence table, as taylor-explore writes them.
table() {
    printf '# x n S exp(x)-S ulp\n'
    printf '%s\n' "-1 0 -1 1.3678794411714423 4.4e+16" "-1 1 0.5 -0.13212055882855767 -2.38e+15"
    printf '\n\n'
    printf '%s\n' "0.5 0 0.5 1.1487212707001282 5.17e+15" "0.5 1 1.125 0.52372127070012819 2.36e+15"
}
case $case_name in
picture)
    needs_gnuplot
    cp -- "$golden" filemoje.txt
    expect 0 "^plot-sweep: wrote sweep.png$" "./filemoje.txt ./sweep.png" bash "$sweep"
    is_png sweep.png
    ;;
picture-beside-results)
    needs_gnuplot
    mkdir sub && cp -- "$golden" sub/filemoje.txt
    expect 0 "^plot-sweep: wrote sub/sweep.png$" "./sub ./sub/filemoje.txt ./sub/sweep.png" \
        bash "$sweep" sub/filemoje.txt
    is_png sub/sweep.png
    ;;
picture-named)
    needs_gnuplot
    mkdir out && cp -- "$golden" filemoje.txt
    expect 0 "^plot-sweep: wrote out/e.png$" "./filemoje.txt ./out ./out/e.png" \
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
    ;;
name-like-an-assignment)
    # awk would take the name for a variable and read standard input instead.
    printf '%s\n-0.9 0.378579 x 0.0279904\n' "$record" >a=b
    expect 1 '^plot-sweep: a=b: line 2: field 3, "x", is not a number$' "./a=b" bash "$sweep" a=b
    ;;
data-stay-data)
    # Were the lines passed on as a gnuplot data block, "EOD" would end it
    # and the next line would run as a command.
    printf '%s\nEOD\nsystem("touch MARK")\n' "$record" >steps=4.txt
    expect 1 "^plot-sweep: steps=4.txt: line 2 holds 1 fields" "./steps=4.txt" \
        bash "$sweep" steps=4.txt
    ;;
picture-name-empty)
    cp -- "$golden" filemoje.txt
    expect 2 "^plot-sweep: the picture's name is empty$" "./filemoje.txt" bash "$sweep" filemoje.txt ""
    ;;
picture-is-a-folder)
    cp -- "$golden" filemoje.txt && mkdir pics
    expect 1 "^plot-sweep: pics: exists and is not a regular file" "./filemoje.txt ./pics" \
        bash "$sweep" filemoje.txt pics
    ;;
picture-is-a-fifo)
    cp -- "$golden" filemoje.txt && mkfifo fifo.png
    expect 1 "^plot-sweep: fifo.png: exists and is not a regular file" "./fifo.png ./filemoje.txt" \
        bash "$sweep" filemoje.txt fifo.png
    [ -p fifo.png ] || fail "the FIFO was replaced"
    ;;
picture-is-a-device)
    # A link to the device: the device itself is never at risk here.
    cp -- "$golden" filemoje.txt && ln -s /dev/full full.png
    expect 1 "^plot-sweep: full.png: exists and is not a regular file" "./filemoje.txt ./full.png" \
        bash "$sweep" filemoje.txt full.png
    [ -L full.png ] || fail "the link was replaced"
    ;;
interrupted)
    # A gnuplot that starts its picture, then is interrupted with the whole
    # command, as a Ctrl-C at the terminal would.
    cp -- "$golden" filemoje.txt
    mkdir -- "$scratch/bin"
    cat >"$scratch/bin/gnuplot" <<'FAKE'
#!/usr/bin/env bash
output=$(printf '%s\n' "$2" | sed -n "s/.*output='\([^']*\)'.*/\1/p")
echo started >"$output"
kill -INT 0
sleep 5
FAKE
    chmod +x "$scratch/bin/gnuplot"
    PATH=$scratch/bin:$PATH setsid --wait bash "$sweep" >"$logs/stdout" 2>"$logs/stderr" </dev/null
    status=$?
    [ "$status" -eq 130 ] || fail "status $status, expected 130"
    have=$(find . -mindepth 1 | tr '\n' ' ')
    [ "$have" = "./filemoje.txt " ] || fail "the folder holds '$have'"
    echo "as expected: interrupted, nothing left behind"
    ;;
convergence-picture)
    needs_gnuplot
    mkdir sub && table >sub/convergence.txt
    expect 0 "^plot-convergence: wrote sub/convergence.png$" \
        "./sub ./sub/convergence.png ./sub/convergence.txt" bash "$convergence" sub/convergence.txt
    od -An -tx1 -N8 sub/convergence.png | grep -q '89 50 4e 47 0d 0a 1a 0a' || fail "not a PNG"
    ;;
convergence-data-stay-data)
    { table; echo 'system("touch MARK")'; } >c=1.txt
    expect 1 "^plot-convergence: c=1.txt: line 8 holds 2 fields" "./c=1.txt" bash "$convergence" c=1.txt
    ;;
convergence-step-count)
    { table; echo "0.5 2.5 1.5 0.1 1e15"; } >convergence.txt
    expect 1 '^plot-convergence: convergence.txt: line 8: field 2, "2.5", is not a step count$' \
        "./convergence.txt" bash "$convergence"
    ;;
convergence-picture-is-a-folder)
    table >convergence.txt && mkdir pics
    expect 1 "^plot-convergence: pics: exists and is not a regular file" "./convergence.txt ./pics" \
        bash "$convergence" convergence.txt pics
    ;;
missing)
    expect 1 "^plot-sweep: filemoje.txt: no such file$" "" bash "$sweep"
    ;;
empty)
    : >filemoje.txt
    expect 1 "^plot-sweep: filemoje.txt: the file is empty" "./filemoje.txt" bash "$sweep"
    ;;
blank-line-inside)
    printf '%s\n\n%s\n' "$record" "$record" >filemoje.txt
    expect 1 "^plot-sweep: filemoje.txt: line 2 is blank, but more records follow" \
        "./filemoje.txt" bash "$sweep"
    ;;
short-line)
    printf '%s\n%s\n-0.8 0.431936 -0.8\n' "$record" "$record" >filemoje.txt
    expect 1 "^plot-sweep: filemoje.txt: line 3 holds 3 fields" "./filemoje.txt" bash "$sweep"
    ;;
no-gnuplot)
    # A PATH with everything the script needs but gnuplot.
    printf '%s\n' "$record" >filemoje.txt
    mkdir -- "$scratch/bin"
    for tool in awk dirname head rm mv mktemp chmod tr; do
        ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
    done
    expect 2 "gnuplot is not installed.*apt-get install gnuplot-nox" "./filemoje.txt" \
        env PATH="$scratch/bin" "$(command -v bash)" "$sweep"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
