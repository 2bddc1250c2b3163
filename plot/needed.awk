# The rows of a needed table of taylor-explore ("x n", or "x none" where no
# step count reaches the tolerance), checked and printed again as "x n
# reached", n being 0 where `reached` is 0; the height that gnuplot marks
# the points that reach none at goes to the floor file.
NF == 0 { next }
{
    fields_count(2, "x and a step count (or none)")
    number_field(1)
    if (unbounded) { dropped++; next }
    if ($2 == "none") { printf "%.17g 0 0\n", $1; unreached++ }
    else if ($2 ~ step_count) {
        printf "%.17g %d 1\n", $1, $2
        if ($2 + 0 > most) most = $2 + 0
        reached++
    } else complain(sprintf("line %d: field 2, \"%s\", is neither a step count nor none", NR, $2))
    count_point($1)
}
END {
    something_drawn(points, "rows")
    fact("points", points)
    fact("unreached", unreached + 0)
    range_facts()
    # Above the largest step count drawn, where the axis ends.
    printf "%d\n", most + (most >= 20 ? most / 10 : 2) > floor_file
}
