#!/usr/bin/env bash
# Times two commands side by side with hyperfine in interleaved rounds, for
# the benchmark scripts to source: hyperfine runs all of one command's runs,
# then all of the other's, so a machine that slows down in between would
# favour one of them. Each round here runs both, in alternating order, and
# gives the ratio of their medians; what is printed is the median of those
# ratios and their spread (quartiles and range), with the medians of each.
#   rounds ROUNDS RUNS NAME_A COMMAND_A NAME_B COMMAND_B [HYPERFINE_OPTION...]
# prints "NAME_A / NAME_B" figures, and leaves the medians of each round in
# rounds.txt ("A B" a line, in seconds); run it in a scratch directory.

# awk functions for the scripts' statistics: sortnum(v, n) sorts v[1..n] in
# place, quantile(v, n, q) is the q-quantile of the sorted v[1..n],
# interpolated between the two nearest values.
quantile_functions='
    function sortnum(v, n,    i, j, t) {
        for (i = 2; i <= n; i++) {
            t = v[i]
            for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]
            v[j + 1] = t
        }
    }
    function quantile(v, n, q,    p, lo) {
        p = 1 + (n - 1) * q; lo = int(p)
        return lo >= n ? v[n] : v[lo] + (p - lo) * (v[lo + 1] - v[lo])
    }
'

# Ends the calling script with a message where hyperfine is missing, before
# it spends any time on work the rounds would then throw away.
need_hyperfine() {
    command -v hyperfine >/dev/null 2>&1 || {
        echo "${0##*/}: needs hyperfine (sh tools/install-needs.sh bench, or on Debian apt-get install hyperfine)" >&2
        exit 1
    }
}

# The rounds themselves, as above.
rounds() {
    local count=$1 runs=$2 name_a=$3 command_a=$4 name_b=$5 command_b=$6
    shift 6
    local k
    : >rounds.txt
    for ((k = 0; k < count; k++)); do
        local order=("$name_a" "$command_a" "$name_b" "$command_b")
        if ((k % 2 == 1)); then
            order=("$name_b" "$command_b" "$name_a" "$command_a")
        fi
        # hyperfine's warnings of outliers, one a round, are in the spread.
        if ! hyperfine "$@" --runs "$runs" --export-json round.json --style none \
            --command-name "${order[0]}" "${order[1]}" \
            --command-name "${order[2]}" "${order[3]}" >/dev/null 2>hyperfine.err; then
            cat hyperfine.err >&2
            return 1
        fi
        # One line a round: A's median, B's median (seconds).
        awk -F'[:,]' -v a="\"$name_a\"" -v b="\"$name_b\"" '
            $1 ~ /"command"/ {gsub(/^ +| +$/, "", $2); name = $2}
            $1 ~ /"median"/ {m[name] = $2 + 0}
            END {print m[a], m[b]}' round.json >>rounds.txt
    done
    awk -v a="$name_a" -v b="$name_b" "$quantile_functions"'
        {n++; ma[n] = $1; mb[n] = $2; r[n] = $1 / $2}
        END {
            sortnum(ma, n); sortnum(mb, n); sortnum(r, n)
            printf "%d rounds: %s median %.4g ms, %s median %.4g ms\n", n, a, 1000 * quantile(ma, n, 0.5), b, 1000 * quantile(mb, n, 0.5)
            printf "%s / %s: %.3f (quartiles %.3f to %.3f, range %.3f to %.3f)\n", a, b, quantile(r, n, 0.5), quantile(r, n, 0.25), quantile(r, n, 0.75), r[1], r[n]
        }' rounds.txt
}
