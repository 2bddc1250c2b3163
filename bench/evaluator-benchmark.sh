#!/usr/bin/env bash
# Runs taylor_benchmark with its repetitions interleaved at random and
# prints, for every benchmark, the median time a point with its quartiles,
# its ratio to this machine's own limit for the same work, and its ratio to
# each anchor measured in the same run: std::exp a point at a time, and
# glibc's vector exp of four lanes (exp4) and of eight (exp8).
#
# The limits come from the same run. Each variant's array form is bounded by
# the throughput of its operations in its vector width (multiplications,
# additions, the two mixed where they share units, the divider's, the time
# a division holds up the multiplications, and a vector's load and store),
# each measured here; the one-point form by the
# latency of its longest chain of dependent operations, from the measured
# latencies. The operations are those the evaluator's own code does
# (taylor_benchmark --taylor_operations).
#
# A ratio's spread is that of the two quartile ranges (lower quartile over
# the other's upper, upper over the other's lower).
#   bench/evaluator-benchmark.sh BUILD_DIR [REPETITIONS] [FILTER]
set -eu
build=$(cd -- "$1" && pwd) repetitions=${2:-10} filter=${3:-.}
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# For its awk statistics.
# shellcheck source=bench/rounds.sh
. "$here/rounds.sh"
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
"$build/bench/taylor_benchmark" --taylor_operations >"$work/operations.txt"
"$build/bench/taylor_benchmark" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_out="$work/run.csv" --benchmark_out_format=csv \
    >"$work/console.txt" 2>&1 || { cat "$work/console.txt" >&2; exit 1; }
