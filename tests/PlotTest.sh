#!/usr/bin/env bash
# One case of the plot command:  PlotTest.sh CASE PLOT_SCRIPT TAYLOR SCRATCH
#   picture         the program's own results give a PNG of 900 x 900
#   missing, empty, short-line, not-a-number, no-gnuplot
#                   a clear message, status 1 (2 without gnuplot), no picture
set -u
case_name=$1 plot=$2 taylor=$3 scratch=$4
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_failure STATUS PATTERN [COMMAND...]: the plot fails with STATUS, one
# message line matching PATTERN, and no picture.
expect_failure() {
    local want=$1 pattern=$2
    shift 2
    "$@" >stdout.txt 2>stderr.txt
    local status=$?
    [ "$status" -eq "$want" ] || fail "status $status, expected $want"
    [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "expected one message line, got: $(cat stderr.txt)"
    grep -E -q "$pattern" stderr.txt || fail "message '$(cat stderr.txt)' does not match '$pattern'"
    [ ! -e sweep.png ] || fail "a picture was left behind"
    ls | grep -q 'sweep.png.' && fail "a scratch picture was left behind: $(ls)"
    echo "as expected: $(cat stderr.txt)"
}

record="-1 0.325 -1 0.0428794"
case $case_name in
picture)
    command -v gnuplot >/dev/null || { echo "gnuplot is not installed"; exit 77; }
    echo 5 | "$taylor" >/dev/null || fail "the program failed"
    bash "$plot" filemoje.txt || fail "the plot command failed"
    header=$(od -An -tx1 -N24 sweep.png | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "sweep.png is not a PNG: $header"
    [ "${header:24:8}" = 49484452 ] || fail "sweep.png has no image header: $header"
    width=$((16#${header:32:8})) height=$((16#${header:40:8}))
    [ "$width" -eq 900 ] && [ "$height" -eq 900 ] || fail "sweep.png is $width x $height"
    echo "sweep.png: PNG, $width x $height"
    ;;
missing)
    expect_failure 1 "^plot-sweep: filemoje.txt: no such file$" bash "$plot"
    ;;
empty)
    : >filemoje.txt
    expect_failure 1 "^plot-sweep: filemoje.txt: the file is empty" bash "$plot"
    ;;
short-line)
    printf '%s\n%s\n-0.8 0.431936 -0.8\n' "$record" "$record" >filemoje.txt
    expect_failure 1 "^plot-sweep: filemoje.txt: line 3 holds 3 fields" bash "$plot"
    ;;
not-a-number)
    printf '%s\n-0.9 0.378579 x 0.0279904\n' "$record" >filemoje.txt
    expect_failure 1 '^plot-sweep: filemoje.txt: line 2: field 3, "x", is not a number$' bash "$plot"
    ;;
no-gnuplot)
    # A PATH with everything the script needs but gnuplot.
    printf '%s\n' "$record" >filemoje.txt
    mkdir bin
    for tool in awk head rm mv tr; do ln -s "$(command -v "$tool")" "bin/$tool"; done
    expect_failure 2 "gnuplot is not installed.*apt-get install gnuplot-nox" \
        env PATH="$scratch/bin" "$(command -v bash)" "$plot"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
