#!/usr/bin/env bash
# Starts or stops the wineserver of the test run's Wine prefix (WINEPREFIX, from the caller).
# Usage: wine-server.sh start|stop WINE WINESERVER
#
# Started persistent, so each test does not wait for a new server and its services; the prefix
# is booted here, with every output sent nowhere: the services Wine starts outlive the program
# that started them and keep its standard output open, which would leave ctest waiting.
set -euo pipefail
action="$1"
wine="$2"
wineserver="$3"

case "$action" in
start)
    mkdir -p "$WINEPREFIX"
    # A server left by the tests' listing, or by an interrupted run, is not persistent.
    "$wineserver" -k >/dev/null 2>&1 || true
    "$wineserver" -w >/dev/null 2>&1 || true
    "$wineserver" -p >/dev/null 2>&1 </dev/null
    "$wine" wineboot >/dev/null 2>&1 </dev/null
    # wineboot can return before the prefix takes programs; the first test must not be the one
    # to find out.
    for _ in $(seq 30); do
        if "$wine" cmd /c exit 0 >/dev/null 2>&1 </dev/null; then
            break
        fi
        sleep 1
    done
    echo "wineserver en marcha para $WINEPREFIX"
    ;;
stop)
    "$wineserver" -k >/dev/null 2>&1 || true
    "$wineserver" -w >/dev/null 2>&1 || true
    echo "wineserver parado"
    ;;
*)
    echo "uso: $0 start|stop WINE WINESERVER" >&2
    exit 2
    ;;
esac
