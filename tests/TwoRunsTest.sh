#!/usr/bin/env bash
# Two runs on one results file: the one that comes second must leave the
# first one's records whole and say that the file is in use.
# Usage: TwoRunsTest.sh TAYLOR TAYLOR_EXPLORE GOLDEN_FILE SCRATCH
set -u
taylor=$1 explore=$2 golden=$3 scratch=$4
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
in_use='cannot open "filemoje.txt" for writing: another run is writing it'

# The first taylor waits at its pause, holding its file, until the FIFO's
# writer closes it.
mkfifo pause
"$taylor" <pause >first.out 2>first.err &
first=$!
exec 3>pause
for _ in $(seq 100); do
    [ "$(wc -l <filemoje.txt 2>/dev/null)" = 21 ] && break
    sleep 0.1
done
cmp -s filemoje.txt "$golden" || fail "the first run's records are not taylor's"


"$taylor" </dev/null >second.out 2>second.err
status=$?
[ "$status" = 1 ] || fail "a second taylor ended with $status, not 1"
[ "$(cat second.err)" = "taylor: $in_use" ] || fail "a second taylor said: $(cat second.err)"
[ "$(wc -l <second.out)" = 126 ] || fail "a second taylor did not write its trace"

"$explore" sweep --steps 12 >third.out 2>third.err
status=$?
[ "$status" = 1 ] || fail "a sweep beside taylor ended with $status, not 1"
[ "$(cat third.err)" = "taylor-explore: $in_use" ] || fail "a sweep beside taylor said: $(cat third.err)"
[ ! -s third.out ] || fail "a sweep beside taylor traced its points all the same"

cmp -s filemoje.txt "$golden" || fail "the second runs changed the first run's records"

# Once the first run has ended, the file is free again.
exec 3>&-
wait "$first" || fail "the first taylor ended with $?"
"$explore" sweep --steps 12 >fourth.out 2>fourth.err || fail "a sweep after taylor ended with $?: $(cat fourth.err)"
[ "$(wc -l <filemoje.txt)" = 21 ] || fail "a sweep after taylor wrote $(wc -l <filemoje.txt) records"

# A FIFO is no file to keep: two runs may both write to one.
mkfifo records
cat records >/dev/null &
"$explore" sweep --output records >/dev/null 2>fifo.err || fail "a sweep into a FIFO failed: $(cat fifo.err)"
wait

exit $((failures > 0))
