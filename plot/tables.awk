# The rules every plot command reads its table by, run before the command's
# own awk program: line ends, line lengths, comments and the `#` lines that
# name another command's table, and the numbers.
# Variables given: `longest` (the longest line allowed), `own` (the kind of
# table the command draws), `installed` (1 when the commands are installed),
# `facts` (the file that the command's facts go to), `floor_file` (the
# file gnuplot reads the floor of a logarithmic axis from).
# A failure prints one message to standard error and ends with status 1;
# every command's END must begin with `if (failed) exit 1`.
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
}

# complain(TEXT): the one message of a failure.
function complain(text) {
    printf "%s", text > "/dev/stderr"
    failed = 1
    exit 1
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
    if (line ~ /^x exp( S_[0-9]+)+$/) return "curves"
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

{ sub(/\r$/, "") }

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

# fact(NAME, VALUE): a fact of the table for the command.
function fact(name, value) {
    print name, value > facts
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
