#!/bin/sh
# Installs the build into temporary prefixes and checks the tree: every file where it
# belongs, a desktop entry and metainfo that the desktop's validators pass with no error
# or warning, manual pages without warnings, and the launcher filling the player's folder.
# Usage: install_test.sh BUILD_FOLDER LANGUAGES_FILE (translations/languages.txt) VERSION
set -u
build=$1
version=$3
# Each line's first word is a language's code; the others choose it.
languages=$(awk '/^[a-z]/ { print $1 }' "$2")
[ -n "$languages" ] || { echo "FAIL: no languages in $2"; exit 1; }
# The English player's files, listings and manual pages, whatever the machine's locale.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
# Installing rewrites the build's list of installed files: keep the one there was.
[ -e "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
restore() {
    if [ -e "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap restore EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A prefix outside /usr and /usr/local gets its programs in bin, where a user's PATH looks.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 || { cat "$work/log"; fail "install failed"; exit 1; }

id=org.tarvolin.Tarvolin
(cd "$prefix" && find . ! -type d | LC_ALL=C sort) >"$work/tree"
cat >"$work/expected" <<END
./bin/tarvolin
./bin/tarvolin-wordlist
./libexec/tarvolin/tarvolin
./libexec/tarvolin/tarvolin-launcher
./share/applications/$id.desktop
./share/games/tarvolin/Tarvolin.HLP
./share/games/tarvolin/Tarvolin.ca.HLP
./share/games/tarvolin/Tarvolin.da.HLP
./share/games/tarvolin/Tarvolin.de.HLP
./share/games/tarvolin/Tarvolin.es.HLP
./share/games/tarvolin/Tarvolin.fr.HLP
./share/games/tarvolin/Tarvolin.id.HLP
./share/games/tarvolin/Tarvolin.it.HLP
./share/games/tarvolin/Tarvolin.nb.HLP
./share/games/tarvolin/Tarvolin.nl.HLP
./share/games/tarvolin/Tarvolin.pl.HLP
./share/games/tarvolin/Tarvolin.pt_BR.HLP
./share/games/tarvolin/Tarvolin.sv.HLP
./share/games/tarvolin/animals.ca.hwl
./share/games/tarvolin/animals.da.hwl
./share/games/tarvolin/animals.de.hwl
./share/games/tarvolin/animals.es.hwl
./share/games/tarvolin/animals.fr.hwl
./share/games/tarvolin/animals.hwl
./share/games/tarvolin/animals.id.hwl
./share/games/tarvolin/animals.it.hwl
./share/games/tarvolin/animals.nb.hwl
./share/games/tarvolin/animals.nl.hwl
./share/games/tarvolin/animals.pl.hwl
./share/games/tarvolin/animals.pt_BR.hwl
./share/games/tarvolin/animals.sv.hwl
./share/games/tarvolin/countries.hwl
./share/games/tarvolin/fruitveg.hwl
./share/games/tarvolin/general.hwl
./share/games/tarvolin/instruments.hwl
./share/games/tarvolin/jobs.hwl
./share/games/tarvolin/kitchen.hwl
./share/games/tarvolin/sports.hwl
./share/games/tarvolin/weather.hwl
./share/icons/hicolor/128x128/apps/$id.png
./share/icons/hicolor/16x16/apps/$id.png
./share/icons/hicolor/22x22/apps/$id.png
./share/icons/hicolor/24x24/apps/$id.png
./share/icons/hicolor/256x256/apps/$id.png
./share/icons/hicolor/32x32/apps/$id.png
./share/icons/hicolor/48x48/apps/$id.png
./share/icons/hicolor/64x64/apps/$id.png
./share/icons/hicolor/scalable/apps/$id.svg
./share/man/man6/tarvolin-wordlist.6.gz
./share/man/man6/tarvolin.6.gz
./share/metainfo/$id.metainfo.xml
END
diff "$work/expected" "$work/tree" >"$work/diff" || { fail "installed tree differs (- expected, + installed):"; cat "$work/diff"; }

for size in 16 22 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "the ${size}x$size icon is not $size pixels square"
done
file "$prefix/share/icons/hicolor/scalable/apps/$id.svg" | grep -q "SVG Scalable Vector Graphics image" ||
    fail "the scalable icon is not an SVG picture"

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" >"$work/out" 2>&1 || fail "desktop-file-validate failed"
if [ -s "$work/out" ]; then fail "desktop-file-validate reported:"; cat "$work/out"; fi
grep -qx "Exec=$prefix/libexec/tarvolin/tarvolin-launcher" "$entry" || fail "the entry does not run the installed launcher"
grep -qx "Categories=Game;LogicGame;" "$entry" || fail "the entry's categories"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon"
grep -qx "StartupNotify=true" "$entry" || fail "the entry does not ask for launch feedback"
# Each language's menu texts; the name is the product's in every language.
for language in $languages; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the entry has no $key[$language]"
    done
    [ "$(grep -c "xml:lang=\"$language\"" "$prefix/share/metainfo/$id.metainfo.xml")" -eq 6 ] ||
        fail "the metainfo lacks the summary, the three paragraphs or a release note in $language"
done
! grep -q '^Name\[' "$entry" || fail "the entry translates the product's name"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/out" 2>&1 || fail "appstreamcli validate failed"
if grep -q '^[EW]:' "$work/out"; then fail "appstreamcli reported:"; cat "$work/out"; fi
# The newest release the metainfo lists is this one, and the manual pages' headings give its
# version and date.
release=$(grep -m 1 '<release ' "$prefix/share/metainfo/$id.metainfo.xml")
date=$(echo "$release" | sed -n "s/.* version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p")
[ -n "$date" ] || fail "the metainfo's newest release is not $version: $release"
for page in tarvolin tarvolin-wordlist; do
    heading=$(gzip -dc "$prefix/share/man/man6/$page.6.gz" | grep -m 1 "^\.TH")
    echo "$heading" | grep -q " 6 \"$date\" \"Tarvolin $version\" " || fail "manual page $page is headed: $heading"
done

if command -v man >/dev/null; then
    for page in tarvolin tarvolin-wordlist; do
        MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$page.6.gz" 2>"$work/err" >/dev/null
        [ ! -s "$work/err" ] || { fail "manual page $page warns:"; cat "$work/err"; }
    done
fi

# The launcher makes the player's folder, copies the missing sample lists, replaces none,
# and starts the game there (--version shows it reached the game).
launcher="$prefix/libexec/tarvolin/tarvolin-launcher"
XDG_DATA_HOME="$work/data" "$launcher" --version >"$work/out" 2>&1
[ "$(head -1 "$work/out")" = "Tarvolin $version" ] || fail "the launcher did not start the game: $(cat "$work/out")"
[ "$(readlink "$prefix/libexec/tarvolin/tarvolin")" = ../../bin/tarvolin ] || fail "the launcher's link is not ../../bin/tarvolin"
folder="$work/data/tarvolin"
[ "$(ls "$folder" | wc -l)" -eq 9 ] || fail "the player's folder holds: $(ls "$folder")"
printf 'Mine\r\nHWL\r\n1\r\nCAT\r\n' >"$folder/animals.hwl"
rm "$folder/jobs.hwl"
XDG_DATA_HOME="$work/data" "$launcher" --version >/dev/null 2>&1
[ "$(head -c 6 "$folder/animals.hwl")" = "$(printf 'Mine\r\n')" ] || fail "the launcher replaced the player's animals.hwl"
cmp -s "$folder/jobs.hwl" "$prefix/share/games/tarvolin/jobs.hwl" || fail "the launcher did not copy back the missing jobs.hwl"
# With no XDG_DATA_HOME the folder is in the home's .local/share.
env -u XDG_DATA_HOME HOME="$work/home" "$launcher" --version >/dev/null 2>&1
[ -f "$work/home/.local/share/tarvolin/general.hwl" ] || fail "without XDG_DATA_HOME the lists are not in ~/.local/share/tarvolin"
# A German player gets the English lists and the German one, and no other language's.
LANG=de_DE.UTF-8 XDG_DATA_HOME="$work/german" "$launcher" --version >/dev/null 2>&1
[ "$(ls "$work/german/tarvolin" | grep -c '^animals')" -eq 2 ] && [ -f "$work/german/tarvolin/animals.de.hwl" ] &&
    [ "$(ls "$work/german/tarvolin" | wc -l)" -eq 10 ] || fail "a German player's folder holds: $(ls "$work/german/tarvolin")"

# A distribution may keep a list elsewhere and link it among the samples, which is copied; a
# FIFO among them is reported at once, and the game still starts.
samples="$prefix/share/games/tarvolin"
mv "$samples/jobs.hwl" "$work/jobs.hwl" && ln -s "$work/jobs.hwl" "$samples/jobs.hwl"
mkfifo "$samples/pipe.hwl"
timeout 20 env XDG_DATA_HOME="$work/odd" "$launcher" --version >"$work/out" 2>"$work/err"
[ "$(head -1 "$work/out")" = "Tarvolin $version" ] || fail "with a FIFO among the samples the game did not start: $(cat "$work/out" "$work/err")"
grep -qx "tarvolin-launcher: cannot copy the sample list pipe.hwl: not a regular file" "$work/err" ||
    fail "the FIFO among the samples was not reported: $(cat "$work/err")"
[ -f "$work/odd/tarvolin/jobs.hwl" ] && [ ! -L "$work/odd/tarvolin/jobs.hwl" ] && cmp -s "$work/odd/tarvolin/jobs.hwl" "$work/jobs.hwl" ||
    fail "the linked sample list was not copied"
[ ! -e "$work/odd/tarvolin/pipe.hwl" ] || fail "the FIFO among the samples was copied"

# A staged install (DESTDIR) names the final place in the entry, not the staging folder,
# and under /usr the programs go to /usr/games.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/log" 2>&1 || { cat "$work/log"; fail "staged install failed"; }
grep -qx "Exec=/usr/libexec/tarvolin/tarvolin-launcher" "$work/stage/usr/share/applications/$id.desktop" ||
    fail "the staged entry does not run /usr/libexec/tarvolin/tarvolin-launcher"
[ -x "$work/stage/usr/games/tarvolin" ] || fail "the staged install has no /usr/games/tarvolin"
[ -x "$work/stage/usr/games/tarvolin-wordlist" ] || fail "the staged install has no /usr/games/tarvolin-wordlist"
[ "$(readlink "$work/stage/usr/libexec/tarvolin/tarvolin")" = ../../games/tarvolin ] ||
    fail "the staged launcher's link is not ../../games/tarvolin"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
