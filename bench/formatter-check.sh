#!/usr/bin/env bash
# The %.17g formatter against printf over ten million seeded random doubles,
# the test's own sweep made longer (a few seconds).
#   bench/formatter-check.sh BUILD_DIR [COUNT]   (a build with the tests on)
set -eu
build=$(cd -- "$1" && pwd) count=${2:-10000000}
TAYLOR_LOSOWE_DOKLADNE=$count "$build/tests/writer_tests" --gtest_filter='ZapisDokladny.SeededRandomSweep'
