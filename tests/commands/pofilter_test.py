#!/usr/bin/env python3
"""Every translation passes translate-toolkit's pofilter, but for the findings that
pofilter_exceptions.tsv beside this test explains as right for their language.

Each translations/tarvolin_*.ts (the seven languages still to come as well, and English's
plural file) is turned into a PO file by Qt's lconvert and checked by pofilter --kde, which
knows Qt's %1 and its '&' before a key, with --language set to the file's language so that
French spacing before ":" and "!" counts as right. lconvert rather than translate-toolkit's
ts2po: ts2po (3.8) keeps only the first plural form of a text, so the others, where a plural
goes wrong, would never be checked, and its PO has no Plural-Forms for `nplurals` to compare.

Usage: pofilter_test.py LCONVERT POFILTER TRANSLATIONS_FOLDER EXCEPTIONS
Prints every finding, explained or not; fails on one not explained, and on an exception that
explains nothing any more (the file stays as small as the findings).
"""
import pathlib
import re
import subprocess
import sys
import tempfile

# The tests run, and what each guards in this game's texts.
TESTS = {
    "accelerators": "a caption keeps its one '&' before a key",
    "variables": "every %1, %2 and %n of the English is there, and no other",
    "endpunc": "a sentence ends as the English does (a spoken sentence joins the next with one space)",
    "startpunc": "nothing stray before the first word",
    "endwhitespace": "no space at the end: sentences are joined by the code",
    "startwhitespace": "no space at the start, for the same reason",
    "doublespacing": "no two spaces in a row",
    "puncspacing": "the spacing around punctuation of the language",
    "brackets": "no bracket lost or added",
    "doublequoting": "the quotation marks of the language",
    "newlines": "the --help paragraphs and the \\n\\r of a box keep their line breaks",
    "tabs": "no tab lost or added",
    "escapes": "no backslash escape lost or added",
    "xmltags": "no markup lost or added",
    "nplurals": "as many plural forms as the language has",
    "untranslated": "no text left untranslated",
    "blank": "no translation of spaces alone",
    "options": "the command-line options stay as they are",
    "filepaths": "file names and paths stay as they are",
    "numbers": "the numbers of the English are there (50, 80, 10)",
    "doublewords": "no word written twice in a row",
    "purepunc": "a text of punctuation alone stays punctuation",
}
# Left out: `unchanged` (OK, Score, # / 50 rightly read as in English), `startcaps` and
# `simplecaps` (German capitalises after a colon, others do not), `long` and `short` (the
# caption test measures the captions on their controls), `sentencecount` (a translation
# may say in two sentences what English says in one).

FINDING = re.compile(r"^# \(pofilter\) ([a-z]+): (.*)$")


def po_string(lines):
    """The text of a PO string spread over "..." lines."""
    text = "".join(re.match(r'^(?:msgid(?:_plural)?|msgstr(?:\[\d\])?|msgctxt)?\s*"(.*)"$', line).group(1) for line in lines)
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), text)


def findings(po_file):
    """(test, message, English source, translation) of each finding pofilter marked."""
    found = []
    for entry in po_file.read_text(encoding="utf-8").split("\n\n"):
        lines = entry.splitlines()
        marks = [FINDING.match(line) for line in lines]
        marks = [m for m in marks if m]
        if not marks:
            continue
        fields = {}
        key = None
        for line in lines:
            start = re.match(r"^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d\])?)\s", line)
            if start:
                key = start.group(1)
                fields[key] = [line]
            elif line.startswith('"') and key:
                fields[key].append(line)
            else:
                key = None
        source = po_string(fields.get("msgid", ['""']))
        # Every plural form, as the finding may be in any of them.
        target = " | ".join(po_string(lines) for name, lines in fields.items() if name.startswith("msgstr"))
        found += [(m.group(1), m.group(2), source, target) for m in marks]
    return found


def read_exceptions(path):
    """(language or *, test, first line of the English) -> reason."""
    exceptions = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not fields[3].strip():
            sys.exit(f"FAIL: {path.name}:{number}: not four fields (language, test, English, reason)")
        exceptions[tuple(fields[:3])] = fields[3]
    return exceptions


def main():
    lconvert, pofilter, folder, exceptions_file = sys.argv[1:5]
    exceptions = read_exceptions(pathlib.Path(exceptions_file))
    used = set()
    failures = 0
    files = sorted(pathlib.Path(folder).glob("tarvolin_*.ts"))
    if not files:
        sys.exit(f"FAIL: no tarvolin_*.ts in {folder}")
    with tempfile.TemporaryDirectory() as work:
        for ts in files:
            language = ts.stem[len("tarvolin_"):]
            po = pathlib.Path(work, f"{language}.po")
            out = pathlib.Path(work, f"{language}-findings.po")
            subprocess.run([lconvert, "-i", str(ts), "-o", str(po)], check=True)
            tests = [argument for name in TESTS for argument in ("-t", name)]
            run = subprocess.run([pofilter, "--kde", f"--language={language}", *tests, str(po), str(out)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"FAIL: pofilter on {ts.name}: {run.stderr.strip()}")
                failures += 1
                continue
            if not out.exists():
                continue  # pofilter writes nothing when it finds nothing
            for test, message, source, target in findings(out):
                first = source.split("\n")[0]
                key = next((k for k in ((language, test, first), ("*", test, first)) if k in exceptions), None)
                shown = f"{ts.name}: {test}: {first!r} -> {target.splitlines()[0] if target else ''!r}: {message}"
                if key:
                    used.add(key)
                    print(f"explained: {shown} ({exceptions[key]})")
                else:
                    print(f"FAIL: {shown}")
                    failures += 1
    for key in exceptions:
        if key not in used:
            print(f"FAIL: {pathlib.Path(exceptions_file).name} explains what pofilter no longer finds: {key}")
            failures += 1
    if failures == 0:
        print(f"all passed: {len(files)} files")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
