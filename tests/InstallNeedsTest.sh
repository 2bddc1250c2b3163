#!/usr/bin/env bash
# The cases of tools/install-needs.sh, each on a scratch PATH of stand-ins:
# what it finds, what it asks apt-get for (simulated with apt-get -s against
# a scratch dpkg status file), its status, and what it says on standard
# output and on standard error, each apart.
#   tests/InstallNeedsTest.sh INSTALLER SCRATCH
#   (tests/InstallNeedsTest.sh --provide PACKAGE DIR is its apt-get stand-in's
#   way of installing PACKAGE into a case's folder.)
set -u
sed=$(command -v sed)
grep=$(command -v grep)

# A stand-in command in BIN: NAME, cmake=VERSION or id=UID.
stand_in() { # BIN DIR ITEM
    local file body
    case $3 in
    cmake=*) file=cmake body="echo 'cmake version ${3#cmake=}'" ;;
    id=*) file=id body="echo ${3#id=}" ;;
    c++)
        # Finds a header when the case says it may.
        file=c++
        body="name=\$($sed -n 's/^#include <\\(.*\\)>\$/\\1/p'); $grep -qxF \"\$name\" '$2/headers'"
        ;;
    sudo) file=sudo body='exec "$@"' ;;
    apt-get | apt-get=*)
        # apt-get=no-update: its update fails; apt-get=no-effect: it says it
        # installed the packages and installs nothing.
        file=apt-get
        body="echo \"\$*\" >>'$2/apt-log'
if [ \"\$1\" = update ]; then
    [ '$3' != apt-get=no-update ] && exit 0
    echo 'E: The repository is not signed.' >&2
    exit 100
fi
'$real_apt' -s -o Dir::State::status='$2/status' \"\$@\" >'$2/apt-output' 2>&1 || { cat '$2/apt-output' >&2; exit 100; }
[ '$3' != apt-get=no-effect ] || exit 0
for package; do
    case \$package in -*|install) continue ;; esac
    env PATH='$PATH' '$BASH' '$self' --provide \"\$package\" '$2'
done"
        ;;
    *) file=$3 body="exit 0" ;;
    esac
    # A fresh file: the tool linked there before must stay as it is.
    rm -f "$1/$file"
    printf '#!/bin/sh\n%s\n' "$body" >"$1/$file"
    chmod +x "$1/$file"
}

# What Debian's packages bring, as the apt-get stand-in installs them.
if [ "${1:-}" = --provide ]; then
    case $2 in
    g++) stand_in "$3/bin" "$3" c++ ;;
    cmake) stand_in "$3/bin" "$3" cmake=3.25.1 ;;
    libboost-dev) echo boost/multiprecision/cpp_int.hpp >>"$3/headers" ;;
    libgtest-dev) echo gtest/gtest.h >>"$3/headers" ;;
    libbenchmark-dev) echo benchmark/benchmark.h >>"$3/headers" ;;
    gnuplot-nox) stand_in "$3/bin" "$3" gnuplot ;;
    groff-base) stand_in "$3/bin" "$3" groff ;;
    emscripten) stand_in "$3/bin" "$3" emcc ;;
    dpkg-dev) stand_in "$3/bin" "$3" dpkg-shlibdeps ;;
    *) stand_in "$3/bin" "$3" "$2" ;;
    esac
    exit 0
fi

installer=$1
scratch=$2
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
real_apt=$(command -v apt-get || true)

