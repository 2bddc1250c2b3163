# The rules every plot command reads its table by, run before the command's
# own awk program: line ends, line lengths, comments and the `#` lines that
# name another command's table, and the numbers.
# Variables given: `longest` (the longest line allowed), `longest_call` (the
# longest call line, the first), `own` (the kind of table the command
# draws), `installed` (1 when the commands are installed),
# `facts` (the file that the command's facts go to), `floor_file` (the
# file gnuplot reads the floor of a logarithmic axis from), `refused` (the
# status of a refusal).
# A refusal prints one message to standard error, without a line end, and
# ends with the status `refused`; the END here runs first and ends there
# after a refusal, so that the command's own END runs only for a table that
# passed.
# What the command's program counts by these rules: `dropped`, the rows left
# out (reported as the fact "dropped"); `points`, `from` and `to`, the rows
# drawn and the first and last x (count_point); `zeros` and `smallest`, the
# magnitudes drawn on a logarithmic axis (magnitude); `rows`, `blocks` and
# `named`, for a table of blocks (block_row, name_block).
BEGIN {
    number = "[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?"
    decimal = "^" number "$"
    not_finite = "^[-+]?(inf|infinity|nan)$"
    step_count = "^[0-9]+$"
    drawer["sweep"] = "sweep"
    drawer["convergence"] = "convergence"
    drawer["anatomy"] = "anatomy"
    drawer["curves"] = "curves"
    drawer["needed"] = "needed"
    drawer["compare"] = "compare"
}

# complain(TEXT): the one message of a failure.
function complain(text) {
    printf "%s", text > "/dev/stderr"
    failed = 1
    exit refused
}

# The name of the command that draws tables of KIND, as the user calls it.
function command_for(kind) {
    return installed ? "taylor-plot-" kind : "plot-" kind ".sh"
}

# refuse_kind(KIND, WHAT): the table is another command's; WHAT names it.
function refuse_kind(kind, what) {
    if (kind in drawer)
        complain(sprintf("line %d: this is %s; draw it with %s", NR, what, command_for(kind)))
    complain(sprintf("line %d: this is %s, which no plot command draws", NR, what))
}

# The kind of table that a `#` line of the explorer's names, or "".
function header_kind(line) {
    sub(/^[ \t]*#[ \t]*/, "", line)
    sub(/[ \t]+$/, "", line)
    gsub(/[ \t]+/, " ", line)
    if (line ~ /^x n S exp\(x\)-S( ulp)?$/) return "convergence"
    if (line ~ /^x n S exact error relative truncation rounding /) return "anatomy"
    if (line == "i t S") return "terms"
    if (line == "x n") return "needed"
    if (line ~ /^x exp( S_[0-9]+)*$/) return "curves"
    # The methods' names, after curves' and needed's.
    if (line ~ /^x( [a-z]+)+$/) return "compare"
    return ""
}

# A finite decimal number, as the explorer and taylor write them.
function is_decimal(text) {
    return text ~ decimal && finite(text + 0)
}

function is_not_finite(text) {
    return tolower(text) ~ not_finite || (text ~ decimal && !finite(text + 0))
}

# mawk compares NaN equal to anything; its text never lies.
function finite(value) {
    return sprintf("%g", value) !~ /n/
}

# The row holds only finite decimal numbers, which most rows of most tables
# do: one match of the whole line instead of a check a field. Only an
# exponent of three digits can leave the double range.
function plain_numbers() {
    if (!(NF in plain)) {
        plain[NF] = "^[ \t]*" number
        for (k = 2; k <= NF; k++) plain[NF] = plain[NF] "[ \t]+" number
        plain[NF] = plain[NF] "[ \t]*$"
    }
    return $0 ~ plain[NF] && $0 !~ /[eE][-+]?[0-9][0-9][0-9]/
}

# Field I of the row is a number or one of inf, -inf, nan; sets `unbounded`
# when it is not finite.
function number_field(i) {
    if (is_decimal($i)) return
    if (is_not_finite($i)) { unbounded = 1; return }
    complain(sprintf("line %d: field %d, \"%s\", is not a number", NR, i, $i))
}

# A row of a results file of taylor: x, the approximation, x again, the error.
function sweep_like() {
    return own != "sweep" && NF == 4 && $1 == $3 && $2 !~ step_count && is_decimal($1)
}

function refuse_sweep() {
    refuse_kind("sweep", "a results file of taylor (x, approximation, x, error)")
}

# fields_count(WANTED, WHAT): the row holds WANTED fields; a row of another
# command's table is named as such.
function fields_count(wanted, what) {
    if (NF == wanted) return
    if (sweep_like()) refuse_sweep()
    complain(sprintf("line %d holds %d fields, not %s", NR, NF, what))
}

# step_field(): field 2 is a step count.
function step_field() {
    if ($2 ~ step_count) return
    if (sweep_like()) refuse_sweep()
    complain(sprintf("line %d: field 2, \"%s\", is not a step count", NR, $2))
}

# `unbounded` speaks of the row at hand only.
{ sub(/\r$/, ""); unbounded = 0 }

# call_facts(TEXT): the first line "# taylor-explore COMMAND --option value
# ...", the call that wrote the table: its numbers, lists of numbers and
# words (the form, the method, a list of methods) become facts
# ("call_--max-steps", say) for the title; a value of another shape is left
# out. An older table has no such line.
function call_facts(text,    words, n, k) {
    n = split(text, words, /[ \t]+/)
    fact("call", words[3])
    for (k = 4; k < n; k++) {
        if (words[k] !~ /^--[a-z-]+$/) continue
        if (words[k + 1] ~ /^[a-z]+(,[a-z]+)*$/ || is_decimal(words[k + 1]) ||
            words[k + 1] ~ /^[0-9]+(,[0-9]+)*$/)
            fact("call_" words[k], words[k + 1])
        k++
    }
}

# The call line is as long as its call (many points make it long), so fold
# hands it over in pieces of longest + 1 bytes, put together again here up to
# `longest_call` bytes; the column line after it begins with "#". The pieces
# count as the one line they are, so that messages name the lines of the file.
in_call && !/^[ \t]*#/ {
    NR--
    call = call $0
    if (length(call) > longest_call)
        complain(sprintf("line 1 is longer than %d bytes; no call of the explorer is so long", longest_call))
    if (length($0) <= longest) { in_call = 0; call_facts(call) }
    next
}
NR == 1 && /^# taylor-explore / {
    call = $0
    in_call = length($0) > longest
    if (!in_call) call_facts(call)
    next
}
in_call { in_call = 0; call_facts(call) }

