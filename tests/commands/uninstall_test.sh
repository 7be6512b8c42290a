#!/bin/sh
# `make uninstall` after `make install` (scripts/install.sh): the prefix is found exactly as it
# was, the files and folders of its own that it held beforehand included, after one install or
# two; the player's folder under ~/.local/share outlives it; an uninstall under another prefix
# than the last install's removes nothing.
# Usage: uninstall_test.sh BUILD_FOLDER PATH/TO/install.sh
set -u
build=$1
script=$2
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
folders="$build/install_folders.txt"
# Installing rewrites the build's lists of installed files and folders: keep the ones there were.
for list in "$manifest" "$folders"; do
    [ -e "$list" ] && cp -p "$list" "$work/$(basename "$list").saved"
done
restore() {
    for list in "$manifest" "$folders"; do
        saved="$work/$(basename "$list").saved"
        if [ -e "$saved" ]; then cp -p "$saved" "$list"; else rm -f "$list"; fi
    done
    rm -rf "$work"
}
trap restore EXIT
# The trial install the script makes goes in this test's own folder.
export TMPDIR="$work"
unset DESTDIR XDG_DATA_HOME
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every file and folder under $1 with its type, mode and content.
snapshot() {
    (cd "$1" && find . -printf '%y %m %p\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort)
}
run() { "$script" "$@" >"$work/log" 2>&1 || { fail "install.sh $* failed: $(cat "$work/log")"; return 1; }; }

# A prefix that already holds files and folders of its own where the install puts its entry and
# icons, among them a folder the install fills and that is empty before.
prefix="$work/prefix"
mkdir -p "$prefix/share/applications/own-folder" "$prefix/share/icons/hicolor/own-folder" \
         "$prefix/share/icons/hicolor/48x48/apps"
echo "[Desktop Entry]" >"$prefix/share/applications/own.desktop"
echo "own" >"$prefix/share/icons/hicolor/own-folder/own.png"
echo "Inherits=" >"$prefix/share/icons/hicolor/index.theme"
chmod 700 "$prefix/share/applications/own-folder"
snapshot "$prefix" >"$work/before"

for installs in 1 2; do
    for i in $(seq "$installs"); do run install "$build" "$prefix"; done
    [ -x "$prefix/bin/tarvolin" ] && [ -f "$prefix/share/icons/hicolor/48x48/apps/org.tarvolin.Tarvolin.png" ] &&
        [ -f "$prefix/share/applications/org.tarvolin.Tarvolin.desktop" ] ||
        fail "after $installs install(s) the game is not in the prefix"
    run uninstall "$build" "$prefix"
    snapshot "$prefix" >"$work/after"
    diff "$work/before" "$work/after" >"$work/diff" ||
        { fail "after $installs install(s) and an uninstall the prefix differs (- before, + after):"; cat "$work/diff"; }
done

# A player's install into ~/.local of a home that has none yet: the launcher fills the player's
# folder, which the uninstall leaves as it is, with the folders that hold it; the rest goes.
home="$work/home"
mkdir "$home"
run install "$build" "$home/.local"
HOME="$home" "$home/.local/libexec/tarvolin/tarvolin-launcher" --version >/dev/null 2>&1
player="$home/.local/share/tarvolin"
[ -f "$player/animals.hwl" ] || fail "the launcher made no player's folder"
echo "Mine" >"$player/Mine.hsc"
snapshot "$player" >"$work/player-before"
run uninstall "$build" "$home/.local"
snapshot "$player" >"$work/player-after"
cmp -s "$work/player-before" "$work/player-after" || fail "the uninstall changed the player's folder"
[ "$(cd "$home" && find . | LC_ALL=C sort | grep -v '^\./\.local/share/tarvolin/')" = "$(printf '.\n./.local\n./.local/share\n./.local/share/tarvolin')" ] ||
    fail "the uninstall left in the home: $(cd "$home" && find . -mindepth 1 ! -path './.local/share/tarvolin/*')"

# A staged install into a folder that did not exist is taken away whole.
DESTDIR="$work/stage" run install "$build" /usr
[ -x "$work/stage/usr/games/tarvolin" ] || fail "the staged install has no /usr/games/tarvolin"
DESTDIR="$work/stage" run uninstall "$build" /usr
[ ! -e "$work/stage" ] || fail "the staged uninstall left: $(cd "$work/stage" && find . -mindepth 1)"

# Under another prefix than the last install's nothing is removed, and the status says so.
run install "$build" "$prefix"
snapshot "$prefix" >"$work/installed"
"$script" uninstall "$build" "$work/other" >"$work/log" 2>&1 && fail "an uninstall under another prefix succeeded"
"$script" uninstall "$build" "$work" >"$work/log" 2>&1 && fail "an uninstall under the prefix's parent succeeded"
snapshot "$prefix" >"$work/after"
cmp -s "$work/installed" "$work/after" || fail "an uninstall under another prefix changed the install"
run uninstall "$build" "$prefix"
# Nor when a plain cmake --install into another prefix came since: its files are not the
# install's to take away.
run install "$build" "$prefix"
cmake --install "$build" --prefix "$work/other" >"$work/log" 2>&1 || fail "cmake --install failed: $(cat "$work/log")"
snapshot "$work/other" >"$work/installed"
"$script" uninstall "$build" "$prefix" >"$work/log" 2>&1 && fail "an uninstall after another prefix's install succeeded"
snapshot "$work/other" >"$work/after"
cmp -s "$work/installed" "$work/after" || fail "an uninstall removed files of another prefix's install"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
