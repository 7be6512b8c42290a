#!/bin/sh
# The word-list maker as a command: exit statuses, refusing to overwrite, and what it prints.
# Usage: wordlist_command_test.sh PATH/TO/tarvolin-wordlist [sanitized]
set -u
tool=$1
sanitized=${2:-}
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
printf 'abcdefghijklmnopqr\nabcdefghijklmnopq\n' >"$work/long.txt"

expect 0 "a list is made" "$tool" Pets "$work/pets.txt" -o "$work/pets.hwl"
printf 'Pets\r\nHWL\r\n2\r\nCAT\r\nDOG\r\n' >"$work/expected.hwl"
cmp -s "$work/pets.hwl" "$work/expected.hwl" || { echo "FAIL: the list made differs"; failures=$((failures + 1)); }
contains "$work/err" "pets.txt:3: skipped 'it's': holds a character other than the letters A to Z" "skips are reported"
contains "$work/out" "2 words, 1 skipped" "the summary names the count"

# lacks FILE TEXT DESCRIPTION
lacks() {
    ! grep -qF -- "$2" "$1" || { echo "FAIL: $3: '$2' in:"; cat "$1"; failures=$((failures + 1)); }
}
printf 'cat\nCat\ndog\ncat\nc-t\n' >"$work/repeats.txt"
expect 0 "repeats are counted" "$tool" Pets "$work/repeats.txt" -o "$work/repeats.hwl"
contains "$work/err" "tarvolin-wordlist: 2 repeated words skipped; --report-repeats lists each" "one line counts the repeats"
lacks "$work/err" "repeats $work/repeats.txt:1" "a repeat is not reported alone unasked"
contains "$work/err" "repeats.txt:5: skipped 'c-t'" "the other skips are still reported"
contains "$work/out" "2 words, 3 skipped" "the summary counts the repeats among the skipped"
printf 'owl\nOWL\n' >"$work/repeat.txt"
expect 0 "a single repeat is counted" "$tool" Owls "$work/repeat.txt" -o "$work/repeat.hwl"
contains "$work/err" "tarvolin-wordlist: 1 repeated word skipped; --report-repeats lists it" "one repeat is counted too"
expect 0 "--report-repeats reports each" "$tool" Pets "$work/repeats.txt" -o "$work/repeats.hwl" --force --report-repeats
contains "$work/err" "repeats.txt:2: skipped 'Cat': repeats $work/repeats.txt:1" "the first repeat is reported"
contains "$work/err" "repeats.txt:4: skipped 'cat': repeats $work/repeats.txt:1" "the second repeat is reported"
lacks "$work/err" "repeated words skipped" "no count of repeats listed one by one"
printf 'Pets\r\nHWL\r\n2\r\nCAT\r\nDOG\r\n' | cmp -s - "$work/repeats.hwl" || { echo "FAIL: --report-repeats changed the list"; failures=$((failures + 1)); }

x64=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
printf '%s\ncat\n' "${x64}xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" >"$work/longline.txt"
expect 0 "a long line is skipped" "$tool" Pets "$work/longline.txt" -o "$work/longline.hwl"
contains "$work/err" "longline.txt:1: skipped '$x64'...: is 100 bytes long, too long to be a word" "a long line is quoted cut"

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
contains "$work/err" "the list's name holds a slash" "the refusal of a slash says why"
expect 1 "an empty name is refused" "$tool" "" "$work/pets.txt" -o "$work/new.hwl"
contains "$work/err" "tarvolin-wordlist: the list's name is empty" "the refusal of an empty name says so"
[ ! -e "$work/new.hwl" ] || { echo "FAIL: a list without a name was written"; failures=$((failures + 1)); }
expect 2 "no output named" "$tool" Pets "$work/pets.txt"
expect 2 "an unknown option" "$tool" --frobnicate
for bad in "" 0 19 -3 +3 3x abc " 3" 99999999999999999999999; do
    expect 2 "--min-length '$bad'" "$tool" Pets "$work/pets.txt" -o "$work/new.hwl" --min-length "$bad"
