#!/usr/bin/env bash
# Plays a whole series of the game under the Orca screen reader, headless, by keyboard alone, and
# prints everything Orca spoke: the list chosen by typing its name (10 times by default, each
# counted as heard or not), Help, every word, the end of the series with an entry saved by Enter.
# Arguments go to devtools/orca_play.py (--choices N, --from-file-list N, --words N, --keep,
# --braille for Orca's braille lines as well, --language de);
# GAME=path plays another build. Not part of `make test`: it takes a few minutes and needs Orca.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xdotool openbox orca python3-pyatspi dbus at-spi2-core
if [ -z "${GAME:-}" ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "${JOBS:-6}" --target tarvolin >/dev/null
    GAME=build/tarvolin
fi
# A session bus of its own, so the accessibility bus and this Orca belong to this run alone.
exec dbus-run-session -- /usr/bin/python3 devtools/orca_play.py --game "$GAME" "$@"
