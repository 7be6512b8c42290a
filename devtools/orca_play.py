#!/usr/bin/env python3
"""Plays a whole series of the game under Orca by keyboard alone and prints what Orca spoke.

From the first start in an empty folder holding a one-word list: the list chosen by typing its
name in the file dialog and Enter, again and again, each time counting whether the main window
is heard afterwards (and, if asked, chosen from the dialog's file list by Tab and Enter); Help opened and read with the arrow keys; Go! by its key from the Wordlist
button; the letter pressed for every word of the series; at the end the name typed, the
high-score table read with flat review and the entry saved with Enter. Run by orca-play.sh
inside dbus-run-session.

With --braille, Orca's braille is on and every braille line is printed with what was spoken
("BRAILLE LINE: ..." and the 32 cells "VISIBLE: ..."), and the list's word has two letters, so
the series shows a miss and a hit before the first win, and the second word is lost; in the
high-score window Tab goes to the table's lines and Down reads them one by one; at the end New
is pressed and answered Yes. --language
de plays the game in German (LANG=de_DE.UTF-8; Orca itself stays English).
"""

import argparse
import os
import sys

from orca_session import Desktop

# One word of one letter: every word is won by pressing A, and a series ends with 4500 points.
LIST_FILE = "one.hwl"
LIST_BYTES = b"One\r\nHWL\r\n1\r\nA\r\n"
SCORES_FILE = "One.hsc"
MAIN_TITLE = "Tarvolin v1.01 - One"
# The braille run's list: one word of two letters, A a hit and B the win.
TWO_LIST_FILE = "two.hwl"
TWO_LIST_BYTES = b"Two\r\nHWL\r\n1\r\nAB\r\n"
TWO_SCORES_FILE = "Two.hsc"
TWO_TITLE = "Tarvolin v1.01 - Two"
LOST = "Could not find current location"
PLAYER = "Player"

# What the script waits for, in the game's language.
TEXTS = {
    "en": {"letter": "Letter {}", "sure": "Are you sure", "end": "You went through 50 words",
           "name": "enter your name", "save": "Save and Close", "sure_new": "new game"},
    "de": {"letter": "Buchstabe {}", "sure": "Willst du wirklich", "end": "Du hast 50 Wörter gespielt",
           "name": "gib deinen Namen ein", "save": "Speichern", "sure_new": "neues Spiel"},
}
LOCALES = {"de": "de_DE.UTF-8"}
texts = TEXTS["en"]

# With NumLock off, the keypad is Orca's review keys (desktop layout).
WHERE_AM_I = "KP_Enter"
REVIEW_CURRENT_LINE = "KP_Up"
REVIEW_NEXT_LINE = "KP_Prior"
REVIEW_TOP_LINE = "Insert+KP_Home"


def show(step, said):
    print(f"== {step}")
    for utterance in said:
        print(f"   {utterance!r}")
    sys.stdout.flush()


def contains(said, text):
    return any(text in utterance for utterance in said)


def tab_to(desktop, name, tries=40, unless=None):
    """Tab until Orca names `name` (and not `unless`) for one Tab; everything heard on the way."""
    said = []
    for _ in range(tries):
        desktop.key("Tab")
        heard = desktop.heard()
        said += heard
        if contains(heard, name) and not (unless and contains(heard, unless)):
            return said, True
    return said, False


