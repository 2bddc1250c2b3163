#!/bin/sh
# Installs, on Debian or Ubuntu, what building taylor needs and the machine
# lacks; where everything is there it installs nothing.
#   tools/install-needs.sh run     a compiler and CMake
#   tools/install-needs.sh test    also GoogleTest and everything the tests use
# As root it calls apt-get itself; otherwise through sudo.
set -eu

case ${1:-} in
run) packages="g++ make cmake" ;;
test) packages="g++ make cmake libgtest-dev libcli11-dev libbenchmark-dev gnuplot-nox" ;;
*)
    echo "usage: tools/install-needs.sh run|test" >&2
    exit 2
    ;;
esac

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing="$missing $package"
    fi
done
[ -n "$missing" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "install-needs: these packages are missing and neither root nor sudo can install them:$missing" >&2
    exit 1
fi
echo "install-needs: installing$missing"
$as_root apt-get update -q
# shellcheck disable=SC2086 # the list is meant to split into packages
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
