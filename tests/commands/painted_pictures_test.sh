#!/bin/sh
# The pictures in resources/pictures are what the painter makes: every PNG size of the icon and
# its scalable SVG come from its one drawing, so a change to the drawing that was not painted
# again, or a picture edited by hand, is caught.
# Usage: painted_pictures_test.sh PATH/TO/paint_artwork PICTURE_FOLDER
set -u
painter=$1
pictures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$painter" "$work/painted" >"$work/log" 2>&1 ||
    { echo "FAIL: the painter failed: $(cat "$work/log")"; exit 1; }
(cd "$work/painted" && ls) >"$work/made"
(cd "$pictures" && ls) >"$work/kept"
diff "$work/kept" "$work/made" >"$work/diff" || { fail "the painter makes other pictures (- kept, + made):"; cat "$work/diff"; }
for picture in $(cat "$work/made"); do
    cmp -s "$work/painted/$picture" "$pictures/$picture" || fail "$picture is not what the painter makes"
done
grep -q '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">' "$work/painted/MAINICON.svg" ||
    fail "the scalable icon is not 32 units square"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