def choose_list(desktop, attempt, from_file_list=False):
    """Wordlist (W), Yes to the question once a list is current, then the list's name typed and
    Enter, or Tab to the list's row in the dialog's file list and Enter. True when the main
    window is heard afterwards and Where Am I finds the focus."""
    how = "Tab to the file list" if from_file_list else f"'{LIST_FILE}' typed"
    desktop.key("w")
    if attempt > 1:
        desktop.wait_for_speech(lambda said: texts["sure"] in said, timeout=5)
        desktop.key("Return")  # Yes
    opened = desktop.heard()
    show(f"choice {attempt}: Wordlist opens the dialog", opened)
    if from_file_list:
        # Named as the file list's focused row, not as the name field's text.
        said, found = tab_to(desktop, LIST_FILE, tries=20, unless="File name")
        show(f"choice {attempt}: {how}", said)
        if not found:
            print("   -> the list's row was never named")
            desktop.key("Escape")
            return False
    else:
        desktop.type(LIST_FILE)
    desktop.key("Return")
    desktop.settle(quiet=1.0)
    closed = desktop.heard()
    desktop.key(WHERE_AM_I)
    where = desktop.heard()
    heard = contains(closed, MAIN_TITLE) and bool(where) and not contains(where, LOST)
    show(f"choice {attempt}: {how} and Enter", closed)
    show(f"choice {attempt}: Where Am I", where)
    print(f"   -> {'heard' if heard else 'NOT HEARD'}")
    return heard


def read_help(desktop):
    desktop.key("h")
    desktop.settle(quiet=1.0)
    show("Help (H)", desktop.heard())
    for _ in range(3):
        desktop.key("Down")
        show("Help: Down", desktop.heard())
    desktop.key(WHERE_AM_I)
    show("Help: Where Am I", desktop.heard())
    desktop.key("Escape")
    desktop.settle(quiet=1.0)
    show("Help closed with Escape", desktop.heard())


def guess(desktop, number, letter):
    """The letter found by Tab and pressed with Space; False when Tab never reaches it."""
    name = texts["letter"].format(letter)
    said, found = tab_to(desktop, name)
    show(f"word {number}: Tab to {name}", said)
    if not found:
        return False
    desktop.key("space")
    desktop.settle(quiet=0.8)
    show(f"word {number}: Space", desktop.heard())
    return True


def play_word(desktop, number, letters="A"):
    """Go! (G for the first word, Enter after), then each letter found by Tab and pressed with Space."""
    desktop.key("g" if number == 1 else "Return")
    show(f"word {number}: {'G' if number == 1 else 'Enter'}", desktop.heard())
    return all(guess(desktop, number, letter) for letter in letters)


def braille_letters(number):
    """The braille run's guesses: a miss, a hit and the win, then ten misses, then hit and win."""
    if number == 1:
        return "CAB"
    if number == 2:
        return "CDEFGHIJKL"
    return "AB"


def end_of_series(desktop, folder, scores_file, saved_entry, reading_lines=False):
    desktop.wait_for_speech(lambda said: texts["end"] in said, timeout=5)
    show("end of series: the information box", desktop.heard())
    desktop.key("Return")
    desktop.wait_for_speech(lambda said: texts["name"] in said, timeout=5)
    show("end of series: OK, the name prompt", desktop.heard())
    desktop.type(PLAYER)
    desktop.key("Return")
    desktop.settle(quiet=1.0)
    show(f"end of series: '{PLAYER}' and Enter, the high-score window", desktop.heard())
    desktop.key(WHERE_AM_I)
    show("high-score window: Where Am I", desktop.heard())
    if reading_lines:
        # The table's lines, after the button: each line the arrow keys reach, then back.
        desktop.key("Tab")
        show("high-score window: Tab to the table's lines", desktop.heard())
        for line in range(12):
            desktop.key("Down")
            show(f"high-score window: Down ({line + 1})", desktop.heard())
        desktop.key("shift+Tab")
        show("high-score window: Shift+Tab", desktop.heard())
    desktop.key(REVIEW_CURRENT_LINE)
    show("high-score window: flat review, current line", desktop.heard())
    desktop.key(REVIEW_TOP_LINE)
    show("high-score window: flat review, top line", desktop.heard())
    for line in range(12):
        desktop.key(REVIEW_NEXT_LINE)
        said = desktop.heard()
        show(f"high-score window: flat review, next line ({line + 1})", said)
        if contains(said, texts["save"]):
            break
    desktop.key("Return")
    desktop.settle(quiet=1.0)
    show("high-score window: Enter", desktop.heard())
    scores = os.path.join(folder, scores_file)
    saved = os.path.exists(scores) and open(scores, "rb").read().startswith(saved_entry)
    print(f"   -> the entry {'is' if saved else 'is NOT'} saved in {scores_file}")
    return saved