done
expect 2 "--min-length without a number" "$tool" Pets "$work/pets.txt" -o "$work/new.hwl" --min-length
contains "$work/err" "--min-length needs a number of letters" "the error names the option"
expect 0 "--min-length 18, the longest word, is accepted" "$tool" Long "$work/long.txt" -o "$work/long.hwl" --min-length 18
printf 'Long\r\nHWL\r\n1\r\nABCDEFGHIJKLMNOPQR\r\n' | cmp -s - "$work/long.hwl" || { echo "FAIL: --min-length 18 did not keep the 18-letter word"; failures=$((failures + 1)); }
for making in --fold --fold=de --skip-names "--min-length 3" --report-repeats; do
    # $making is split on purpose: an option and its number.
    expect 2 "--check takes no making option: $making" "$tool" --check $making "$work/pets.hwl"
    contains "$work/err" "--check takes none of" "the refusal of $making names the making options"
done
[ ! -e "$work/new.hwl" ] || { echo "FAIL: a usage error wrote a list"; failures=$((failures + 1)); }

printf 'm\303\274ller\nstra\303\237e\nOx\nox\nParis\n' >"$work/mixed.txt"
expect 0 "the options together" "$tool" Mixed "$work/mixed.txt" -o "$work/mixed.hwl" --fold --min-length 3 --skip-names
contains "$work/err" "mixed.txt:5: skipped 'Paris': starts with a capital letter, as names do" "a name is skipped"
contains "$work/out" "2 words, 3 skipped" "the summary counts the folded words"
printf 'Mixed\r\nHWL\r\n2\r\nMUELLER\r\nSTRASSE\r\n' | cmp -s - "$work/mixed.hwl" || { echo "FAIL: the folded list differs"; failures=$((failures + 1)); }

# Each language folds as its crosswords do: German writes Ä as AE, Spanish skips a word with Ñ.
printf 'B\303\244r\nara\303\261a\nb\303\272ho\n' >"$work/animals.txt"
expect 0 "--fold=de" "$tool" Tiere "$work/animals.txt" -o "$work/de.hwl" --fold=de
printf 'Tiere\r\nHWL\r\n3\r\nBAER\r\nARANA\r\nBUHO\r\n' | cmp -s - "$work/de.hwl" || { echo "FAIL: the German list differs"; failures=$((failures + 1)); }
expect 0 "--fold=es" "$tool" Animales "$work/animals.txt" -o "$work/es.hwl" --fold=es
contains "$work/err" "$(printf "animals.txt:2: skipped 'ara\303\261a': holds \303\221, a letter of its own in Spanish")" "a letter of its own is reported"
contains "$work/out" "2 words, 1 skipped" "the summary counts a word skipped for a letter of its own"
printf 'Animales\r\nHWL\r\n2\r\nBAR\r\nBUHO\r\n' | cmp -s - "$work/es.hwl" || { echo "FAIL: the Spanish list differs"; failures=$((failures + 1)); }
expect 2 "--fold= without a language" "$tool" Pets "$work/pets.txt" -o "$work/new.hwl" --fold=
expect 2 "--fold=xx, a language the maker lacks" "$tool" Pets "$work/pets.txt" -o "$work/new.hwl" --fold=xx
contains "$work/err" "tarvolin-wordlist: --fold knows no language 'xx'; give one of ca, da, de" "the refusal names the languages"
[ ! -e "$work/new.hwl" ] || { echo "FAIL: an unknown language wrote a list"; failures=$((failures + 1)); }
# The manual page's folding table has a row for each language the maker knows, and no other.
known=$(sed -n "s/.*give one of //p" "$work/err" | tr -d ',' | tr ' ' '\n')
page=$(dirname "$0")/../../packaging/tarvolin-wordlist.6
rows=$(sed -n '/^\.SH FOLDING BY LANGUAGE/,/^\.TE/p' "$page" | sed -n 's/^\([a-z][a-z]*\)@.*/\1/p')
[ -n "$known" ] && [ "$rows" = "$known" ] || { echo "FAIL: the manual page's folding table has rows for '$rows', the maker knows '$known'"; failures=$((failures + 1)); }

