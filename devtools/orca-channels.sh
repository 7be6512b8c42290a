#!/usr/bin/env bash
# Shows which accessibility changes Orca speaks without a change of focus (a name, a
# description, a shown notification, ...), in a bare Qt window: the ways a program can have news
# heard while the keyboard stays where the player left it. Not part of `make test`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xdotool openbox orca python3-pyatspi dbus at-spi2-core
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S devtools/orca-channels -B "$build" >/dev/null
cmake --build "$build" >/dev/null
dbus-run-session -- /usr/bin/python3 devtools/orca_channels.py --program "$build/orca-channels" "$@"
