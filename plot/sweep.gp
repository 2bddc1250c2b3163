# The sweep picture: the approximation over x beside e^x, and below it the
# error exp(x) minus the approximation over x, or its magnitude on a
# logarithmic axis with exact zeros marked at the bottom.
# Run after a terminal and output are set; reads `data` (rows "x S x error"),
# and, where defined, `title_text`, `log_scale` and `floor` (the file holding
# the height of the zero marks):
#   gnuplot -e "set terminal pngcairo size 900,900; set output 'sweep.png'; data='filemoje.txt'" sweep.gp
if (!exists("title_text")) title_text = "Taylor series of e^x beside exp(x)"
if (!exists("log_scale")) log_scale = 0
set multiplot layout 2,1 title title_text noenhanced font "Sans,13"
set key top left box opaque
set grid
set xlabel "x"
set ylabel "value"
set title "Approximation and exp(x)"
plot data using 1:2 with linespoints pointtype 7 pointsize 1.2 linewidth 2 title "Taylor approximation", \
     exp(x) with lines linewidth 2 dashtype 2 title "exp(x)"
set title "Error of the approximation"
if (log_scale) {
    stats 'floor' using 1 nooutput
    zero_floor = STATS_min
    # Below the normal doubles gnuplot's own choice of the axis's end fails.
    if (zero_floor < 1e-290) { set yrange [zero_floor:*] }
    set ylabel "|exp(x) - approximation|"
    set logscale y
    set key top center
    set format y "10^{%T}"
    plot data using 3:(abs($4) > 0 ? abs($4) : NaN) with linespoints pointtype 7 pointsize 1.2 \
             linewidth 2 title "|error|", \
         data using 3:($4 == 0 ? zero_floor : NaN) with points pointtype 6 pointsize 1.6 \
             linewidth 2 linecolor rgb "black" title "error exactly 0 (at the bottom)"
} else {
    set ylabel "exp(x) - approximation"
    # Scientific labels where the error is tiny or huge.
    set format y "% h"
    plot data using 3:4 with linespoints pointtype 7 pointsize 1.2 linewidth 2 title "error"
}
unset multiplot
