#!/bin/sh
# The translations agree with the code: lupdate over the sources finds no text the .ts files
# lack and none they hold that the code no longer shows, lrelease finds every text translated,
# and every text carries its note for translators.
# Usage: translations_test.sh LUPDATE LRELEASE SOURCE_FOLDER LUPDATE_OPTION... -- ENGLISH_OPTION...
# (the options of every file, then those English's file, translations/tarvolin_en.ts, adds).
set -u
lupdate=$1 lrelease=$2 source=$3
shift 3
options= english=
while [ $# -gt 0 ] && [ "$1" != -- ]; do options="$options $1"; shift; done
[ $# -gt 0 ] && shift
english="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Copies to refresh: the languages' files, and English's, which holds only the plural forms.
mkdir "$work/languages" "$work/english"
for ts in "$source"/translations/tarvolin_*.ts; do
    case $(basename "$ts") in
    tarvolin_en.ts) cp "$ts" "$work/english/" ;;
    *) cp "$ts" "$work/languages/" ;;
    esac
done
# lupdate over the code into the .ts files given, with the options of every file and EXTRA;
# anything it says but that it found nothing new is a disagreement. With -pluralonly it counts
# every text it leaves out as new, so for English the cmp below is the check.
# Usage: refresh EXTRA_OPTIONS TS_FILE...
refresh() {
    extra=$1
    shift
    # The options hold no spaces, so each is one word of the unquoted lists.
    # shellcheck disable=SC2086
    (cd "$source" && "$lupdate" $options $extra -I . windows game files resources -ts "$@") >"$work/lupdate.out" 2>&1 ||
        fail "lupdate failed: $(cat "$work/lupdate.out")"
    said_new=' (0 new and [0-9]* already existing)$' stripping='^Updating '
    [ -z "$extra" ] || said_new=' source text(s) ([0-9]* new and [0-9]* already existing)$' stripping='^Stripping non plural forms '
    grep -v -e '^Scanning directory ' -e '^Updating ' -e "$said_new" -e "$stripping" -e '^$' "$work/lupdate.out" >"$work/changes"
    [ ! -s "$work/changes" ] || { fail "the code and the .ts files disagree:"; cat "$work/changes"; }
}
refresh "" "$work"/languages/tarvolin_*.ts
if [ -f "$work/english/tarvolin_en.ts" ]; then
    refresh "$english" "$work/english/tarvolin_en.ts"
else
    fail "translations/tarvolin_en.ts, English's plural forms, is missing"
fi
for ts in "$work"/languages/tarvolin_*.ts "$work"/english/tarvolin_*.ts; do
    cmp -s "$ts" "$source/translations/$(basename "$ts")" || fail "lupdate rewrites $(basename "$ts"): run it and commit"
    "$lrelease" "$ts" -qm "$work/out.qm" >"$work/lrelease.out" 2>&1 || fail "lrelease failed on $(basename "$ts")"
    grep -q ' finished and 0 unfinished)' "$work/lrelease.out" ||
        { fail "$(basename "$ts") has unfinished texts:"; cat "$work/lrelease.out"; }
    ! grep -q -e 'type="unfinished"' -e 'type="obsolete"' -e 'type="vanished"' "$ts" ||
        fail "$(basename "$ts") marks texts unfinished, obsolete or vanished"
    [ "$(grep -c '<message' "$ts")" -eq "$(grep -c '<extracomment>' "$ts")" ] ||
        fail "$(basename "$ts") has a text without its note for translators (a //: comment before it in the code)"
done

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
