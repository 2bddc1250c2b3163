#!/usr/bin/env bash
# Runs taylor_benchmark with its repetitions interleaved at random and
# prints, for every benchmark, the median time a point with its quartiles,
# and its ratio to each anchor measured in the same run: std::exp a point at
# a time, and glibc's vector exp of four lanes (exp4) and of eight (exp8).
# A ratio's spread is that of the two quartile ranges (lower quartile over
# the anchor's upper, upper over the anchor's lower).
#   bench/evaluator-benchmark.sh BUILD_DIR [REPETITIONS] [FILTER]
set -eu
build=$(cd -- "$1" && pwd) repetitions=${2:-10} filter=${3:-.}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# For its awk statistics.
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
"$build/bench/taylor_benchmark" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_out="$work/run.csv" --benchmark_out_format=csv \
    >"$work/console.txt" 2>&1 || { cat "$work/console.txt" >&2; exit 1; }
awk -F, "$quantile_functions"'
    # The times of one benchmark, sorted, into med[], lo[] and hi[].
    function stats(name,    v, k) {
        for (k = 1; k <= count[name]; k++) v[k] = t[name, k]
        sortnum(v, count[name])
        med[name] = quantile(v, count[name], 0.5)
        lo[name] = quantile(v, count[name], 0.25)
        hi[name] = quantile(v, count[name], 0.75)
    }
    function time(name,    s) {
        s = med[name] * 1e9
        return sprintf("%7.3f ns (%.3f-%.3f)", s, lo[name] * 1e9, hi[name] * 1e9)
    }
    function ratio(name, anchor) {
        if (!(anchor in med)) return sprintf("%-19s", "-")
        return sprintf("%5.2f (%.2f-%.2f)", med[name] / med[anchor], lo[name] / hi[anchor], hi[name] / lo[anchor])
    }
    function line(label, name, size) {
        if (!(name in med)) return
        printf "%-36s %-28s %-19s %-19s %-19s\n", label, time(name), ratio(name, "BM_Exp/" size),
            ratio(name, "BM_ExpWektorowy4/" size), ratio(name, "BM_ExpWektorowy8/" size)
    }
    # Where the benchmark appears in the table: by kind, size, step count.
    function key(name,    part, kind) {
        split(name, part, "/")
        kind = part[1] == "BM_Zegar" ? 0 : part[1] == "BM_Exp" ? 1 : part[1] == "BM_ExpWektorowy4" ? 2 \
            : part[1] == "BM_ExpWektorowy8" ? 3 : part[1] == "BM_Optymalizacja" ? 4 \
            : part[1] == "BM_OptymalizacjaTablicy" ? 5 : part[1] == "BM_TablicaBaseline" ? 6 \
            : part[1] == "BM_TablicaAvx2" ? 7 : 8
        # The array form as offered comes in two sizes: by size, then step count.
        if (kind == 5) return kind * 1e12 + part[3] * 1000 + part[2]
        return kind * 1e12 + part[2]
    }
    FILENAME ~ /console/ && /^Run on/ { tsc = $0 }
    /^name,/ { for (k = 1; k <= NF; k++) column[$k] = k; next }
    !("name" in column) { next }
    {
        name = $column["name"]; gsub(/"/, "", name)
        if (name ~ /_(mean|median|stddev|cv)$/ || $column["error_occurred"] != "") next
        if (!(name in count)) order[++names] = name
        t[name, ++count[name]] = $column["\"per_point\""]
    }
    END {
        for (k = 1; k <= names; k++) stats(order[k])
        for (i = 2; i <= names; i++) {
            c = order[i]
            for (j = i - 1; j >= 1 && key(order[j]) > key(c); j--) order[j + 1] = order[j]
            order[j + 1] = c
        }
        if ("BM_Zegar" in med)
            printf "clock: %.2f GHz (one dependent addition a cycle; quartiles %.2f-%.2f)\n",
                1e-9 / med["BM_Zegar"], 1e-9 / hi["BM_Zegar"], 1e-9 / lo["BM_Zegar"]
        if (tsc != "") printf "the system reports: %s\n", tsc
        printf "\n"
        printf "%-36s %-28s %-19s %-19s %-19s\n", "benchmark", "median a point (quartiles)", "x exp", "x exp4", "x exp8"
        small = 1024
        for (k = 1; k <= names; k++) {
            name = order[k]
            if (name ~ /^BM_Exp/) {
                split(name, part, "/"); line(name, name, part[2])
            } else if (name ~ /^BM_Optymalizacja\//) {
                line(name, name, small)
            } else if (name ~ /^BM_OptymalizacjaTablicy\//) {
                split(name, part, "/"); line(name, name, part[3])
            } else if (name ~ /^BM_Tablica/) {
                line(name, name, small)
            }
        }
    }' "$work/console.txt" "$work/run.csv"
