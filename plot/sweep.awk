# The rows of a results file of taylor (x, approximation, x, error), checked
# and printed again as "x approximation x error"; rows holding inf or nan
# are left out and counted. A first line "# steps N" gives the step count.
NF == 0 { blank = blank ? blank : NR; next }
blank { complain(sprintf("line %d is blank, but more records follow it", blank)) }
{
    fields_count(4, "the four numbers x, approximation, x, error")
    if (!plain_numbers()) for (i = 1; i <= 4; i++) number_field(i)
    if (!unbounded && $1 + 0 != $3 + 0) {
        if ($2 ~ step_count)
            refuse_kind("convergence", "a table of taylor-explore convergence or value (x, n, S, error)")
        complain(sprintf("line %d: x (field 1) and x again (field 3) differ", NR))
    }
    if (unbounded) { dropped++; next }
    # Every field is a number gnuplot reads as awk does.
    print $1, $2, $3, $4
    magnitude($4)
    count_point($1)
}
END {
    something_drawn(points, "records")
    if (first_comment ~ /^#[ \t]*steps[ \t]+[0-9]+[ \t]*$/) {
        steps = first_comment
        gsub(/[^0-9]/, "", steps)
        fact("steps", steps)
    }
    fact("records", points)
    range_facts()
    write_floor(smallest)
}
