#!/usr/bin/env python3
"""Which accessibility changes Orca speaks while the focus stays where it is.

Runs the bare window of devtools/orca-channels/ under Orca, presses each of its function keys
(each one change, the focus always on its first button) and prints what Orca spoke after each,
then Where Am I. Run by orca-channels.sh inside dbus-run-session.
"""

import argparse
import sys

from orca_session import Desktop

CHANGES = [
    ("F1", "a label with the Notification role shown"),
    ("F1", "the same shown again with a new text"),
    ("F2", "a label with the AlertMessage role shown"),
    ("F3", "NameChanged on the shown notification"),
    ("F4", "a notification of size 0 x 0 shown"),
    ("F5", "the focused button's description changed"),
    ("F5", "the focused button's description changed again"),
    ("F6", "the focused button's name changed"),
    ("F7", "another button's name changed"),
    ("F8", "another button's description changed"),
    ("F9", "a label's text changed"),
    ("F10", "a label's accessible name changed"),
    ("F11", "the window title changed"),
    ("F12", "the window's description changed"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder with Orca's log")
    args = parser.parse_args()
    desktop = Desktop(keep=args.keep)
    try:
        desktop.start()
        desktop.launch([args.program], cwd=desktop.folder)
        desktop.xdotool("windowactivate", "--sync", desktop.window("^Channels window"))
        desktop.settle(quiet=1.0)
        print(f"start: {desktop.heard()}")
        for key, change in CHANGES:
            desktop.key(key)
            desktop.settle(quiet=1.0)
            print(f"{key} {change}: {desktop.heard()}")
        desktop.key("KP_Enter")
        print(f"Where Am I: {desktop.heard()}")
        if args.keep:
            print(f"Orca's log: {desktop.log_path}")
    finally:
        desktop.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
