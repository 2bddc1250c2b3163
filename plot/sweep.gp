# The picture of a taylor results file: the approximation over x beside
# e^x, and below it the error exp(x) minus the approximation over x.
#   gnuplot -e "data='RESULTS'; output='PICTURE'" plot/sweep.gp
# RESULTS holds the four numbers x, approximation, x, error on each line.
set terminal pngcairo size 900,900 font "Sans,11"
set output output
set multiplot layout 2,1 title "Taylor series of e^x about 0, 4 steps, beside exp(x)" font "Sans,13"
set key top left box opaque
set grid
set xlabel "x"
set ylabel "value"
set title "Approximation and exp(x)"
plot data using 1:2 with linespoints pointtype 7 pointsize 1.2 linewidth 2 title "Taylor approximation", \
     exp(x) with lines linewidth 2 dashtype 2 title "exp(x)"
set title "Error of the approximation"
set ylabel "exp(x) - approximation"
set format y "%.3f"
plot data using 3:4 with linespoints pointtype 7 pointsize 1.2 linewidth 2 title "error"
unset multiplot
