#!/bin/sh
# The game's command line: --help and --version (with the licence), and their short forms -h and -v,
# answer on standard output with status 0,
# and with no display the game says so in one line instead of the toolkit's text; both in English
# under the C locale whatever the machine's, and in the player's language under theirs.
# Usage: game_command_test.sh PATH/TO/tarvolin VERSION
set -u
game=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No display and no platform chosen, so the toolkit would try the usual one and fail. The locale
# is C.UTF-8 unless a check gives its own LANG.
headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="${LANG_FOR_CHECK:-C.UTF-8}" "$@"
}

headless "$game" --version >"$work/out" 2>"$work/err"
[ $? -eq 0 ] || fail "--version: exit status not 0"
# In the GNU manner: name and version, copyright, licence, no warranty.
[ "$(head -1 "$work/out")" = "Tarvolin $version" ] || fail "--version starts: $(head -1 "$work/out")"
grep -q '^Copyright (C) 2026 The Tarvolin developers$' "$work/out" || fail "--version names no copyright"
grep -q 'GNU GPL version 3 or later' "$work/out" || fail "--version names no licence"
grep -q 'NO WARRANTY' "$work/out" || fail "--version says nothing of the warranty"
[ ! -s "$work/err" ] || fail "--version wrote to standard error: $(cat "$work/err")"

headless "$game" ignored --help >"$work/out" 2>"$work/err"
[ $? -eq 0 ] || fail "--help: exit status not 0"
head -1 "$work/out" | grep -q '^Usage: tarvolin' || fail "--help starts: $(head -1 "$work/out")"
grep -q 'tarvolin-launcher' "$work/out" || fail "--help does not name the launcher"
grep -q 'XDG_DATA_HOME/tarvolin' "$work/out" || fail "--help does not name the player's folder"

# The short forms answer the same, wherever they stand among the arguments.
for pair in "-v --version" "-h --help"; do
    set -- $pair
    headless "$game" ignored "$1" >"$work/short" 2>"$work/err"
    [ $? -eq 0 ] || fail "$1: exit status not 0"
    headless "$game" "$2" >"$work/long" 2>&1
    cmp -s "$work/short" "$work/long" || fail "$1 does not answer as $2 does: $(head -1 "$work/short")"
    [ ! -s "$work/err" ] || fail "$1 wrote to standard error: $(cat "$work/err")"
done
grep -q '^  -h, --help     show this text$' "$work/short" || fail "--help lacks the -h, --help line"
grep -q '^  -v, --version  show the version$' "$work/short" || fail "--help lacks the -v, --version line"

headless "$game" --no-such-option >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "no display: exit status $status, expected 1"
[ "$(cat "$work/err")" = "tarvolin: this game needs a graphical display, and none could be opened" ] ||
    fail "no display: standard error was: $(cat "$work/err")"

# The same answers in German; the options, file names and program name stay.
LANG_FOR_CHECK=de_DE.UTF-8 headless "$game" -h >"$work/out" 2>"$work/err"
[ "$(head -1 "$work/out")" = "Aufruf: tarvolin [-h | --help | -v | --version]" ] || fail "German -h starts: $(head -1 "$work/out")"
grep -q '^  -v, --version  die Version anzeigen$' "$work/out" || fail "German -h lacks the --version line"
grep -q 'tarvolin-launcher' "$work/out" || fail "German --help does not name the launcher"
LANG_FOR_CHECK=de_DE.UTF-8 headless "$game" >"$work/out" 2>"$work/err"
[ "$(cat "$work/err")" = "tarvolin: Das Spiel braucht eine grafische Anzeige, doch keine ließ sich öffnen" ] ||
    fail "German, no display: standard error was: $(cat "$work/err")"
# LANGUAGE is ignored under the C locale.
LANG_FOR_CHECK=C.UTF-8 headless env LANGUAGE=de "$game" --help >"$work/out" 2>"$work/err"
head -1 "$work/out" | grep -q '^Usage: tarvolin' || fail "LANGUAGE=de under C.UTF-8 gave: $(head -1 "$work/out")"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
