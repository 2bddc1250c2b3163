#!/bin/sh
# Every test name of a build short enough that ctest's line for it fits a
# terminal of 80 columns; the names too long are listed, and the status is 1.
# Usage: TestNamesTest.sh BUILD_DIR [CTEST]
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [CTEST]" >&2
    exit 2
fi
build=$1
ctest=${2:-ctest}

if ! list=$("$ctest" --test-dir "$build" -N); then
    echo "$0: ctest -N failed in $build" >&2
    exit 1
fi

# ctest writes "722/722 Test #722: NAME ....   Passed    0.01 sec": the
# counts in as many digits as the number of tests has, then the name with
# dots up to 4 columns more than the longest name, then 21 columns of status
# and time. The longest name that fits is what the 80 columns leave.
printf '%s\n' "$list" | awk -v columns=80 '
    /^ *Test +#[0-9]+: / {
        sub(/^ *Test +#[0-9]+: /, "")
        names[++n] = $0
    }
    END {
        digits = length(n "")
        widest = columns - (3 * digits + 10) - 4 - 21
        for (i = 1; i <= n; ++i) {
            if (length(names[i]) > widest) {
                print length(names[i]) " " names[i]
                ++long
            }
        }
        if (long > 0) {
            printf "%d of %d test names are longer than %d characters, the most a ctest line of %d columns leaves\n",
                long, n, widest, columns
            exit 1
        }
        if (n == 0) {
            print "ctest lists no tests"
            exit 1
        }
        printf "%d test names, none longer than %d characters\n", n, widest
    }'
