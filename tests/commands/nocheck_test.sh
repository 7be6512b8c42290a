#!/bin/sh
# A package built without its tests builds none: debian/rules configures with BUILD_TESTING off
# under the nocheck build option or profile, and only then, and a build so configured has no
# test, fuzz replay or benchmark program among its targets, and still the game's.
# Usage: nocheck_test.sh CMAKE SOURCE_FOLDER
set -u
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# DEB_BUILD_OPTIONS, DEB_BUILD_PROFILES ("-" for none), whether the tests are configured. The
# suite may run inside a package build, whose own settings and make's are set aside.
while read -r options profiles tests; do
    [ "$options" = - ] && options=
    [ "$profiles" = - ] && profiles=
    options=$(echo "$options" | tr , ' ')
    profiles=$(echo "$profiles" | tr , ' ')
    command=$(cd "$source" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL DEB_BUILD_OPTIONS="$options" \
        DEB_BUILD_PROFILES="$profiles" make -s -n -f debian/rules override_dh_auto_configure)
    case "$command" in
        *-DBUILD_TESTING=OFF*) configured=off ;;
        dh_auto_configure*) configured=on ;;
        *) configured="not at all: $command" ;;
    esac
    [ "$configured" = "$tests" ] ||
        fail "DEB_BUILD_OPTIONS='$options' DEB_BUILD_PROFILES='$profiles': tests $configured, not $tests"
done <<'CASES'
- - on
parallel=4,terse - on
- nodoc on
nocheck - off
parallel=4,nocheck - off
- nocheck off
- nodoc,nocheck off
CASES

"$cmake" -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DTARVOLIN_BUILD_TOOLS=OFF >"$work/configure.log" 2>&1 ||
    { fail "the build does not configure without tests:"; cat "$work/configure.log"; }
"$cmake" --build "$work/build" --target help >"$work/targets" 2>&1
grep -qx '\.\.\. tarvolin' "$work/targets" || fail "without tests the game is not built either"
if grep -E '_tests$|replay_|bench' "$work/targets"; then fail "without tests these are still built"; fi
[ ! -e "$work/build/CTestTestfile.cmake" ] || fail "without tests CTest still finds a suite"

[ "$failures" -eq 0 ] && echo "nocheck: all passed"
exit "$failures"
