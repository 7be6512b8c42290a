"""A private desktop with the Orca screen reader, for hearing a program as a blind player does.

Starts a virtual X display, a window manager and Orca (speech on, braille off unless asked for,
every utterance and braille line written to a debug log that is flushed line by line), drives
programs with real key presses through xdotool, and reads back what Orca spoke and brailled. No
braille display is needed: Orca logs each line it would show, and the cells a display of its
default size (32) shows of it. Meant to run inside `dbus-run-session`, so the
accessibility bus and Orca are this session's own; Orca is never started with --replace, which
would end every other Orca of the same user.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Orca logs each utterance as "SPEECH OUTPUT: 'text'" followed by the voice: `'x'{...}` and
# `'x'[{...}]` for speech, `'x ' {...}` for the echo of a key.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s?(?:\{.*|\[\{.*)$")
# And each braille line as "BRAILLE LINE:  'text'", then the cells shown as "VISIBLE:  'text', cursor=n".
BRAILLE = re.compile(r"(BRAILLE LINE|VISIBLE):  '(.*)'(?:, cursor=\d+)?$")

# Orca's own Python, with pyatspi, whatever python3 comes first on the PATH.
ORCA_PYTHON = "/usr/bin/python3"

# Runs /usr/bin/orca with its debug file opened line-buffered, so the log can be read while
# Orca runs (Orca opens the file itself with a plain open(path, 'w')). Orca refuses to start while
# another process of the user is named "orca", and names itself so: runs in other sessions of the
# same user would stop each other. This one skips that check and keeps its own process name; it
# never stops another Orca.
ORCA_LAUNCHER = """
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_line_buffered(file, mode='r', buffering=-1, *args, **kwargs):
    if file == log and 'w' in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = open_line_buffered
sys.argv = ['/usr/bin/orca', sys.argv[2], 'braille', '-d', 'braille-monitor', '--debug-file', log]
orca = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')
orca['main'].__globals__['otherOrcas'] = lambda: []
orca['main'].__globals__['setProcessName'] = lambda name: None
sys.exit(orca['main']())
"""


class Desktop:
    """Xvfb, openbox and Orca in a temporary folder that is removed again on close()."""

    def __init__(self, keep=False, braille=False):
        self.braille = braille
        self.folder = tempfile.mkdtemp(prefix="orca-play-")
        self.keep = keep
        self.processes = []
        self.log_path = os.path.join(self.folder, "orca.log")
        self.read_to = 0
        self.pending = []
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # Orca's settings and everything else it or the program keep go to the temporary home.
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.env.pop("QT_QPA_PLATFORM", None)

    def start(self, width=800, height=600):
        # A display number of its own, told by the server, so other X servers are left alone.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as told:
            self.env["DISPLAY"] = ":" + told.readline().strip()
        self._spawn(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        self._spawn([ORCA_PYTHON, "-c", ORCA_LAUNCHER, self.log_path, "-e" if self.braille else "-d"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca is ready once it has said so; a start that hangs (it can, when the machine is busy)
        # is reported rather than taken for silence.
        if not self.wait_for_speech(lambda said: "Screen reader on" in said, timeout=60):
            self.keep = True
            raise RuntimeError(f"Orca did not start; its log is kept in {self.log_path}")
        self.settle()

    def _spawn(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def launch(self, command, cwd, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        self.processes.append(process)
        return process

    def close(self):
        # Only what was started here, newest first.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if not self.keep:
            shutil.rmtree(self.folder, ignore_errors=True)

    # --- Input -----------------------------------------------------------------------------

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              stdout=subprocess.PIPE, text=True).stdout.strip()

    def window(self, title_pattern, timeout=20):
        """The id of the first visible window whose title matches, waiting for it to appear."""
        end = time.time() + timeout
        while time.time() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_pattern],
                                   env=self.env, stdout=subprocess.PIPE, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.2)
        raise RuntimeError(f"no window titled {title_pattern!r}")

    def key(self, *names):
        """Real key presses (XTEST), which reach whichever window has the focus, and Orca."""
        for name in names:
            self.xdotool("key", "--delay", "60", name)
            self.settle()

    def type(self, text):
        self.xdotool("type", "--delay", "60", text)
        self.settle()

    # --- What Orca spoke -------------------------------------------------------------------

    def _new_lines(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                log.seek(self.read_to)
                text = log.read()
        except FileNotFoundError:
            return []
        # Only whole lines; a half-written one is read next time.
        whole = text.rfind("\n") + 1
        self.read_to += len(text[:whole].encode("utf-8", errors="replace"))
        return text[:whole].splitlines()

    def _said(self, line):
        """The utterance a log line holds; with braille on, also a braille line, marked as such."""
        match = SPEECH.search(line)
        if match:
            return match.group(1)
        match = self.braille and BRAILLE.search(line)
        if match:
            return f"{match.group(1)}: {match.group(2)}"
        return None

    def heard(self):
        """Every utterance (and braille line) since the last call, in order."""
        said = [s for s in map(self._said, self._new_lines()) if s is not None]
        result, self.pending = self.pending + said, []
        return result

    def settle(self, quiet=0.6, timeout=4.0):
        """Waits until Orca has written nothing for `quiet` seconds (at most `timeout`)."""
        end = time.time() + timeout
        last_size = -1
        quiet_since = time.time()
        while time.time() < end:
            size = os.path.getsize(self.log_path) if os.path.exists(self.log_path) else 0
            if size != last_size:
                last_size = size
                quiet_since = time.time()
            elif time.time() - quiet_since >= quiet:
                return
            time.sleep(0.1)

    def wait_for_speech(self, wanted, timeout=10.0):
        """Collects utterances until one satisfies `wanted`; returns all collected so far."""
        end = time.time() + timeout
        collected = []
        while time.time() < end:
            collected += [s for s in map(self._said, self._new_lines()) if s is not None]
            if any(wanted(said) for said in collected):
                break
            time.sleep(0.1)
        self.pending += collected
        return collected
