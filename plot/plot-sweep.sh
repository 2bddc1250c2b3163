#!/usr/bin/env bash
# Draws a results file of the taylor program as a PNG picture: the
# approximation over x beside e^x, and below it the error exp(x) minus the
# approximation over x.
#
#   plot/plot-sweep.sh [RESULTS] [PICTURE]
#
# RESULTS defaults to filemoje.txt, PICTURE to sweep.png beside RESULTS.
# Every line of RESULTS must hold four numbers: x, the approximation, x
# again and the error. On bad input nothing is drawn: a message goes to
# standard error and the status is 1 (2 for a wrong call or no gnuplot).
set -u

readonly WIDTH=900 HEIGHT=900

fail() {
    echo "plot-sweep: $1" >&2
    exit "${2:-1}"
}

[ $# -le 2 ] || fail "usage: plot-sweep.sh [RESULTS] [PICTURE]" 2
results=${1:-filemoje.txt}
if [ $# -ge 2 ]; then
    picture=$2
else
    case $results in
        */*) picture=${results%/*}/sweep.png ;;
        *) picture=sweep.png ;;
    esac
fi

command -v gnuplot >/dev/null 2>&1 ||
    fail "gnuplot is not installed; on Debian or Ubuntu: apt-get install gnuplot-nox" 2
[ -e "$results" ] || fail "$results: no such file"
[ -f "$results" ] && [ -r "$results" ] || fail "$results: not a readable file"
[ -s "$results" ] || fail "$results: the file is empty; there is nothing to draw"
case $picture in
    */*) folder=${picture%/*} ;;
    *) folder=. ;;
esac
[ -d "$folder" ] && [ -w "$folder" ] || fail "$picture: cannot write into $folder"
case $picture in
    *$'\n'* | *$'\r'*) fail "the picture's name must not hold a line break" 2 ;;
esac

# A number as the program writes it, or as any C stream would read it back.
problem=$(awk '
    BEGIN { number = "^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$" }
    { sub(/\r$/, "") }
    NF != 4 { printf "line %d holds %d fields, not the four numbers x, approximation, x, error", NR, NF; exit }
    {
        for (i = 1; i <= 4; i++) {
            if ($i !~ number) { printf "line %d: field %d, \"%s\", is not a number", NR, i, $i; exit }
        }
    }
' "$results") || fail "$results: cannot be read"
[ -z "$problem" ] || fail "$results: $problem"

# Drawn to a scratch file first, so that a failure leaves no half-drawn
# picture under the real name. The checked numbers go into the gnuplot
# script as a data block, and the one name in it is single-quoted (where
# gnuplot substitutes nothing), so no file name can turn into a command.
scratch="$picture.partial.$$"
trap 'rm -f "$scratch"' EXIT
quoted_scratch="'${scratch//\'/\'\'}'"
data=$(tr -d '\r' <"$results")

if ! log=$(gnuplot 2>&1 <<GNUPLOT
\$sweep << EOD
$data
EOD
set terminal pngcairo size $WIDTH,$HEIGHT font "Sans,11"
set output $quoted_scratch
set multiplot layout 2,1 title "Taylor series of e^x about 0, 4 steps, beside exp(x)" font "Sans,13"
set key top left box opaque
set grid
set xlabel "x"
set ylabel "value"
set title "Approximation and exp(x)"
plot \$sweep using 1:2 with linespoints pointtype 7 pointsize 1.2 linewidth 2 title "Taylor approximation", \\
     exp(x) with lines linewidth 2 dashtype 2 title "exp(x)"
set title "Error of the approximation"
set ylabel "exp(x) - approximation"
set format y "%.3f"
plot \$sweep using 3:4 with linespoints pointtype 7 pointsize 1.2 linewidth 2 title "error"
unset multiplot
GNUPLOT
) || [ ! -s "$scratch" ]; then
    fail "gnuplot failed: $(printf '%s' "$log" | tr '\n' ' ' | head -c 2000)"
fi
mv -f "$scratch" "$picture" || fail "cannot write $picture"
trap - EXIT
echo "plot-sweep: wrote $picture"
