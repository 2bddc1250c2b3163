# The picture of a taylor-explore convergence table: the absolute error of
# the series over the step count on a logarithmic axis, one curve a point.
#   gnuplot -e "data='TABLE'; output='PICTURE'; points='X1 X2 ...'" plot/convergence.gp
# TABLE holds blocks separated by two blank lines, one a point, each row
# "x n S error ..."; `points` names the point of each block, in order.
set terminal pngcairo size 900,600 font "Sans,11"
set output output
set title "Error of the Taylor series of e^x about 0 with n steps" font "Sans,13"
set xlabel "steps n"
set ylabel "|exp(x) - S|"
set logscale y
set format y "10^{%L}"
set grid
set key top right box opaque title "point"
# An error of exactly 0 has no place on a logarithmic axis and is left out.
plot for [i = 1:words(points)] data index (i - 1) using 2:(abs($4) > 0 ? abs($4) : NaN) \
    with linespoints pointtype 7 pointsize 0.8 linewidth 2 title sprintf("x = %g", word(points, i) + 0)
