#!/usr/bin/env python3
"""Writes translations/tarvolin_<language>.ts for each language from translations/texts.tsv.

The table is where the translations are kept and reviewed; the .ts files are made from it and
then brought in line with the code by lupdate (cmake --build build --target update_translations),
which drops any text the code no longer shows and adds, unfinished, any it shows that the
table lacks. The README says when to run each.
"""
import csv
import pathlib
import sys
from xml.sax.saxutils import escape

from languages import languages

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "translations" / "texts.tsv"
LANGUAGES = languages()

# The layouts translate their own texts, each in the group of its window class; every other
# text of the game is in the one group of the code.
LAYOUT_GROUPS = {"resources/MainWindow.ui": "MainWindow", "resources/HighScoreWindow.ui": "HighScoreWindow"}
CODE_GROUP = "Tarvolin"


def group_of(where):
    files = {part.strip().split(":")[0] for part in where.split(";")}
    if len(files) == 1 and next(iter(files)) in LAYOUT_GROUPS:
        return LAYOUT_GROUPS[next(iter(files))]
    return CODE_GROUP


def unescape(text):
    """The table writes a line break as \\n and a carriage return as \\r."""
    return text.replace("\\n", "\n").replace("\\r", "\r")


def xml_text(text):
    return escape(text, {'"': "&quot;", "'": "&apos;", "\r": "&#xd;"})


def write_ts(language, rows):
    groups = {}
    for row in rows:
        groups.setdefault(group_of(row["where"]), []).append(row)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", f'<TS version="2.1" language="{language}">']
    for name in sorted(groups):
        lines += ["<context>", f"    <name>{name}</name>"]
        for row in groups[name]:
            lines += [
                "    <message>",
                f"        <source>{xml_text(unescape(row['english']))}</source>",
                f"        <translatorcomment>{xml_text(row['note'])}</translatorcomment>",
                f"        <translation>{xml_text(unescape(row[language]))}</translation>",
                "    </message>",
            ]
        lines.append("</context>")
    lines.append("</TS>")
    path = ROOT / "translations" / f"tarvolin_{language}.ts"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path


def main():
    with TABLE.open(encoding="utf-8", newline="") as table:
        rows = list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))
    for language in LANGUAGES:
        print(write_ts(language, rows).relative_to(ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
