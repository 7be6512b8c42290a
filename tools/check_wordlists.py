#!/usr/bin/env python3
"""Checks shipped Tarvolin word lists (.hwl) against the rules that keep every word playable."""

import re
import sys
from pathlib import Path

# The game uses only the first 18 characters of a word and can reveal only A-Z,
# so a longer word or any other character would make a word that cannot be won.
WORD_PATTERN = re.compile(rb"[A-Z]{2,18}")
# The display name becomes "<name>.hsc"; plain names keep that a safe file name.
NAME_PATTERN = re.compile(rb"[A-Za-z0-9]+( [A-Za-z0-9]+)*")
COUNT_PATTERN = re.compile(rb"0|[1-9][0-9]*")


def shown(line):
    """A line as quoted text for messages; bytes above 127 shown as Latin-1."""
    return repr(line.decode("latin-1"))


def split_crlf_lines(data):
    """Lines of a file whose every line must end in CR LF; returns (lines, problems)."""
    problems = []
    if not data:
        return [], ["the file is empty"]
    if not data.endswith(b"\r\n"):
        problems.append("the last line does not end in CR LF")
    lines = data.split(b"\r\n")
    if lines[-1] == b"":
        lines.pop()
    for number, line in enumerate(lines, start=1):
        if b"\r" in line or b"\n" in line:
            problems.append(f"line {number}: a lone CR or LF (lines must end in CR LF)")
    return lines, problems


def check_list(data):
    """Problems found in the bytes of one .hwl file, and its display name (or None)."""
    lines, problems = split_crlf_lines(data)
    if len(lines) < 3:
        return problems + ["fewer than three lines (name, HWL, count)"], None

    name, tag, count_text, words = lines[0], lines[1], lines[2], lines[3:]
    if not NAME_PATTERN.fullmatch(name):
        problems.append(f"line 1: display name {shown(name)} must be letters, digits and single spaces")
    if tag != b"HWL":
        problems.append(f"line 2: {shown(tag)} is not HWL")
    if not COUNT_PATTERN.fullmatch(count_text):
        problems.append(f"line 3: {shown(count_text)} is not a decimal word count")
    elif int(count_text) != len(words):
        problems.append(f"line 3: count {int(count_text)} but {len(words)} word lines follow")
    if not words:
        problems.append("the list holds no words")

    first_seen = {}
    for number, word in enumerate(words, start=4):
        if not WORD_PATTERN.fullmatch(word):
            problems.append(f"line {number}: {shown(word)} must be 2..18 upper-case letters A-Z")
        elif word in first_seen:
            problems.append(f"line {number}: {word.decode()} repeats line {first_seen[word]}")
        else:
            first_seen[word] = number
    return problems, name


def main(paths):
    if not paths:
        print("usage: check_wordlists.py FILE.hwl...", file=sys.stderr)
        return 2
    failed = False
    owner_of_name = {}
    for path in paths:
        try:
            data = Path(path).read_bytes()
        except OSError as error:
            print(f"{path}: cannot be read: {error.strerror}", file=sys.stderr)
            failed = True
            continue
        problems, name = check_list(data)
        # Lists that share a display name would share one high-score file.
        if name is not None:
            if name in owner_of_name:
                problems.append(f"display name {shown(name)} is also used by {owner_of_name[name]}")
            else:
                owner_of_name[name] = path
        for problem in problems:
            print(f"{path}: {problem}", file=sys.stderr)
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
