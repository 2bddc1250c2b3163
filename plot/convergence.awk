# The rows of a convergence table of taylor-explore (x, n, S, the error,
# and the error in ulps where it is there), checked, one block a point, and
# printed again: the block's name "x = X" first, then rows "n magnitude",
# the magnitude being |error|, |error / (S + error)| or |ulps| as `measure`
# (absolute, relative, ulps) says. Rows holding inf or nan are left out and
# counted, and so are those whose relative error is undefined.
NF == 0 { gap = rows > 0; next }
{
    if (NF != 5) fields_count(4, "x, n, the sum, the error and the error in ulps")
    if (NF == 5) number_field(5)
    else if (measure == "ulps")
        complain(sprintf("line %d holds no error in ulps (field 5), which --ulps draws", NR))
    # An error in ulps may overflow where the error itself is finite.
    if (measure != "ulps") unbounded = 0
    number_field(1)
    step_field()
    number_field(3)
    number_field(4)
    block_row()
    if (unbounded) { dropped++; next }
    if (measure == "ulps") value = $5 + 0
    else if (measure == "relative") {
        exact = $3 + $4
        if (exact == 0 || !finite(exact)) { undefined++; next }
        value = $4 / exact
    } else value = $4 + 0
    if (!finite(value)) { dropped++; next }
    name_block()
    printf "%d %.17g\n", $2, magnitude(value)
}
END {
    if (!rows) complain("the file holds no rows; there is nothing to draw")
    if (!blocks && undefined)
        complain("no row holds a finite relative error (S + error, exp(x), is 0 or not finite in each); there is nothing to draw")
    if (!blocks) complain("no row holds a finite error; there is nothing to draw")
    fact("blocks", blocks)
    fact("undefined", undefined + 0)
    fact("zeros", zeros + 0)
    write_floor(smallest)
}
