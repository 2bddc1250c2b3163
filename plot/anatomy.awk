# The rows of an anatomy table of taylor-explore (x n S exact error relative
# truncation rounding truncation_bound rounding_bound largest), checked, one
# block a point, and printed again: the block's name "x = X" first, then
# rows "n |error| |truncation| |rounding| truncation_bound rounding_bound
# held", where `held` is 0 and the rounding bound 0 for a row whose bound
# does not hold (a term underflows or overflows). Rows where a drawn field
# holds inf or nan are left out and counted.
NF == 0 { gap = rows > 0; next }
{
    fields_count(11, "the 11 columns x n S exact error relative truncation rounding truncation_bound rounding_bound largest")
    unbounded = 0
    number_field(3)
    number_field(4)
    number_field(6)
    number_field(11)
    unbounded = 0
    number_field(1)
    step_field()
    number_field(5)
    number_field(7)
    number_field(8)
    number_field(9)
    held = 1
    if ($10 == "underflow" || $10 == "overflow") held = 0
    else number_field(10)
    if (rows == 0 || gap) named = 0
    gap = 0
    rows++
    if (unbounded) { dropped++; next }
    if (!named) {
        printf "%s\"x = %.10g\"\n", (blocks ? "\n\n" : ""), $1
        named = 1
        blocks++
    }
    line = sprintf("%d", $2)
    for (k = 5; k <= 10; k++) {
        if (k == 6) continue
        value = (k == 10 && !held) ? 0 : $k + 0
        if (value < 0) value = -value
        line = line sprintf(" %.17g", value)
        if (k == 10 && !held) continue
        if (value == 0) zeros++
        else if (!smallest || value < smallest) smallest = value
    }
    print line, held
    if (!held) broken++
}
END {
    if (failed) exit 1
    if (!rows) complain("the file holds no rows; there is nothing to draw")
    if (!blocks) complain(sprintf("all %d rows hold inf or nan; there is nothing to draw", dropped))
    fact("blocks", blocks)
    fact("dropped", dropped + 0)
    fact("zeros", zeros + 0)
    fact("broken", broken + 0)
    write_floor(smallest)
}
