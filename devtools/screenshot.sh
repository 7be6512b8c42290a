#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the game in play: starts the game on a
# virtual X display with a window manager, loads a sample list, presses Go! and guesses a
# few letters, then photographs the window with its frame. The word is drawn at random,
# so each run gives a different picture.
# Usage: screenshot.sh [PICTURE [LIST]]: the picture to write (docs/screenshot.png) and the
# sample list to play (animals); the game speaks the language the locale gives it, so
# `LANG=de_DE.UTF-8 devtools/screenshot.sh /tmp/de.png animals.de` shows it in German.
set -euo pipefail
picture=$(realpath -m "${1:-$(dirname "$0")/../docs/screenshot.png}")
list=${2:-animals}
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xdotool imagemagick openbox
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-6}" >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own, told by the server, so other X servers are left alone.
Xvfb -displayfd 3 -screen 0 480x360x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# A player's folder whose settings name the Animals list, so the game opens ready to play.
cp "build/wordlists/$list.hwl" "$work/"
count=$(sed -n 3p "$work/$list.hwl" | tr -d '\r')
printf '%s\r\n%s\r\n*** DO NOT EDIT ***\r\n' "$work/$list.hwl" "$count" >"$work/Tarvolin.ini"
(cd "$work" && exec "$OLDPWD/build/tarvolin") &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Tarvolin v1.01')
xdotool windowmove --sync "$window" 60 40
xdotool windowactivate --sync "$window"
sleep 0.5

# Go!, then letters: the buttons stand in rows of seven from A, 24 pixels apart.
xdotool key --window "$window" g
sleep 0.3
for letter in E A T R S Q Z; do
    index=$(( $(printf '%d' "'$letter") - 65 ))
    xdotool mousemove --window "$window" $((152 + 24 * (index % 7))) $((108 + 24 * (index / 7))) click 1
    sleep 0.2
done
xdotool mousemove 0 0
sleep 0.5

import -window "$window" -frame "$picture"
echo "wrote $picture"
