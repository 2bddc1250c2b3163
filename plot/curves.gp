# The curves picture: partial sums of the series for several step counts
# beside e^x over x, and below them the magnitude of each one's error on a
# logarithmic axis, exact zeros marked at the bottom.
# Run after a terminal and output are set; reads `data` (a line naming the
# columns, then rows "x exp(x) S_1 ... S_k", k being `sums`), the file
# 'floor' (the height of the zero marks, below every error), and,
# where defined, `title_text`.
if (!exists("title_text")) title_text = "Partial sums of the Taylor series of exp(x)"
if (!exists("zeros")) zeros = 0
set multiplot layout 2,1 title title_text noenhanced font "Sans,13"
set grid
set xlabel "x"
set autoscale xfix
set key top left box opaque
# The sums far from 0 leave e^x by orders of magnitude; the axis follows
# e^x and lets them leave the picture.
stats data using 2 nooutput
if (STATS_max > STATS_min) {
    span = STATS_max - STATS_min
    set yrange [STATS_min - 0.3 * span : STATS_max + 0.3 * span]
}
set ylabel "value"
set title "The sums and exp(x)"
plot data using 1:2 with lines linewidth 3 linecolor rgb "black" dashtype 2 title "exp(x)", \
     for [i = 1:sums] data using 1:(column(2 + i)) with lines linewidth 2 linecolor i \
        title columnheader(2 + i)
set autoscale y
set title "Error of each sum"
set ylabel "|exp(x) - S|"
set logscale y
set format y "10^{%T}"
set key bottom right box opaque
stats 'floor' using 1 nooutput
zero_floor = STATS_min
# Below the normal doubles gnuplot's own choice of the axis's end fails.
if (zero_floor < 1e-290) { set yrange [zero_floor:*] }
if (zeros > 0) {
    plot for [i = 1:sums] data using 1:(abs($2 - column(2 + i)) > 0 ? abs($2 - column(2 + i)) : NaN) \
            with lines linewidth 2 linecolor i title columnheader(2 + i), \
         for [i = 1:sums] data using 1:($2 == column(2 + i) ? zero_floor : NaN) \
            with points pointtype 6 pointsize 1.2 linewidth 2 linecolor i notitle, \
         NaN with points pointtype 6 pointsize 1.2 linewidth 2 linecolor rgb "black" \
            title "exactly 0 (at the bottom)"
} else {
    plot for [i = 1:sums] data using 1:(abs($2 - column(2 + i)) > 0 ? abs($2 - column(2 + i)) : NaN) \
            with lines linewidth 2 linecolor i title columnheader(2 + i)
}
unset multiplot
