# The needed picture: the smallest step count that reaches a tolerance over
# x, and the points where none does marked along the top.
# Run after a terminal and output are set; reads `data` (rows "x n
# reached"), the file 'floor' (the height of the marks of the points that
# reach no step count) and, where defined, `title_text` and `unreached`
# (how many such points there are).
if (!exists("title_text")) title_text = "Steps the Taylor series of exp(x) needs for a tolerance"
if (!exists("unreached")) unreached = 0
stats 'floor' using 1 nooutput
ceiling = STATS_min
set title title_text noenhanced font "Sans,13"
set xlabel "x"
set autoscale xfix
set ylabel "steps n"
set yrange [0:*]
set grid
set key bottom right box opaque
plot data using 1:($3 != 0 ? $2 : NaN) with linespoints pointtype 7 pointsize 0.6 linewidth 2 \
        title "smallest n that reaches the tolerance", \
     data using 1:($3 != 0 ? NaN : ceiling) with points pointtype 2 pointsize 1.2 linewidth 2 \
        linecolor rgb "#d03000" title (unreached > 0 ? "no n reaches it" : "")
