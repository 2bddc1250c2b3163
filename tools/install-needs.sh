#!/bin/sh
# Installs, on Debian or Ubuntu, what building taylor needs and the machine
# lacks; where everything is there it installs nothing, on any system.
#   tools/install-needs.sh run     a C++ compiler, make, CMake and Boost, and
#                                  gnuplot, which the plot commands run
#   tools/install-needs.sh test    also GoogleTest, Google Benchmark, groff and
#                                  bash-completion, which the tests use
#   tools/install-needs.sh web     run's, and Emscripten, Node.js, Chromium and
#                                  GoogleTest's sources
#   tools/install-needs.sh package run's, and what cpack -G DEB runs
#                                  (dpkg-shlibdeps and file) and lintian, which
#                                  checks the package
#   tools/install-needs.sh bench   test's, and hyperfine, which the
#                                  benchmark scripts under bench/ time with
# A need is met by the command or header itself, wherever it came from: a
# gnuplot or cmake of any origin on PATH serves, a header the compiler
# finds serves. Only the packages for what is missing are installed, as root
# or through sudo, and apt is never allowed to remove a package for them
# (a conflict ends the script with a message instead).
# What it does goes to standard output, what fails to standard error.
# Status: 0 everything is there now; 1 something is missing and could not
# be installed; 2 a wrong call.
set -eu

program=install-needs
usage="usage: tools/install-needs.sh run|test|web|package|bench"
# CMake's oldest release that builds the project.
cmake_oldest=3.16

fail() {
    printf '%s: %s\n' "$program" "$1" >&2
    exit "${2:-1}"
}

# shown TEXT: TEXT on one line of plain text, every byte that is not
# printable ASCII written as C writes it (\x1b, \n), and the backslash and
# the double quote escaped, so that no byte of it reaches a terminal raw.
shown() {
    LC_ALL=C awk 'BEGIN {
        for (i = 1; i < 256; i++) code[sprintf("%c", i)] = i
        escape["\n"] = "\\n"; escape["\t"] = "\\t"; escape["\r"] = "\\r"
        escape["\\"] = "\\\\"; escape["\""] = "\\\""
        text = ARGV[1]
        for (k = 1; k <= length(text); k++) {
            c = substr(text, k, 1)
            if (c in escape) printf "%s", escape[c]
            else if (code[c] < 32 || code[c] > 126) printf "\\x%02x", code[c]
            else printf "%s", c
        }
    }' "$1"
}

[ $# -eq 1 ] || fail "$usage" 2
case $1 in
run | test | web | package | bench) need=$1 ;;
*) fail "unknown argument \"$(shown "$1")\"; $usage" 2 ;;
esac

# The compiler that CMake would pick, the same order as CMake's own search.
compiler() {
    for c in c++ g++ clang++; do
        if command -v "$c" >/dev/null 2>&1; then
            echo "$c"
            return 0
        fi
    done
    return 1
}

# has_header NAME: the compiler finds <NAME>; without a compiler, NAME is in
# one of the folders that every compiler on Debian searches.
has_header() {
    if cxx=$(compiler); then
        printf '#include <%s>\n' "$1" | "$cxx" -x c++ -E - >/dev/null 2>&1
    else
        [ -f "/usr/local/include/$1" ] || [ -f "/usr/include/$1" ]
    fi
}

# cmake on PATH, and not older than the project allows.
has_cmake() {
    command -v cmake >/dev/null 2>&1 || return 1
    version=$(cmake --version 2>/dev/null | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
    [ -n "$version" ] || return 1
    printf '%s\n%s\n' "$cmake_oldest" "$version" | sort -t . -k 1,1n -k 2,2n -C
}

# The acorn module that Debian's emscripten runs under node, where Debian
# keeps Node.js modules or wherever NODE_PATH says.
has_acorn() {
    if command -v node >/dev/null 2>&1; then
        NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} node -e 'require.resolve("acorn")' >/dev/null 2>&1
    else
        [ -d /usr/share/nodejs/acorn ]
    fi
}

missing=""
packages=""
# lack WHAT PACKAGE: WHAT is missing, and Debian's PACKAGE brings it.
lack() {
    missing="$missing${missing:+, }$1"
    packages="$packages $2"
}
command_or() {
    command -v "$1" >/dev/null 2>&1 || lack "$1" "$2"
}
header_or() {
    has_header "$1" || lack "$1" "$2"
}

check() {
    missing=""
    packages=""
    compiler >/dev/null || lack "a C++ compiler" g++
    command_or make make
    has_cmake || lack "cmake $cmake_oldest or newer" cmake
    header_or boost/multiprecision/cpp_int.hpp libboost-dev
    command_or gnuplot gnuplot-nox
    case $need in
    test | bench)
        header_or gtest/gtest.h libgtest-dev
        header_or benchmark/benchmark.h libbenchmark-dev
        command_or groff groff-base
        [ -f /usr/share/bash-completion/bash_completion ] ||
            lack "bash-completion" bash-completion
        [ "$need" != bench ] || command_or hyperfine hyperfine
        ;;
    web)
        command_or emcc emscripten
        has_acorn || lack "acorn for Node.js" node-acorn
        command_or node nodejs
        command_or npm npm
        command_or chromium chromium
        # The preset builds GoogleTest from its sources to run the tests
        # under node.
        [ -f /usr/src/googletest/CMakeLists.txt ] ||
            lack "GoogleTest's sources" googletest
        ;;
    package)
        command_or dpkg-shlibdeps dpkg-dev
        command_or file file
        command_or lintian lintian
        ;;
    esac
}

check
[ -n "$missing" ] || exit 0

command -v apt-get >/dev/null 2>&1 ||
    fail "missing: $missing; there is no apt-get here to install them: please install them with this system's own tools"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    fail "missing: $missing; neither root nor sudo can install them (Debian packages:$packages)"
fi

echo "$program: missing: $missing; installing$packages"
$as_root apt-get update -q || fail "apt-get update failed; nothing was installed"
# shellcheck disable=SC2086 # the list is meant to split into packages
if ! $as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends --no-remove $packages; then
    fail "apt-get did not install$packages (its message is above); it may not remove any package for them, so where one conflicts with an installed package, install them yourself, deciding what goes"
fi

installed=$packages
# An older cmake ahead of apt's on PATH, say, still counts as missing.
check
[ -z "$missing" ] || fail "still missing after apt-get: $missing"
echo "$program: installed$installed"