# The processor, as the system names it.
cpu=unknown
if [ -r /proc/cpuinfo ]; then
    cpu=$(awk -F': *' '
        $1 ~ /^vendor_id/ && !v {v = $2} $1 ~ /^cpu family/ && !f {f = $2}
        $1 ~ /^model[ \t]*$/ && m == "" {m = $2} $1 ~ /^model name/ && !n {n = $2}
        END {printf "%s family %s model %s (%s)", v, f, m, n}' /proc/cpuinfo)
fi
awk -F, -v cpu="$cpu" "$quantile_functions"'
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
    # The limits of the work of n steps into lim[key, q] for each of q = med, lo, hi.
    function g(kind, bits, q,    b) {
        b = "BM_Granica/" kind "/" bits
        return q == "med" ? med[b] : q == "lo" ? lo[b] : hi[b]
    }
    function arraylimit(key, n, bits,    q, m, a, d, p, tm, ta, tp, td, tc, sd, v, w) {
        if (!(("BM_Granica/mul/" bits) in med) || !(n in mul)) return
        a = add[n]; d = div[n]
        for (w = 1; w <= 3; w++) {
            q = w == 1 ? "med" : w == 2 ? "lo" : "hi"
            tm = g("mul", bits, q); ta = g("add", bits, q); td = g("div", bits, q); tc = g("copy", bits, q)
            # What a division takes from the multiplication units: a round of
            # twelve multiplications with one division beside them, less the
            # twelve alone: each division of a sum counts as that many more
            # multiplications.
            sd = g("muldiv", bits, q) - 12 * tm; if (sd < 0) sd = 0
            m = mul[n] + d * sd / tm; p = m < a ? m : a
            # A multiplication and an addition side by side, where they share units.
            tp = 2 * g("muladd", bits, q)
            v = m * tm; if (a * ta > v) v = a * ta
            if (p * tp + (m - p) * tm + (a - p) * ta > v) v = p * tp + (m - p) * tm + (a - p) * ta
            if (d * td > v) v = d * td
            if (tc > v) v = tc
            lim[key, q] = v / (bits / 64)
        }
        lim[key] = 1
    }
    function pointlimit(key, n,    k, w, q, lm, la, ld, v, c, s) {
        if (!("BM_Opoznienie/mul" in med) || !(n in mul)) return
        for (w = 1; w <= 3; w++) {
            q = w == 1 ? "med" : w == 2 ? "lo" : "hi"
            lm = q == "med" ? med["BM_Opoznienie/mul"] : q == "lo" ? lo["BM_Opoznienie/mul"] : hi["BM_Opoznienie/mul"]
            la = q == "med" ? med["BM_Opoznienie/add"] : q == "lo" ? lo["BM_Opoznienie/add"] : hi["BM_Opoznienie/add"]
            ld = q == "med" ? med["BM_Opoznienie/div"] : q == "lo" ? lo["BM_Opoznienie/div"] : hi["BM_Opoznienie/div"]
            # A call a point costs what a call costs at the least.
            v = q == "med" ? med["BM_Opoznienie/call"] : q == "lo" ? lo["BM_Opoznienie/call"] : hi["BM_Opoznienie/call"]
            for (k = 1; k <= paths[n]; k++) {
                split(path[n, k], s, ",")
                c = s[1] * lm + s[2] * la + s[3] * ld
                if (c > v) v = c
            }
            lim[key, q] = v
        }
        lim[key] = 1
    }
    function limitratio(name, key) {
        if (!(key in lim) || lim[key, "med"] <= 0) return sprintf("%-19s", "-")
        return sprintf("%5.2f (%.2f-%.2f)", med[name] / lim[key, "med"], lo[name] / lim[key, "hi"], hi[name] / lim[key, "lo"])
    }
    function line(label, name, size, key) {
        if (!(name in med)) return
        printf "%-36s %-28s %-19s %-19s %-19s %-19s\n", label, time(name), limitratio(name, key),
            ratio(name, "BM_Exp/" size), ratio(name, "BM_ExpWektorowy4/" size), ratio(name, "BM_ExpWektorowy8/" size)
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
        # The same step count over other points, just after it.
        if (part[3] != "") return kind * 1e12 + part[2] + 0.5
        return kind * 1e12 + part[2]
    }
    FILENAME ~ /operations/ {
        split($0, f, " ")
        if (f[1] == "bits") { bits["Baseline"] = f[2]; bits["Avx2"] = f[3]; bits["Avx512"] = f[4]; best = f[6]; next }
        n = f[1]; mul[n] = f[2]; add[n] = f[3]; div[n] = f[4]; paths[n] = 0
        for (k = 5; k <= length(f); k++) path[n, ++paths[n]] = f[k]
        next
    }
    FILENAME ~ /console/ && /^Run on/ { tsc = $0 }
    FILENAME ~ /console/ { next }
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
        printf "processor: %s\n", cpu
        clock = 0
        if ("BM_Zegar" in med) {
            clock = 1e-9 / med["BM_Zegar"]
            printf "clock: %.2f GHz (one dependent addition a cycle; quartiles %.2f-%.2f)\n",
                clock, 1e-9 / hi["BM_Zegar"], 1e-9 / lo["BM_Zegar"]
        }
        if (tsc != "") printf "the system reports: %s\n", tsc
        printf "\nthis machine: one operation on one vector, ns (cycles at that clock)\n"
        printf "%-6s %-15s %-15s %-15s %-15s %-15s %-15s\n", "bits", "mul", "add", "mul|add mixed", "div", "12 mul + div", "load+store"
        for (w = 1; w <= 3; w++) {
            b = w == 1 ? 128 : w == 2 ? 256 : 512
            if (!(("BM_Granica/mul/" b) in med)) continue
            printf "%-6s", b
            split("mul add muladd div muldiv copy", kinds, " ")
            for (k = 1; k <= 6; k++) {
                v = med["BM_Granica/" kinds[k] "/" b]
                printf " %-15s", sprintf("%.3f (%.2f)", v * 1e9, v * 1e9 * clock)
            }
            printf "\n"
        }
        if ("BM_Opoznienie/mul" in med)
            printf "latency on one double: mul %.2f, add %.2f, div %.2f cycles; a call a point in a loop, 0 + x: %.2f cycles\n",
                med["BM_Opoznienie/mul"] * 1e9 * clock, med["BM_Opoznienie/add"] * 1e9 * clock,
                med["BM_Opoznienie/div"] * 1e9 * clock, med["BM_Opoznienie/call"] * 1e9 * clock
        printf "\nx limit: the array forms over the throughput of their operations in their width,\n"
        printf "the one-point form over the latency of its longest chain of operations, or over\n"
        printf "a call that only adds where that is longer\n\n"
        printf "%-36s %-28s %-19s %-19s %-19s %-19s\n", "benchmark", "median a point (quartiles)", "x limit", "x exp", "x exp4", "x exp8"
        small = 1024
        for (k = 1; k <= names; k++) {
            name = order[k]
            split(name, part, "/")
            if (name ~ /^BM_Exp/) {
                line(name, name, part[2], "")
            } else if (name ~ /^BM_Optymalizacja\//) {
                pointlimit("point/" part[2], part[2])
                line(name, name, small, "point/" part[2])
            } else if (name ~ /^BM_OptymalizacjaTablicy\//) {
                # Beyond the cache the memory bounds it, which is not measured here.
                if (part[3] == small) arraylimit(best "/" part[2], part[2], bits[best])
                line(name, name, part[3], part[3] == small ? best "/" part[2] : "")
            } else if (name ~ /^BM_Tablica/) {
                v = substr(part[1], 11)
                arraylimit(v "/" part[2], part[2], bits[v])
                line(name, name, small, v "/" part[2])
            }
        }
    }' "$work/operations.txt" "$work/console.txt" "$work/run.csv"
