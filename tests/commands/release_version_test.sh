#!/bin/sh
# The build's check of the release (cmake/Release.cmake): it configures only when the project's
# version is debian/changelog's newest, character for character, and gives that entry's date as
# YYYY-MM-DD.
# Usage: release_version_test.sh CMAKE SOURCE_FOLDER
set -u
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/debian"
printf 'include(%s/cmake/Release.cmake)\nmessage("${TARVOLIN_RELEASE_DATE}")\n' "$source" >"$work/release.cmake"
# A changelog entry: version, then date.
entry() {
    printf 'tarvolin (%s) unstable; urgency=medium\n\n  * A change.\n\n' "$1"
    printf ' -- The Tarvolin developers <tarvolin@example.org>  %s 10:00:00 +0000\n\n' "$2"
}
# Configures the release check with PROJECT as the project's version; prints the date.
release() {
    (cd "$work" && "$cmake" -DPROJECT_VERSION="$1" -P release.cmake 2>&1)
}

# Project's version, the changelog's newest entry, accepted or refused. dpkg takes 1.1.1 for
# 1.01.1, and a pattern would take 1.0101 for 1.01.1; the check takes neither.
while read -r project newest verdict; do
    { entry "$newest" 'Sat, 02 Jan 2027'; entry 1.01 'Tue, 22 Dec 2026'; } >"$work/debian/changelog"
    out=$(release "$project")
    status=$?
    case "$verdict" in
        accepted) [ $status -eq 0 ] && [ "$out" = 2027-01-02 ] ||
            fail "project $project, changelog $newest: not accepted with the newest date: $out" ;;
        refused) [ $status -ne 0 ] && echo "$out" | grep -q "newest entry is not version $project" ||
            fail "project $project, changelog $newest: not refused: $out" ;;
    esac
done <<'CASES'
1.01.1 1.01.1 accepted
1.01.12 1.01.12 accepted
1.01.1 1.01 refused
1.01 1.01.1 refused
1.1.1 1.01.1 refused
1.01.1 1.0101 refused
1.01.1 1.01.10 refused
CASES

[ "$failures" -eq 0 ] && echo "release check: all passed"
exit "$failures"
