#!/bin/sh
# The game's command line: --help and --version (with the licence) answer on standard output with status 0,
# and with no display the game says so in one line instead of the toolkit's text.
# Usage: game_command_test.sh PATH/TO/tarvolin
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No display and no platform chosen, so the toolkit would try the usual one and fail.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

headless "$game" --version >"$work/out" 2>"$work/err"
[ $? -eq 0 ] || fail "--version: exit status not 0"
# In the GNU manner: name and version, copyright, licence, no warranty.
[ "$(head -1 "$work/out")" = "Tarvolin 1.01" ] || fail "--version starts: $(head -1 "$work/out")"
grep -q '^Copyright (C) 2026 The Tarvolin developers$' "$work/out" || fail "--version names no copyright"
grep -q 'GNU GPL version 3 or later' "$work/out" || fail "--version names no licence"
grep -q 'NO WARRANTY' "$work/out" || fail "--version says nothing of the warranty"
[ ! -s "$work/err" ] || fail "--version wrote to standard error: $(cat "$work/err")"

headless "$game" ignored --help >"$work/out" 2>"$work/err"
[ $? -eq 0 ] || fail "--help: exit status not 0"
head -1 "$work/out" | grep -q '^Usage: tarvolin' || fail "--help starts: $(head -1 "$work/out")"
grep -q 'tarvolin-launcher' "$work/out" || fail "--help does not name the launcher"
grep -q 'XDG_DATA_HOME/tarvolin' "$work/out" || fail "--help does not name the player's folder"

headless "$game" --no-such-option >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "no display: exit status $status, expected 1"
[ "$(cat "$work/err")" = "tarvolin: this game needs a graphical display, and none could be opened" ] ||
    fail "no display: standard error was: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
