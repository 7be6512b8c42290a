#!/bin/sh
# The translations agree with the code: lupdate over the sources finds no text the .ts files
# lack and none they hold that the code no longer shows, and lrelease finds every text translated.
# Usage: translations_test.sh LUPDATE LRELEASE SOURCE_FOLDER LUPDATE_OPTION...
set -u
lupdate=$1 lrelease=$2 source=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp "$source"/translations/tarvolin_*.ts "$work/"
(cd "$source" && "$lupdate" "$@" -I . windows game files resources -ts "$work"/tarvolin_*.ts) >"$work/lupdate.out" 2>&1 ||
    fail "lupdate failed: $(cat "$work/lupdate.out")"
grep -v -e '^Scanning directory ' -e '^Updating ' -e ' (0 new and [0-9]* already existing)$' -e '^$' \
    "$work/lupdate.out" >"$work/changes"
[ ! -s "$work/changes" ] || { fail "the code and the .ts files disagree:"; cat "$work/changes"; }
for ts in "$work"/tarvolin_*.ts; do
    cmp -s "$ts" "$source/translations/$(basename "$ts")" || fail "lupdate rewrites $(basename "$ts"): run it and commit"
    "$lrelease" "$ts" -qm "$work/out.qm" >"$work/lrelease.out" 2>&1 || fail "lrelease failed on $(basename "$ts")"
    grep -q ' finished and 0 unfinished)' "$work/lrelease.out" ||
        { fail "$(basename "$ts") has unfinished texts:"; cat "$work/lrelease.out"; }
    ! grep -q -e 'type="unfinished"' -e 'type="obsolete"' -e 'type="vanished"' "$ts" ||
        fail "$(basename "$ts") marks texts unfinished, obsolete or vanished"
done

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
