# The rows of an anatomy table of taylor-explore (x n S exact error relative
# truncation rounding truncation_bound rounding_bound largest), checked, one
# block a point, and printed again: the block's name "x = X" first, then
# rows "n |error| |truncation| |rounding| truncation_bound rounding_bound
# held", where `held` is 0 and the rounding bound 0 for a row whose bound
# does not hold (a term underflows or overflows). Rows where a drawn field
# holds inf or nan are left out and counted. The floor file gets a line for
# each block.
NF == 0 { gap = rows > 0; next }
{
    fields_count(11, "the 11 columns x n S exact error relative truncation rounding truncation_bound rounding_bound largest")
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
    block_row()
    if (unbounded) { dropped++; next }
    # Each panel has a floor of its own: a point whose every part is far
    # smaller does not squeeze the others.
    if (!named && blocks) { write_floor(smallest); smallest = 0 }
    name_block()
    line = sprintf("%d", $2)
    for (k = 5; k <= 10; k++) {
        if (k == 6) continue
        # A bound that does not hold is drawn as 0 but is no zero of the data.
        value = (k == 10 && !held) ? 0 : magnitude($k + 0)
        line = line sprintf(" %.17g", value)
    }
    print line, held
    if (!held) broken++
}
END {
    something_drawn(blocks, "rows")
    fact("blocks", blocks)
    fact("zeros", zeros + 0)
    fact("broken", broken + 0)
    write_floor(smallest)
}
