# The convergence picture: the magnitude of the error of the series over
# the step count on a logarithmic axis, one curve a point, exact zeros
# marked at the bottom.
# Run after a terminal and output are set; reads `data` (`blocks` blocks
# two blank lines apart, each a line naming the point, then rows "n
# magnitude"), the file 'floor' (the height of the zero marks, below every
# magnitude), and, where defined, `title_text` and `axis_text`.
if (!exists("title_text")) title_text = "Error of the Taylor series of exp(x) with n steps"
if (!exists("axis_text")) axis_text = "|exp(x) - S|"
if (!exists("zeros")) zeros = 0
set title title_text noenhanced font "Sans,13"
set xlabel "steps n"
set ylabel axis_text noenhanced
set logscale y
set format y "10^{%T}"
set grid
set key top right box opaque title "point"
stats 'floor' using 1 nooutput
zero_floor = STATS_min
# Below the normal doubles gnuplot's own choice of the axis's end fails.
if (zero_floor < 1e-290) { set yrange [zero_floor:*] }
if (zeros > 0) {
    plot for [i = 1:blocks] data index (i - 1) using 1:($2 > 0 ? $2 : NaN) \
            with linespoints pointtype 7 pointsize 0.8 linewidth 2 linecolor i title columnheader(1), \
         for [i = 1:blocks] data index (i - 1) using 1:($2 == 0 ? zero_floor : NaN) \
            with points pointtype 6 pointsize 1.4 linewidth 2 linecolor i notitle, \
         NaN with points pointtype 6 pointsize 1.4 linewidth 2 linecolor rgb "black" \
            title "exactly 0 (at the bottom)"
} else {
    plot for [i = 1:blocks] data index (i - 1) using 1:($2 > 0 ? $2 : NaN) \
            with linespoints pointtype 7 pointsize 0.8 linewidth 2 linecolor i title columnheader(1)
}