def new_game(desktop):
    """New (N), then Yes to the question: the news that a new series begins."""
    desktop.key("n")
    desktop.wait_for_speech(lambda said: texts["sure_new"] in said, timeout=5)
    show("New (N)", desktop.heard())
    desktop.key("Return")
    desktop.settle(quiet=2.0, timeout=8.0)
    show("New: Yes", desktop.heard())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the built game")
    parser.add_argument("--choices", type=int, default=10, help="how often the list is chosen by typed name")
    parser.add_argument("--from-file-list", type=int, default=0,
                        help="how often it is chosen after that from the dialog's file list")
    parser.add_argument("--words", type=int, default=50, help="words to play (50 ends a series)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder with Orca's log")
    parser.add_argument("--braille", action="store_true",
                        help="braille on, its lines printed, and a series with misses, hits and a lost word")
    parser.add_argument("--language", choices=sorted(TEXTS), default="en", help="the game's language")
    args = parser.parse_args()
    global texts, LIST_FILE, MAIN_TITLE
    texts = TEXTS[args.language]
    list_bytes, scores_file = LIST_BYTES, SCORES_FILE
    saved_entry = PLAYER.encode() + b"\r\n4500\r\n50\r\n"
    if args.braille:
        LIST_FILE, list_bytes, scores_file, MAIN_TITLE = TWO_LIST_FILE, TWO_LIST_BYTES, TWO_SCORES_FILE, TWO_TITLE
        saved_entry = PLAYER.encode() + b"\r\n"

    desktop = Desktop(keep=args.keep, braille=args.braille)
    try:
        desktop.start()
        folder = os.path.join(desktop.folder, "player")
        os.makedirs(folder)
        with open(os.path.join(folder, LIST_FILE), "wb") as list_file:
            list_file.write(list_bytes)
        locale = LOCALES.get(args.language)
        game = desktop.launch([os.path.abspath(args.game)], cwd=folder,
                              extra_env={"LANG": locale, "LC_ALL": locale} if locale else None)
        window = desktop.window("^Tarvolin v1.01")
        desktop.xdotool("windowactivate", "--sync", window)
        desktop.settle(quiet=1.0)
        show("first start", desktop.heard())

        heard = sum(choose_list(desktop, attempt) for attempt in range(1, args.choices + 1))
        print(f"== the main window was heard after {heard} of {args.choices} choices by typed name")
        listed = sum(choose_list(desktop, args.choices + attempt, from_file_list=True)
                     for attempt in range(1, args.from_file_list + 1))
        if args.from_file_list:
            print(f"== the main window was heard after {listed} of {args.from_file_list} choices from the file list")

        read_help(desktop)
        desktop.key(WHERE_AM_I)
        where = desktop.heard()
        show("before Go!: Where Am I", where)
        if not contains(where, "Wordlist"):
            print("   -> the focus is not on Wordlist")

        played = 0
        for number in range(1, args.words + 1):
            if not play_word(desktop, number, braille_letters(number) if args.braille else "A"):
                print(f"   -> a letter was not reached in word {number}; stopping")
                break
            played += 1
        print(f"== {played} of {args.words} words played")
        saved = played == 50 and end_of_series(desktop, folder, scores_file, saved_entry, args.braille)
        if args.braille:
            new_game(desktop)
        if game.poll() is not None:
            print("== the game has ended: " + game.stderr.read().decode(errors="replace"))
        if args.keep:
            print(f"== Orca's log: {desktop.log_path}")
        all_heard = heard == args.choices and listed == args.from_file_list
        return 0 if all_heard and (args.words != 50 or saved) else 1
    finally:
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
