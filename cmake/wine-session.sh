#!/bin/sh
# Brackets a test session under Wine, so that no test starts Wine's
# background processes itself (they would keep its output pipes open) and
# none of them outlives the session.
#   wine-session.sh start PREFIX   a fresh prefix, booted; its server stays up
#   wine-session.sh stop PREFIX    ends the server and every process in it
set -eu
action=$1
WINEPREFIX=$2
WINEDEBUG=-all
WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
unset DISPLAY WAYLAND_DISPLAY

case $action in
start)
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Everything started here outlives this script: none of it may hold
    # the test runner's pipes.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot --init </dev/null >/dev/null 2>&1
    # The prefix is ready once a program runs in it to the end.
    wine cmd /c exit </dev/null >/dev/null 2>&1
    echo "Wine prefix ready: $WINEPREFIX"
    ;;
stop)
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    echo "Wine stopped: $WINEPREFIX"
    ;;
*)
    echo "usage: wine-session.sh start|stop PREFIX" >&2
    exit 2
    ;;
esac
