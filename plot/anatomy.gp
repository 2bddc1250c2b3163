# The anatomy picture: for each point a panel of the magnitudes of the
# error, the truncation and the rounding over the step count, with the two
# bounds, on a logarithmic axis; exact zeros, and the rows whose rounding
# bound does not hold, are marked at the bottom.
# Run after a terminal and output are set; reads `data` (`blocks` blocks
# two blank lines apart, each a line naming the point, then rows "n |error|
# |truncation| |rounding| truncation_bound rounding_bound held"), the file
# 'floor' (the height of each panel's marks, a line a block), `columns` and `rows` (the panels'
# layout, filled column by column where `in_columns` is 1), and, where
# defined, `title_text`, `zeros` and `broken` (how many zeros and bounds
# that do not hold there are) and `label_I_text` (what the title of panel I
# says after the point).
if (!exists("title_text")) title_text = "Where the error of the Taylor series of exp(x) comes from"
if (!exists("zeros")) zeros = 0
if (!exists("broken")) broken = 0
if (!exists("in_columns")) in_columns = 0
if (in_columns) {
    set multiplot layout rows, columns columnsfirst title title_text noenhanced font "Sans,13"
} else {
    set multiplot layout rows, columns title title_text noenhanced font "Sans,13"
}
set xlabel "steps n"
set ylabel "magnitude"
set logscale y
set format y "10^{%T}"
set grid
set key bottom left box opaque font "Sans,9"
do for [i = 1:blocks] {
    stats data index (i - 1) every ::0::0 using (point_name = strcol(1), 0) nooutput
    label = sprintf("label_%d_text", i)
    set title point_name . (exists(label) ? value(label) : "") noenhanced
    stats 'floor' every ::(i - 1)::(i - 1) using 1 nooutput
    zero_floor = STATS_min
    # Below the normal doubles gnuplot's own choice of the axis's end fails.
    if (zero_floor < 1e-290) { set yrange [zero_floor:*] } else { set autoscale y }
    plot data index (i - 1) using 1:($2 > 0 ? $2 : NaN) with lines linewidth 4 \
            linecolor rgb "black" title "|error|", \
         data index (i - 1) using 1:($3 > 0 ? $3 : NaN) with lines linewidth 2 \
            linecolor rgb "#0060c0" title "|truncation|", \
         data index (i - 1) using 1:($4 > 0 ? $4 : NaN) with lines linewidth 2 \
            linecolor rgb "#d03000" title "|rounding|", \
         data index (i - 1) using 1:($5 > 0 ? $5 : NaN) with lines linewidth 1.5 dashtype 2 \
            linecolor rgb "#0060c0" title "truncation bound", \
         data index (i - 1) using 1:($7 != 0 && $6 > 0 ? $6 : NaN) with lines linewidth 1.5 dashtype 2 \
            linecolor rgb "#d03000" title "rounding bound", \
         for [c = 2:6] data index (i - 1) using 1:(column(c) == 0 && (c < 6 || $7 != 0) ? zero_floor : NaN) \
            with points pointtype 6 pointsize 1.2 linecolor rgb "black" \
            title (zeros > 0 && c == 2 ? "exactly 0 (at the bottom)" : ""), \
         data index (i - 1) using 1:($7 != 0 ? NaN : zero_floor) \
            with points pointtype 2 pointsize 1.2 linecolor rgb "#d03000" \
            title (broken > 0 ? "no rounding bound: a term under- or overflows" : "")
    unset key
}
unset multiplot
