#!/usr/bin/env python3
"""Checks the translated word lists, texts and help files before they go into a build.

Word lists: every word is looked up in Debian's word list or hunspell dictionary for its
language, and the built tarvolin-wordlist (--maker) folds the list as the build does: every
word must be kept, once, but those holding a letter of the language's own (Spanish Ñ). Texts (translations/tarvolin_<language>.ts): every translation,
each plural form too, keeps the English placeholders, puts its one '&' where the keyboard rule
wants it, and keeps the --help lines within 80 columns; the suite's pofilter test checks the
rest. With --spell, the translated prose is also run through hunspell and the unknown words
are listed.

Needs: a built tarvolin-wordlist, hunspell, the word lists wngerman wfrench wspanish witalian
wdutch wcatalan wbrazilian wpolish wdanish wnorwegian wswedish, and the hunspell dictionaries
hunspell-de-de hunspell-fr hunspell-es hunspell-it hunspell-nl hunspell-ca hunspell-pt-br
hunspell-pl hunspell-da hunspell-no hunspell-sv hunspell-id.
"""
import argparse
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from languages import languages

ROOT = pathlib.Path(__file__).resolve().parent.parent

LANGUAGES = languages()
DICTIONARIES = {
    # language: (Debian word list in /usr/share/dict, or None, and hunspell dictionary). A list
    # word must be in one of the two: the word lists of some languages lack common animals
    # (Italian giraffa, Swedish panda), which their hunspell dictionaries hold.
    "de": ("ngerman", "de_DE"),
    "fr": ("french", "fr_FR"),
    "es": ("spanish", "es_ES"),
    "it": ("italian", "it_IT"),
    "nl": ("dutch", "nl_NL"),
    "ca": ("catalan", "ca"),
    "pt_BR": ("brazilian", "pt_BR"),
    "pl": ("polish", "pl_PL"),
    "da": ("danish", "da_DK"),
    "nb": ("bokmaal", "nb_NO"),
    "sv": ("swedish", "sv_SE"),
    "id": (None, "id_ID"),
}

MAX_HELP_LINE = 80  # what the game prints on a terminal, --help and the rest
# The note that marks a text the game prints on a terminal.
TERMINAL_NOTES = ("--help", "standard error")

# The main window's command keys never change with the language.
COMMAND_CAPTIONS = {"&Go!": "G", "&Help": "H", "&Wordlist": "W", "&Scores": "S", "&New": "N"}


def word_list_words(name):
    """The words of a Debian word list; some are in Latin-1 rather than UTF-8."""
    raw = (pathlib.Path("/usr/share/dict") / name).read_bytes()
    try:
        return set(raw.decode("utf-8").splitlines())
    except UnicodeDecodeError:
        return set(raw.decode("latin-1").splitlines())


def unknown_to_hunspell(dictionary, words):
    result = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words),
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def check_word_list(code, maker):
    """The list's words against the dictionaries, and as the word-list maker folds them."""
    if code not in DICTIONARIES:
        return [f"{code}: no word list and hunspell dictionary named in DICTIONARIES"]
    list_name, hunspell_dictionary = DICTIONARIES[code]
    path = ROOT / "wordlists" / f"animals.{code}.txt"
    lines = path.read_text(encoding="utf-8").splitlines()
    problems = []
    if not lines or not lines[0].startswith("#"):
        problems.append("the first line is not a # comment")
    words = [line for line in lines[1:] if line.strip()]
    in_list = word_list_words(list_name) if list_name else set()
    missing = [w for w in words if w not in in_list]
    missing = sorted(unknown_to_hunspell(hunspell_dictionary, missing) & set(missing)) if missing else []
    for w in words:
        if re.search(r"[-' ]", w):
            problems.append(f"{w}: hyphen, apostrophe or space")
        if code != "de" and w != w.lower():
            problems.append(f"{w}: not in lower case")
    problems += [f"{w}: neither in /usr/share/dict/{list_name} nor known to hunspell {hunspell_dictionary}"
                 for w in missing]
    # The folding is the maker's own (--fold=LANG): every word kept, none a repeat of another.
    with tempfile.TemporaryDirectory() as work:
        made = subprocess.run([maker, "Check", str(path), "-o", os.path.join(work, "list.hwl"), "--force",
                               f"--fold={code.split('_')[0]}", "--report-repeats"],
                              capture_output=True, text=True)
    told = (made.stdout + made.stderr).strip().splitlines()
    summary = next((line for line in told if re.search(r": \d+ words, \d+ skipped$", line)), "")
    # A word is left out only for a letter its language counts as one of its own (Spanish Ñ).
    other = [line for line in told if line != summary and "a letter of its own" not in line]
    if made.returncode != 0 or not summary or other:
        problems.append("the word-list maker does not keep every word once: " + " / ".join(other or told))
    print(f"wordlists/animals.{code}.txt: {len(words)} words, {len(words) - len(missing)} in "
          f"{list_name or '-'} or {hunspell_dictionary}; the maker kept{summary.split(':')[-1]}")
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
    parser.add_argument("--maker", default=str(ROOT / "build" / "tarvolin-wordlist"),
                        help="the built tarvolin-wordlist (build/tarvolin-wordlist)")
    args = parser.parse_args()
    problems = []
    for code in LANGUAGES:
        problems += check_word_list(code, args.maker)
    problems += check_texts()
    problems += check_help_files()
    for problem in problems:
        print("problem: " + problem)
    if args.spell:
        spell_check()
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