length($0) > longest {
    complain(sprintf("line %d is longer than %d bytes; no table of the explorer holds such a line", NR, longest))
}

/^[ \t]*#/ {
    kind = header_kind($0)
    if (kind != "" && kind != own)
        refuse_kind(kind, "a table of taylor-explore " kind)
    if (kind == own) header = $0
    if (NR == 1) first_comment = $0
    next
}

# column_names(EXAMPLE): the names that the table's `#` line of columns
# gives, in `column` (from 1), and how many; a table without that line is
# refused, EXAMPLE showing what it looks like.
function column_names(example,    columns) {
    if (header == "")
        complain(sprintf("line %d: a %s table begins with its # line naming the columns (%s)", NR, own, example))
    columns = header
    sub(/^[ \t]*#/, "", columns)
    return split(columns, column)
}

# fact(NAME, VALUE): a fact of the table for the command.
function fact(name, value) {
    print name, value > facts
}

END {
    if (failed) exit refused
    fact("dropped", dropped + 0)
}

# count_point(X): one more row drawn, at X; the first and the last X drawn
# are the range a title names.
function count_point(x) {
    if (!points++) from = sprintf("%.10g", x)
    to = sprintf("%.10g", x)
}

# range_facts(): the range drawn, for the title; "" where nothing was drawn.
function range_facts() {
    fact("from", from)
    fact("to", to)
}

# something_drawn(DRAWN, WHAT): DRAWN counts what is drawn, WHAT ("rows",
# "records") names the table's rows; none drawn is refused, as an empty table
# or as one whose every row holds inf or nan.
function something_drawn(drawn, what) {
    if (!drawn && !dropped) complain("the file holds no " what "; there is nothing to draw")
    if (!drawn) complain(sprintf("all %d %s hold inf or nan; there is nothing to draw", dropped, what))
}

# magnitude(VALUE): |VALUE|, drawn on a logarithmic axis: an exact zero is
# counted (it is marked at the floor), and the smallest finite magnitude
# above 0 is kept for the floor.
function magnitude(value) {
    if (value < 0) value = -value
    if (value == 0) zeros++
    else if (finite(value) && (!smallest || value < smallest)) smallest = value
    return value
}

# block_row(): one more row of a table of blocks, blank lines apart; a row
# after a gap (`gap`, set by the command at a blank line) begins a new block,
# not yet named.
function block_row() {
    if (rows == 0 || gap) named = 0
    gap = 0
    rows++
}

# name_block(): before the first row drawn of a block, its name "x = X",
# blocks after the first two blank lines apart, as gnuplot indexes them.
function name_block() {
    if (named) return
    printf "%s\"x = %.10g\"\n", (blocks ? "\n\n" : ""), $1
    named = 1
    blocks++
}

# floor_below(SMALLEST): where exact zeros go on a logarithmic axis, a
# decade below the smallest magnitude drawn (1 if there is none).
function floor_below(smallest) {
    if (!(smallest > 0)) return 1
    return smallest / 10 > 0 ? smallest / 10 : smallest
}

# write_floor(SMALLEST): the floor, for gnuplot to read as data.
function write_floor(smallest) {
    printf "%.17g\n", floor_below(smallest) > floor_file
}
