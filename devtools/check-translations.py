#!/usr/bin/env python3
"""Checks the translated word lists, texts and help files before they go into a build.

Word lists: every word is looked up in Debian's word list for its language, must fold to
1..18 letters A-Z (the folding tarvolin-wordlist --fold will do) and must not fold to the
same letters as another word. Texts (translations/tarvolin_<language>.ts): every translation,
each plural form too, keeps the English placeholders, puts its one '&' where the keyboard rule
wants it, and keeps the --help lines within 80 columns; the suite's pofilter test checks the
rest. With --spell, the translated prose is also run through hunspell and the unknown words
are listed.

Needs: wngerman wfrench wspanish witalian wdutch (and hunspell with hunspell-de-de
hunspell-fr hunspell-es hunspell-it hunspell-nl for --spell).
"""
import argparse
import pathlib
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET

from languages import languages

ROOT = pathlib.Path(__file__).resolve().parent.parent

LANGUAGES = languages()
DICTIONARIES = {
    # language: (Debian word list, hunspell dictionary)
    "de": ("ngerman", "de_DE"),
    "fr": ("french", "fr_FR"),
    "es": ("spanish", "es_ES"),
    "it": ("italian", "it_IT"),
    "nl": ("dutch", "nl_NL"),
}

MAX_WORD_LENGTH = 18
MAX_HELP_LINE = 80  # what the game prints on a terminal, --help and the rest
# The note that marks a text the game prints on a terminal.
TERMINAL_NOTES = ("--help", "standard error")

# The main window's command keys never change with the language.
COMMAND_CAPTIONS = {"&Go!": "G", "&Help": "H", "&Wordlist": "W", "&Scores": "S", "&New": "N"}

# Letters that fold to two letters; every other Latin letter with a diacritic loses it.
TWO_LETTER_FOLDS = {"Ä": "AE", "Ö": "OE", "Ü": "UE", "ß": "SS", "ẞ": "SS", "Œ": "OE", "Æ": "AE", "Ĳ": "IJ"}
# Letters whose stroke or bar is no combining mark, so Unicode does not take it apart.
STROKE_FOLDS = {"Ø": "O", "Đ": "D", "Ł": "L", "Ħ": "H", "Ŧ": "T", "Ŀ": "L"}


def fold(word):
    """The word in the letters A-Z, or None when a character has no folding."""
    out = []
    for ch in word:
        up = ch.upper() if ch != "ß" else ch
        if up in TWO_LETTER_FOLDS:
            out.append(TWO_LETTER_FOLDS[up])
            continue
        base = STROKE_FOLDS.get(up) or unicodedata.normalize("NFD", up)[0]
        if not ("A" <= base <= "Z"):
            return None
        out.append(base)
    return "".join(out)


def check_word_list(code):
    if code not in DICTIONARIES:
        return [f"{code}: no word list and hunspell dictionary named in DICTIONARIES"]
    dictionary_name, _ = DICTIONARIES[code]
    path = ROOT / "wordlists" / f"animals.{code}.txt"
    lines = path.read_text(encoding="utf-8").splitlines()
    problems = []
    if not lines or not lines[0].startswith("#"):
        problems.append("the first line is not a # comment")
    words = [line for line in lines[1:] if line.strip()]
    known = set((pathlib.Path("/usr/share/dict") / dictionary_name).read_text(encoding="utf-8").splitlines())
    missing = [w for w in words if w not in known]
    folded_seen = {}
    for w in words:
        if re.search(r"[-' ]", w):
            problems.append(f"{w}: hyphen, apostrophe or space")
        if code != "de" and w != w.lower():
            problems.append(f"{w}: not in lower case")
        f = fold(w)
        if f is None:
            problems.append(f"{w}: a letter that does not fold to A-Z")
            continue
        if not 1 <= len(f) <= MAX_WORD_LENGTH:
            problems.append(f"{w}: folds to {len(f)} letters")
        if f in folded_seen:
            problems.append(f"{w}: folds to {f}, as {folded_seen[f]} does")
        folded_seen.setdefault(f, w)
    problems += [f"{w}: not in /usr/share/dict/{dictionary_name}" for w in missing]
    print(f"wordlists/animals.{code}.txt: {len(words)} words, {len(words) - len(missing)} found in "
          f"{dictionary_name}, {len(missing)} not found")
    return problems


def tags(html):
    return re.findall(r"<(?!!--)[a-zA-Z/!][^>]*>", html)