# name | arguments (with printf's escapes) | PATH holds | headers the
# compiler finds | the system's include folders | dpkg status | status |
# standard output matches | standard error matches | packages apt-get is
# asked for ("-": none)
# PATH items: a command that succeeds, cmake=VERSION, id=UID, and apt-get and
# sudo, stand-ins that install what they are asked for (apt-get only as far
# as apt-get -s allows; apt-get=no-update and apt-get=no-effect fail).
# Include folders: "-" as they are; "none": /usr/include and
# /usr/local/include empty; "local": only boost's header, in
# /usr/local/include (in a mount namespace of the case's own).
all_run="c++ make cmake=3.25.1 gnuplot"
headers_run="boost/multiprecision/cpp_int.hpp"
all_test="$all_run groff"
headers_test="$headers_run gtest/gtest.h benchmark/benchmark.h"
cases="
everything-there|run|$all_run|$headers_run|-|none|0|^$|^$|-
everything-there-no-apt-not-root|run|$all_run id=1000|$headers_run|-|none|0|^$|^$|-
a-gnuplot-of-another-package-serves|test|$all_test apt-get|$headers_test|-|gnuplot-qt|0|^$|^$|-
cmake-outside-dpkg-serves|run|c++ make gnuplot cmake=3.31.6 apt-get|$headers_run|-|none|0|^$|^$|-
cmake-3.16-serves|run|c++ make gnuplot cmake=3.16.0 apt-get|$headers_run|-|none|0|^$|^$|-
cmake-4-serves|run|c++ make gnuplot cmake=4.0.2 apt-get|$headers_run|-|none|0|^$|^$|-
only-what-is-missing|run|c++ make gnuplot apt-get|gtest/gtest.h|-|none|0|installing cmake libboost-dev.*installed cmake libboost-dev$|^$|cmake libboost-dev
run-needs-gnuplot|run|c++ make cmake=3.25.1 apt-get|$headers_run|-|none|0|^install-needs: missing: gnuplot; installing gnuplot-nox.install-needs: installed gnuplot-nox$|^$|gnuplot-nox
cmake-too-old|run|c++ make gnuplot cmake=3.13.4 apt-get|$headers_run|-|none|0|cmake 3.16 or newer; installing cmake.*installed cmake$|^$|cmake
cmake-3.9-is-older-than-3.16|run|c++ make gnuplot cmake=3.9.6 apt-get|$headers_run|-|none|0|cmake 3.16 or newer; installing cmake.*installed cmake$|^$|cmake
no-compiler-at-all|run|apt-get|$headers_run|-|none|0|missing: a C\+\+ compiler, make, cmake 3.16 or newer, gnuplot;|^$|g++ make cmake*
never-removes-a-package|test|c++ make cmake=3.25.1 groff apt-get|$headers_test|-|gnuplot-qt|1|installing gnuplot-nox$|may not remove any package|gnuplot-nox*
through-sudo|run|c++ make gnuplot cmake=3.25.1 id=1000 sudo apt-get|gtest/gtest.h|-|none|0|installed libboost-dev$|^$|libboost-dev
not-root-without-sudo|run|c++ make gnuplot cmake=3.25.1 id=1000 apt-get|gtest/gtest.h|-|none|1|^$|^install-needs: missing: boost/multiprecision/cpp_int.hpp; neither root nor sudo|-
missing-without-apt|test|$all_run|$headers_test|-|none|1|^$|^install-needs: missing: groff; there is no apt-get|-
update-fails|run|c++ make cmake=3.25.1 apt-get=no-update|$headers_run|-|none|1|installing gnuplot-nox$|E: The repository is not signed..install-needs: apt-get update failed; nothing was installed$|-
installed-but-still-missing|run|c++ make cmake=3.25.1 apt-get=no-effect|$headers_run|-|none|1|installing gnuplot-nox$|^install-needs: still missing after apt-get: gnuplot$|gnuplot-nox
compiler-finds-a-header-outside-usr-include|run|$all_run apt-get|$headers_run|none|none|0|^$|^$|-
no-compiler-header-in-usr-local-include|run|make cmake=3.25.1 gnuplot apt-get|$headers_run|local|none|0|missing: a C\+\+ compiler; installing g\+\+|^$|g++
no-compiler-no-header|run|make cmake=3.25.1 gnuplot apt-get|$headers_run|none|none|0|missing: a C\+\+ compiler, boost/multiprecision/cpp_int.hpp;|^$|g++ libboost-dev
web-needs-emscripten|web|$all_run node npm chromium apt-get|$headers_run|-|none|0|installing emscripten|^$|emscripten*
package-needs-dpkg-dev-and-lintian|package|$all_run file apt-get|$headers_run|-|none|0|installed dpkg-dev lintian$|^$|dpkg-dev lintian
bench-needs-hyperfine|bench|$all_test apt-get|$headers_test|-|none|0|installed hyperfine$|^$|hyperfine
unknown-argument|bogus|$all_run|$headers_run|-|none|2|^$|^install-needs: unknown argument \"bogus\"; usage|-
argument-shown-escaped|ru\x1b[2Jn|$all_run|$headers_run|-|none|2|^$|^install-needs: unknown argument \"ru\\\\x1b\\[2Jn\"; usage|-
extra-argument|run junk|$all_run|$headers_run|-|none|2|^$|^install-needs: usage|-
no-argument||$all_run|$headers_run|-|none|2|^$|^install-needs: usage|-
"

# in_folders INCLUDES COMMAND...: COMMAND with the system's include folders
# as INCLUDES says; status 77 where they cannot be changed.
in_folders() {
    local includes=$1
    shift
    [ "$includes" != - ] || { "$@"; return; }
    # No mount namespace where unshare cannot make one (in a chroot, say,
    # whose root is no mount point to make private).
    unshare -m true 2>/dev/null || return 77
    # shellcheck disable=SC2016 # expanded by the shell inside the namespace
    unshare -m sh -c '
        includes=$1
        shift
        { [ ! -d /usr/include ] || mount -t tmpfs tmpfs /usr/include; } &&
            mount -t tmpfs tmpfs /usr/local && mkdir /usr/local/include || exit 77
        if [ "$includes" = local ]; then
            mkdir -p /usr/local/include/boost/multiprecision &&
                : >/usr/local/include/boost/multiprecision/cpp_int.hpp || exit 77
        fi
        exec "$@"' - "$includes" "$@" 2>/dev/null
}

failures=0
ran=0
while IFS='|' read -r name args path headers includes dpkg status out_pattern err_pattern asked; do
    [ -n "$name" ] || continue
    if [[ " $path " == *" apt-get "* && -z $real_apt ]]; then
        echo "SKIP $name: no apt-get here to simulate with"
        continue
    fi
    dir=$scratch/$name
    rm -rf "$dir"
    mkdir -p "$dir/bin"
    bin=$dir/bin
    # The tools the installer runs besides the ones under test.
    for tool in sh sed sort env id awk; do
        ln -s "$(command -v "$tool")" "$bin/$tool"
    done
    # shellcheck disable=SC2086 # one header a line
    printf '%s\n' $headers >"$dir/headers"
    : >"$dir/status"
    if [ "$dpkg" = gnuplot-qt ]; then
        # Installed, with Debian's conflict; its own dependencies left out.
        cat >"$dir/status" <<'EOF'
Package: gnuplot-qt
Status: install ok installed
Priority: optional
Section: math
Architecture: amd64
Version: 5.4.4+dfsg1-2+b2
Provides: gnuplot
Conflicts: gnuplot-nox, gnuplot-x11
Replaces: gnuplot-nox, gnuplot-x11
Description: a stand-in for the test

EOF
    fi
    for item in $path; do
        stand_in "$bin" "$dir" "$item"
    done
    : >"$dir/apt-log"
    args=$(printf '%b' "$args")
    # shellcheck disable=SC2086 # the arguments are meant to split
    (cd "$dir" && in_folders "$includes" env PATH="$bin" /bin/sh "$installer" $args >"$dir/stdout" 2>"$dir/stderr")
    got=$?
    if [ "$got" -eq 77 ] && [ "$includes" != - ]; then
        echo "SKIP $name: the include folders cannot be changed here"
        continue
    fi
    ran=$((ran + 1))
    out=$(cat "$dir/stdout") err=$(cat "$dir/stderr")
    # The packages asked for; the options before them (--no-remove among
    # them, checked below) left out.
    asked_for=$(sed -n 's/^install \(-[^ ]* \)*//p' "$dir/apt-log")
    problem=""
    [ "$got" = "$status" ] || problem="status $got, not $status"
    [[ $out =~ $out_pattern ]] || problem="$problem; standard output does not match /$out_pattern/"
    [[ $err =~ $err_pattern ]] || problem="$problem; standard error does not match /$err_pattern/"
    if [ "$asked" = - ]; then
        [ -z "$asked_for" ] || problem="$problem; asked apt-get for \"$asked_for\""
    else
        # shellcheck disable=SC2053 # the expected list may end in a pattern
        [[ $asked_for == $asked ]] || problem="$problem; asked apt-get for \"$asked_for\", not \"$asked\""
        grep -q -- '--no-remove' "$dir/apt-log" || problem="$problem; apt-get may remove packages"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $name: ${problem#; }"
        printf '    out: %s\n' "$out"
        printf '    err: %s\n' "$err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done <<<"$cases"

[ "$ran" -gt 0 ] || exit 77
[ "$failures" -eq 0 ]
