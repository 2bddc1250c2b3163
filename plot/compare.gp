# The compare picture: the magnitude of the relative error of each method
# over x on a logarithmic axis, each with a colour, a dash and a point of
# its own so that they stay apart in grey, exact zeros marked at the bottom.
# Run after a terminal and output are set; reads `data` (a line naming the
# columns, then rows "x |r_1| ... |r_k|", k being `methods`, "?" where a
# value is left out), the file 'floor' (the height of the zero marks, below
# every magnitude), `marks_every` (the points from one mark of a curve to
# the next), and, where defined, `title_text` and `zeros`.
if (!exists("title_text")) title_text = "Relative error of each way to sum the Taylor series of exp(x)"
if (!exists("zeros")) zeros = 0
if (!exists("marks_every")) marks_every = 1
# Seven styles, one for each method the explorer knows, then again.
colours = "#000000 #0060c0 #d03000 #009040 #8040c0 #c08000 #00a0c0"
points = "7 5 9 11 13 6 4"
style(i) = 1 + (i - 1) % 7
mark(i) = int(word(points, style(i)))
set datafile missing "?"
# The title over the whole picture, as the other pictures have it, not
# over the plot beside the key.
set multiplot layout 1, 1 title title_text noenhanced font "Sans,13"
set xlabel "x"
set autoscale xfix
set ylabel "|exp(x) - S| / exp(x)"
set logscale y
set format y "10^{%T}"
set grid
set key outside right top box opaque noenhanced title "method"
stats 'floor' using 1 nooutput
zero_floor = STATS_min
# Below the normal doubles gnuplot's own choice of the axis's end fails.
if (zero_floor < 1e-290) { set yrange [zero_floor:*] }
# Each curve's marks begin at a point of their own, so that the marks of
# curves that lie on each other stay apart; the key shows each method's
# line and mark from a clause that draws nothing.
plot for [i = 1:methods] data using 1:(column(1 + i) > 0 ? column(1 + i) : NaN) \
        with lines linewidth 2 dashtype style(i) linecolor rgb word(colours, style(i)) notitle, \
     for [i = 1:methods] data every marks_every::((i - 1) * marks_every / methods) \
        using 1:(column(1 + i) > 0 ? column(1 + i) : NaN) \
        with points pointtype mark(i) pointsize 1 linecolor rgb word(colours, style(i)) notitle, \
     for [i = 1:methods] data every ::0::0 using 1:(NaN) \
        with linespoints linewidth 2 dashtype style(i) linecolor rgb word(colours, style(i)) \
        pointtype mark(i) pointsize 1 title columnheader(1 + i), \
     for [i = 1:methods] data using 1:(column(1 + i) == 0 ? zero_floor : NaN) \
        with points linecolor rgb word(colours, style(i)) pointtype mark(i) \
        pointsize 1.4 notitle, \
     NaN with points pointtype 6 pointsize 1.4 linecolor rgb "black" \
        title (zeros > 0 ? "exactly 0 (at the bottom)" : "")
unset multiplot
