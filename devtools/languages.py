"""The game's languages besides English, read from translations/languages.txt, the one list of them."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = ROOT / "translations" / "languages.txt"


def languages():
    """The language codes in the list's order.

    A line's first word is the language's code; the others are codes of locales that choose it."""
    lines = (line.strip() for line in LIST.read_text(encoding="utf-8").splitlines())
    return [line.split()[0] for line in lines if line and not line.startswith("#")]
