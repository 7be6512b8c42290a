#!/bin/sh
# A player's own install into ~/.local of a temporary home: the programs land in ~/.local/bin,
# where the README's commands and `man` find them; the menu entry's command starts the game in
# the player's folder; a list the player changed there outlives a second install.
# Usage: user_install_test.sh BUILD_FOLDER
set -u
build=$1
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
# Installing rewrites the build's list of installed files: keep the one there was.
[ -e "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
game=
restore() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    if [ -e "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap restore EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export HOME="$work/home"
unset XDG_DATA_HOME
# A desktop session has one; without it the toolkit warns on standard error.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
local="$HOME/.local"
folder="$local/share/tarvolin"

install() { cmake --install "$build" --prefix "$local" >"$work/log" 2>&1 || { cat "$work/log"; fail "install failed"; exit 1; }; }

# Starts the menu entry's command in the background and waits until the game runs in the
# player's folder and `$1` (a file the game or the launcher makes there) exists.
start() {
    command=$(sed -n 's/^Exec=//p' "$local/share/applications/org.tarvolin.Tarvolin.desktop")
    $command 2>"$work/err" &
    game=$!
    for i in $(seq 100); do
        if [ "$(readlink "/proc/$game/exe")" = "$local/bin/tarvolin" ] &&
           [ "$(readlink "/proc/$game/cwd")" = "$folder" ] && [ -e "$folder/$1" ]; then
            return 0
        fi
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    fail "the game did not start in $folder with $1 there (stderr: $(cat "$work/err"))"
}
stop() { kill "$game"; wait "$game" 2>/dev/null; game=; }

install
for program in tarvolin tarvolin-wordlist; do
    [ -x "$local/bin/$program" ] || fail "no $program in ~/.local/bin"
done
[ ! -e "$local/games" ] || fail "a user install made ~/.local/games"

# The README's commands, with ~/.local/bin on the PATH as Debian's profile puts it.
PATH="$local/bin:$PATH"
printf 'cat\ndog\n' >"$work/pets.txt"
(cd "$work" && tarvolin-wordlist Pets pets.txt -o pets.hwl && tarvolin-wordlist --check pets.hwl) >/dev/null 2>&1 ||
    fail "tarvolin-wordlist from ~/.local/bin did not make and check a list"
if command -v man >/dev/null; then
    man -aw tarvolin 2>/dev/null | grep -qx "$local/share/man/man6/tarvolin.6.gz" || fail "man does not find ~/.local's tarvolin(6)"
fi

start animals.hwl
stop
# The player changes a sample list and plays it, as the game's settings file then says.
printf 'Mine\r\nHWL\r\n1\r\nCAT\r\n' >"$folder/animals.hwl"
printf '%s\r\n1\r\n*** DO NOT EDIT ***\r\n' "$folder/animals.hwl" >"$folder/Tarvolin.ini"
(cd "$folder" && ls -l --time-style=+%s.%N && cat ./*) >"$work/before" 2>&1

install
(cd "$folder" && ls -l --time-style=+%s.%N && cat ./*) >"$work/after" 2>&1
cmp -s "$work/before" "$work/after" || fail "installing again changed the player's folder"
# Starting again reads the changed list: the game makes its high-score file.
start Mine.hsc
stop
[ "$(cat "$folder/animals.hwl")" = "$(printf 'Mine\r\nHWL\r\n1\r\nCAT\r')" ] || fail "the player's animals.hwl was replaced"
[ ! -s "$work/err" ] || fail "the game wrote to standard error: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
