#!/usr/bin/env bash
# taylor-explore needed, this build's against an earlier build's, over the
# whole range of points and beyond double's range of e^x, for several
# tolerances and every way of summing: the same bytes on standard output
# and standard error and the same status from both, or a list of the calls
# that differ and status 1. Calls run three at a time.
#   bench/needed-same-bytes.sh BUILD_DIR EARLIER_TAYLOR_EXPLORE
set -eu
build=$(cd -- "$1" && pwd) earlier=$(realpath -- "$2")
explore=$build/explore/taylor-explore
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"

tolerances=(1e-15 1e-8 1e-300 0.5 1 2 1.7976931348623157e308)
ways=("" "--form textbook" "--method backward" "--method compensated" "--method reciprocal"
    "--method reduced" "--type float" "--center 1" "--center -3.5" "--center 700"
    "--method horner --max-steps 200" "--method recurrence --form textbook --max-steps 200")
calls=()
for t in "${tolerances[@]}"; do
    # The whole range a point every 0.0146, the program's sum.
    calls+=("--tolerance $t --from -745 --to 709.78 --by 0.0146")
    # Where e^x is above double's range or below its normal one.
    calls+=("--tolerance $t --from 709.7 --to 745 --by 0.00731")
    calls+=("--tolerance $t --from -745 --to -707 --by 0.00731")
    for w in "${ways[@]}"; do
        calls+=("--tolerance $t --from -745 --to 745 --by 0.37 $w")
        calls+=("--tolerance $t --from 4.9e-324 --to 1e-322 --by 4.9e-324 $w")
        calls+=("--tolerance $t --from -1e-310 --to 1e-310 --by 1.7e-311 $w")
        calls+=("--tolerance $t --from -745 --to -745 $w")
        calls+=("--tolerance $t --from 745 --to 745 $w")
    done
done
# Points the command refuses.
for x in inf -inf nan 745.0000000000001 -746; do
    calls+=("--tolerance 1e-15 --from $x --to $x")
done

# Both builds on call number $1, whose arguments are $2 split at spaces.
run_pair() {
    local i=$1 name program status
    local -a arguments
    read -r -a arguments <<<"$2"
    for name in now earlier; do
        program=$explore
        [ "$name" = now ] || program=$earlier
        status=0
        "$program" needed "${arguments[@]}" >"$i.$name.out" 2>"$i.$name.err" || status=$?
        echo "$status" >"$i.$name.status"
    done
}
running=0
for i in "${!calls[@]}"; do
    run_pair "$i" "${calls[$i]}" &
    running=$((running + 1))
    if [ "$running" -ge 3 ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

differ=0 lines=0
for i in "${!calls[@]}"; do
    for part in out err status; do
        if ! cmp -s "$i.now.$part" "$i.earlier.$part"; then
            echo "differs ($part): needed ${calls[$i]}"
            differ=1
        fi
    done
    lines=$((lines + $(wc -l <"$i.now.out")))
done
echo "${#calls[@]} calls, $lines lines from each build: $([ "$differ" = 0 ] && echo "the same bytes" || echo "NOT the same")"
exit "$differ"