printf 'Pets\r\nHWL\r\n2\r\ncat\r\nCAT\r\n' >"$work/warn.hwl"
expect 0 "warnings alone pass" "$tool" --check "$work/warn.hwl"
contains "$work/err" "warn.hwl:5: warning: 'CAT' repeats line 4" "a warning names file and line"
printf 'Pets\r\nHWL\r\n3\r\nCAT\r\n' >"$work/bad.hwl"
expect 1 "an error in any list fails" "$tool" --check "$work/warn.hwl" "$work/bad.hwl"
contains "$work/err" "bad.hwl:3: error: the count is 3 but 1 word lines follow" "an error names file and line"
contains "$work/out" "bad.hwl: 1 error, 0 warnings" "each list gets a summary"
expect 1 "an error in the first list fails too" "$tool" --check "$work/bad.hwl" "$work/warn.hwl"
contains "$work/out" "warn.hwl: 0 errors, 2 warnings" "the list after one with an error is checked"
printf 'Pets\r\nHWL\r\n' >"$work/nocount.hwl"
expect 1 "a list of a name and the tag only fails" "$tool" --check "$work/nocount.hwl"
contains "$work/err" "nocount.hwl:3: error: '' is not a valid integer value" "the missing count is reported on its line"
expect 2 "--check with --force" "$tool" --check --force "$work/warn.hwl"
expect 2 "--check with -o" "$tool" --check "$work/warn.hwl" -o "$work/new.hwl"
[ ! -e "$work/new.hwl" ] || { echo "FAIL: --check wrote a list"; failures=$((failures + 1)); }

# Out of memory ends with a message and a status, and leaves neither the list nor a
# temporary file. The address sanitizer reserves terabytes of address space up front,
# so a limit on it cannot be tested there.
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "w%dx\n", i * 7 }' | tr 0-9 a-j >"$work/many.txt"
if [ "$sanitized" = sanitized ]; then
    echo "skipped: out of memory under an address-space limit, which the address sanitizer cannot run under"
else
    mkdir "$work/lists"
    expect 1 "out of memory while making" sh -c 'ulimit -v 16384 && exec "$0" "$@"' "$tool" Many "$work/many.txt" -o "$work/lists/many.hwl"
    contains "$work/err" "tarvolin-wordlist: out of memory; $work/lists/many.hwl is not written" "out of memory is reported"
    [ -z "$(ls -A "$work/lists")" ] || { echo "FAIL: out of memory left files:"; ls -A "$work/lists"; failures=$((failures + 1)); }
    { printf 'Many\r\nHWL\r\n1000000\r\n'; sed 's/$/\r/' "$work/many.txt"; } >"$work/many.hwl"
    expect 1 "out of memory while checking" sh -c 'ulimit -v 16384 && exec "$0" "$@"' "$tool" --check "$work/many.hwl"
    contains "$work/err" "tarvolin-wordlist: out of memory; $work/many.hwl is not checked" "out of memory in a check is reported"
fi

# A file-size limit makes writes fail instead of ending the program: thousands of skip
# reports into a file past the limit, and then a list that the limit cuts short.
awk 'BEGIN { print "cat"; print "dog"; for (i = 0; i < 5000; i++) print "it'"'"'s" }' >"$work/skips.txt"
expect 0 "reports past a file-size limit" sh -c 'ulimit -f 8 && exec "$0" "$@"' "$tool" Pets "$work/skips.txt" -o "$work/limited.hwl"
cmp -s "$work/limited.hwl" "$work/expected.hwl" || { echo "FAIL: the list made under a file-size limit differs"; failures=$((failures + 1)); }
mkdir "$work/big"
expect 1 "a list past a file-size limit" sh -c 'ulimit -f 8 && exec "$0" "$@"' "$tool" Many "$work/many.txt" -o "$work/big/many.hwl"
contains "$work/err" "many.hwl: error: I/O error 27" "the write error is reported"
[ -z "$(ls -A "$work/big")" ] || { echo "FAIL: a list cut short was left:"; ls -A "$work/big"; failures=$((failures + 1)); }

expect 0 "--version" "$tool" --version
contains "$work/out" "tarvolin-wordlist " "the version names the program"
contains "$work/out" "GNU GPL version 3 or later" "the version names the licence"
expect 0 "--help" "$tool" --help
contains "$work/out" "Usage: tarvolin-wordlist NAME INPUT... -o OUT.hwl" "the usage line"
contains "$work/out" "--report-repeats" "the usage names --report-repeats"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
