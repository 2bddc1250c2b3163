# The rows of a curves table of taylor-explore (x, exp(x), then one sum a
# step count, as its `#` line names them), checked and printed again after
# a line of the curves' names; rows holding inf or nan are left out and
# counted.
NF == 0 { next }
{
    if (!sums) {
        sums = column_names("# x exp S_1 ...") - 2
        if (sums < 1) complain("the # line names no sums (S_1, S_2, ...); there is nothing to draw")
        line = "\"x\" \"exp(x)\""
        for (k = 1; k <= sums; k++) {
            steps = column[k + 2]
            sub(/^S_/, "", steps)
            line = line sprintf(" \"%d %s\"", steps, steps == 1 ? "step" : "steps")
        }
        print line
    }
    fields_count(sums + 2, sprintf("x, exp(x) and the %d sums that the # line names", sums))
    if (!plain_numbers()) for (k = 1; k <= NF; k++) number_field(k)
    if (unbounded) { dropped++; next }
    line = sprintf("%.17g %.17g", $1, $2)
    for (k = 3; k <= NF; k++) {
        line = line sprintf(" %.17g", $k)
        magnitude($2 - $k)
    }
    print line
    count_point($1)
}
END {
    something_drawn(points, "rows")
    fact("sums", sums)
    fact("points", points)
    fact("zeros", zeros + 0)
    range_facts()
    write_floor(smallest)
}
