# The rows of a compare table of taylor-explore (x, then the relative error
# of each method, as its `#` line names them), checked and printed again
# after a line of the methods' names, as "x |r_1| ... |r_k|". A value that
# is inf or nan is written "?", gnuplot's missing value, and is left out and
# counted; a row whose x is not finite is left out whole.
NF == 0 { next }
{
    if (!methods) {
        methods = column_names("# x forward ...") - 1
        line = "\"x\""
        for (k = 1; k <= methods; k++) line = line sprintf(" \"%s\"", column[k + 1])
        print line
    }
    fields_count(methods + 1, sprintf("x and the relative errors of the %d methods that the # line names", methods))
    if (!plain_numbers()) for (k = 1; k <= NF; k++) number_field(k)
    rows++
    if (unbounded && !is_decimal($1)) { dropped += methods; next }
    line = sprintf("%.17g", $1)
    for (k = 2; k <= NF; k++) {
        if (!unbounded || is_decimal($k)) { line = line sprintf(" %.17g", magnitude($k + 0)); values++ }
        else { line = line " ?"; dropped++ }
    }
    print line
    count_point($1)
}
END {
    if (!rows) complain("the file holds no rows; there is nothing to draw")
    something_drawn(values, "values")
    fact("methods", methods)
    fact("points", points)
    fact("zeros", zeros + 0)
    range_facts()
    write_floor(smallest)
}
