#!/bin/sh
# A start under a 50-byte file-size limit, with standard error redirected to a file: the
# toolkit's start-up output fills the file to its limit, and the game must live on past it
# rather than be ended by the signal such a write raises.
# Usage: file_size_limit_test.sh PATH/TO/tarvolin
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The plug-in loader's messages make sure there is more to write than the limit allows; the
# runtime folder is set so that the toolkit makes none of its own outside this folder.
: >"$work/err"
XDG_RUNTIME_DIR="$work" QT_DEBUG_PLUGINS=1 \
    prlimit --fsize=50:50 "$game" >/dev/null 2>"$work/err" &
pid=$!

size() { wc -c <"$work/err"; }
alive() { kill -0 "$pid" 2>/dev/null; }
# Until the file is full, then a further two seconds of running: a game the signal ends is
# gone at its next write.
tries=0
while alive && [ "$(size)" -lt 50 ] && [ $tries -lt 200 ]; do sleep 0.1; tries=$((tries + 1)); done
tries=0
while alive && [ $tries -lt 20 ]; do sleep 0.1; tries=$((tries + 1)); done

if ! alive; then
    wait "$pid"
    echo "FAIL: the game ended with status $? under the file-size limit (standard error held $(size) bytes)"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
[ "$(size)" -eq 50 ] || { echo "FAIL: standard error held $(size) bytes, not the 50 the limit allows"; exit 1; }
echo "all passed"