def check_help_files():
    """Each translated help keeps the English file's markup tag for tag: anchors, tables, styles."""
    english = tags((ROOT / "resources" / "help" / "Tarvolin.HLP").read_text(encoding="utf-8"))
    problems = []
    for code in LANGUAGES:
        translated = tags((ROOT / "resources" / "help" / f"Tarvolin.{code}.HLP").read_text(encoding="utf-8"))
        # Comments are left out: the opening one names the file and its language.
        if translated != english:
            first = next((i for i, (a, b) in enumerate(zip(translated, english)) if a != b),
                         min(len(translated), len(english)))
            problems.append(f"Tarvolin.{code}.HLP: markup differs from Tarvolin.HLP at tag {first + 1}")
    print(f"resources/help: {len(LANGUAGES)} translated help files, {len(english)} tags each")
    return problems


def placeholders(text):
    return sorted(re.findall(r"%[\dn]", text))


def mnemonic(text):
    """The letter after the one '&' (a doubled '&&' is a literal ampersand), or None."""
    marks = [m.start() for m in re.finditer(r"&(?!&)", text.replace("&&", "\0\0"))]
    if len(marks) != 1 or marks[0] + 1 >= len(text):
        return None if not marks else ""
    return text[marks[0] + 1]


def translations(code):
    """Each text of the language's .ts file: its English, its note and its translations (one per
    plural form)."""
    path = ROOT / "translations" / f"tarvolin_{code}.ts"
    for message in ET.parse(path).getroot().iter("message"):
        note = message.findtext("extracomment") or ""
        translation = message.find("translation")
        forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
        yield message.findtext("source"), note, forms


def check_texts():
    problems = []
    count = 0
    for code in LANGUAGES:
        for english, note, forms in translations(code):
            count += 1
            where = f"tarvolin_{code}.ts: {english.splitlines()[0]!r}"
            for text in forms:
                if not text:
                    problems.append(f"{where}: untranslated")
                    continue
                if placeholders(text) != placeholders(english):
                    problems.append(f"{where}: placeholders {placeholders(text)}")
                if note.startswith(TERMINAL_NOTES) and any(len(line) > MAX_HELP_LINE for line in text.split("\n")):
                    problems.append(f"{where}: a line longer than {MAX_HELP_LINE} columns")
                if mnemonic(english) is None:
                    if mnemonic(text) is not None:
                        problems.append(f"{where}: an '&' the English lacks")
                    continue
                letter = mnemonic(text)
                if not letter or not letter.isalpha():
                    problems.append(f"{where}: needs exactly one '&' before a letter")
                elif english in COMMAND_CAPTIONS and letter.upper() != COMMAND_CAPTIONS[english]:
                    problems.append(f"{where}: '&' is on {letter}, the key is {COMMAND_CAPTIONS[english]}")
    print(f"translations: {count} texts in {len(LANGUAGES)} languages")
    return problems


def spell(code, text, html):
    _, hunspell_dictionary = DICTIONARIES[code]
    command = ["hunspell", "-d", hunspell_dictionary, "-l"] + (["-H"] if html else [])
    result = subprocess.run(command, input=text, capture_output=True, text=True, check=True)
    return sorted(set(result.stdout.split()))


def spell_check():
    desktop = (ROOT / "translations" / "desktop-and-metainfo.md").read_text(encoding="utf-8")
    for code in LANGUAGES:
        # Captions lose their '&'.
        texts = "\n".join(form.replace("&", "") for _, _, forms in translations(code) for form in forms)
        help_file = (ROOT / "resources" / "help" / f"Tarvolin.{code}.HLP").read_text(encoding="utf-8")
        # The desktop page keeps each language's lines under its own "## <code>" heading.
        section = re.search(rf"^## {code}\b.*?(?=^## |\Z)", desktop, re.S | re.M)
        # Only the values: "- `Comment[de]=...`" and "- summary: ...".
        values = re.findall(r"^- (?:`\w+\[\w+\]=(.*)`|[\w ,]+: (.*))$", section.group(0), re.M) if section else []
        print(f"{code}: hunspell, texts: {' '.join(spell(code, texts, False))}")
        print(f"{code}: hunspell, help: {' '.join(spell(code, help_file, True))}")
        print(f"{code}: hunspell, desktop and metainfo: "
              f"{' '.join(spell(code, chr(10).join(a + b for a, b in values), False)) if values else '(no section)'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--spell", action="store_true", help="also list the words hunspell does not know")
    args = parser.parse_args()
    problems = []
    for code in LANGUAGES:
        problems += check_word_list(code)
    problems += check_texts()
    problems += check_help_files()
    for problem in problems:
        print("problem: " + problem)
    if args.spell:
        spell_check()
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
