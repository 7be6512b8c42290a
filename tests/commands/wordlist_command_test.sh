#!/bin/sh
# The word-list maker as a command: exit statuses, refusing to overwrite, and what it prints.
# Usage: wordlist_command_test.sh PATH/TO/tarvolin-wordlist
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS DESCRIPTION COMMAND...: runs the command and checks its exit status.
expect() {
    want=$1 what=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: $what: exit status $got, expected $want"
        cat "$work/out" "$work/err"
        failures=$((failures + 1))
    fi
}
# contains FILE TEXT DESCRIPTION
contains() {
    grep -qF -- "$2" "$1" || { echo "FAIL: $3: no '$2' in:"; cat "$1"; failures=$((failures + 1)); }
}

printf 'cat\ndog\nit'"'"'s\n' >"$work/pets.txt"

expect 0 "a list is made" "$tool" Pets "$work/pets.txt" -o "$work/pets.hwl"
printf 'Pets\r\nHWL\r\n2\r\nCAT\r\nDOG\r\n' >"$work/expected.hwl"
cmp -s "$work/pets.hwl" "$work/expected.hwl" || { echo "FAIL: the list made differs"; failures=$((failures + 1)); }
contains "$work/err" "pets.txt:3: skipped 'it's': holds a character other than the letters A to Z" "skips are reported"
contains "$work/out" "2 words, 1 skipped" "the summary names the count"

printf 'Mine\r\n' >"$work/mine.hwl"
expect 1 "an existing list is not replaced" "$tool" Pets "$work/pets.txt" -o "$work/mine.hwl"
contains "$work/err" "give --force to replace it" "the refusal says how"
printf 'Mine\r\n' | cmp -s - "$work/mine.hwl" || { echo "FAIL: the existing list was touched"; failures=$((failures + 1)); }
expect 0 "--force replaces it" "$tool" --force Pets "$work/pets.txt" -o "$work/mine.hwl"
cmp -s "$work/mine.hwl" "$work/expected.hwl" || { echo "FAIL: --force did not replace"; failures=$((failures + 1)); }
ln -s "$work/nowhere.hwl" "$work/link.hwl"
expect 1 "a link to nowhere is not replaced" "$tool" Pets "$work/pets.txt" -o "$work/link.hwl"
contains "$work/err" "give --force to replace it" "the refusal of a link says how"
[ -L "$work/link.hwl" ] && [ ! -e "$work/nowhere.hwl" ] || { echo "FAIL: the link or its target was written"; failures=$((failures + 1)); }

expect 1 "a missing input is reported" "$tool" Pets "$work/none.txt" -o "$work/new.hwl"
contains "$work/err" "none.txt: error: File not found" "the game's text for a missing file"
[ ! -e "$work/new.hwl" ] || { echo "FAIL: a list was written despite the error"; failures=$((failures + 1)); }
printf '# no words\n' >"$work/empty.txt"
expect 1 "no playable word writes nothing" "$tool" Pets "$work/empty.txt" -o "$work/new.hwl"
expect 1 "a name with a slash is refused" "$tool" "a/b" "$work/pets.txt" -o "$work/new.hwl"
expect 2 "no output named" "$tool" Pets "$work/pets.txt"
expect 2 "an unknown option" "$tool" --frobnicate

printf 'Pets\r\nHWL\r\n2\r\ncat\r\nCAT\r\n' >"$work/warn.hwl"
expect 0 "warnings alone pass" "$tool" --check "$work/warn.hwl"
contains "$work/err" "warn.hwl:5: warning: 'CAT' repeats line 4" "a warning names file and line"
printf 'Pets\r\nHWL\r\n3\r\nCAT\r\n' >"$work/bad.hwl"
expect 1 "an error in any list fails" "$tool" --check "$work/warn.hwl" "$work/bad.hwl"
contains "$work/err" "bad.hwl:3: error: the count is 3 but 1 word lines follow" "an error names file and line"
contains "$work/out" "bad.hwl: 1 error, 0 warnings" "each list gets a summary"
expect 2 "--check with --force" "$tool" --check --force "$work/warn.hwl"
expect 2 "--check with -o" "$tool" --check "$work/warn.hwl" -o "$work/new.hwl"
[ ! -e "$work/new.hwl" ] || { echo "FAIL: --check wrote a list"; failures=$((failures + 1)); }

expect 0 "--version" "$tool" --version
contains "$work/out" "tarvolin-wordlist " "the version names the program"
contains "$work/out" "GNU GPL version 3 or later" "the version names the licence"
expect 0 "--help" "$tool" --help
contains "$work/out" "Usage: tarvolin-wordlist NAME INPUT... -o OUT.hwl" "the usage line"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
