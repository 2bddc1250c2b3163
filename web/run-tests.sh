#!/usr/bin/env bash
# The web page's part of CI: the web preset (the wasm build, taylor.html,
# the unit and program tests under node), then the page in headless
# Chromium beside a native taylor-explore built here for the comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

native=build-ci/web-native
echo "== web: a native taylor-explore to compare the page with"
rm -rf "$native"
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j 4 --target taylor-explore

echo "== web: cmake --workflow --preset web"
rm -rf build-web
cmake --workflow --preset web

echo "== web: the page in headless Chromium"
# The same build folder, now told where the native program is.
cmake --preset web -DTAYLOR_NATIVE_EXPLORE="$PWD/$native/explore/taylor-explore" >/dev/null
ctest --preset web -R '^Page\.'
ls -l build-web/taylor.html
