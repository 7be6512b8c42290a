#!/usr/bin/env python3
# `make mutate`: puts each one-line slip of tests/mutants/<area>.txt into a scratch copy of the
# tree, rebuilds, runs the suite and takes the slip out again, then tells which slips the suite
# caught (killed) and which it let through (survived), slip by slip, by area and in all.
# tests/mutants/README.md describes the slip files. It is a report, not a gate: the exit status
# is 0 whatever survives, 2 when the run itself could not be made (a broken build, a suite that
# fails with no slip in, a scratch tree that stays changed).
# Usage: mutate.py --work FOLDER [--area AREA[,AREA]] [--mutants FILE...] [--only AREA:LINE[,...]]
#                  [--jobs N] [--parallel N] [--timeout SECONDS] [--cmake-flags FLAGS]
import argparse
import concurrent.futures
import fcntl
import hashlib
import os
import queue
import re
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import threading
import time

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), '..'))
SLIP_FOLDER = os.path.join(ROOT, 'tests', 'mutants')
EQUIVALENT_MARK = 'equivalent:'
# A build that hangs is the runner's trouble, not the slip's; this only keeps the run finite.
BUILD_TIMEOUT = 3600

KILLED = 'killed'
SURVIVED = 'survived'
EQUIVALENT = 'equivalent'
STALE = 'stale'
DOES_NOT_BUILD = 'killed (does not build)'
TIMEOUT = 'killed (timeout)'
# Every way the suite can catch a slip.
CAUGHT = (KILLED, DOES_NOT_BUILD, TIMEOUT)


class RunBroken(Exception):
    """The run cannot go on: what it reports would not be true."""


class Slip:
    def __init__(self, area, number, path, text, replacement, sight, equivalent):
        self.area, self.number = area, number
        self.path, self.text, self.replacement = path, text, replacement
        self.sight, self.equivalent = sight, equivalent
        self.problem = None  # why the slip is stale, if it is

    @property
    def label(self):
        return f'{self.area}:{self.number}'


def decoded(data):
    return data.decode('utf-8', errors='replace')


def read_slips(file_name):
    """The slips of one area file; a line that cannot be used becomes a stale slip saying why."""
    area = os.path.splitext(os.path.basename(file_name))[0]
    slips = []
    with open(file_name, 'rb') as f:
        lines = f.read().split(b'\n')
    for number, raw in enumerate(lines, 1):
        line = raw.rstrip(b'\r')
        if not line.strip() or line.startswith(b'#'):
            continue
        fields = line.split(b'\t')
        path, text, replacement, sight = (fields + [b''] * 4)[:4]
        slip = Slip(area, number, decoded(path), text, replacement, decoded(sight), equivalent=None)
        slips.append(slip)
        if len(fields) not in (4, 5):
            slip.problem = f'the line has {len(fields)} fields separated by tabs, not 4 (or 5)'
            continue
        if len(fields) == 5:
            mark = decoded(fields[4])
            if not mark.startswith(EQUIVALENT_MARK) or not mark[len(EQUIVALENT_MARK):].strip():
                slip.problem = f'the fifth field is not "{EQUIVALENT_MARK} <reason>"'
                continue
            slip.equivalent = mark[len(EQUIVALENT_MARK):].strip()
        if not slip.text:
            slip.problem = 'the text to find is empty'
        elif slip.text == slip.replacement:
            slip.problem = 'the replacement is the text itself'
        elif not slip.sight.strip():
            slip.problem = 'it does not say what a player would see'
    return slips


def check_target(slip, tree):
    """Marks the slip stale unless its file is in the tree and holds its text exactly once."""
    if slip.problem:
        return
    path = os.path.normpath(slip.path)
    if os.path.isabs(path) or path.startswith('..'):
        slip.problem = 'the file is not a path inside the tree'
        return
    if path not in tree:
        slip.problem = f'{slip.path} is not in the tree'
        return
    found = tree[path].count(slip.text)
    if found != 1:
        slip.problem = f'the text occurs {found} times in {slip.path}, not once'


def source_files():
    """The files a fresh clone would have, as they are now in this tree (changes not yet
    committed included), with the new files git does not ignore."""
    try:
        listing = subprocess.run(['git', '-C', ROOT, 'ls-files', '-z', '--cached', '--others', '--exclude-standard'],
                                 check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise RunBroken(f'the tree\'s files could not be listed with git: {error}')
    files = {}
    for name in sorted(set(decoded(n) for n in listing.split(b'\0') if n)):
        full = os.path.join(ROOT, name)
        if os.path.islink(full):
            files[name] = ('link', os.readlink(full))
        elif os.path.isfile(full):
            with open(full, 'rb') as f:
                files[name] = (stat.S_IMODE(os.stat(full).st_mode), f.read())
    return files


def tree_state(folder):
    """Every file and link in a scratch tree, with its mode and a digest of its bytes."""
    state = {}
    for parent, folders, names in os.walk(folder):
        for name in names + [d for d in folders if os.path.islink(os.path.join(parent, d))]:
            full = os.path.join(parent, name)
            relative = os.path.relpath(full, folder)
            if os.path.islink(full):
                state[relative] = ('link', os.readlink(full))
            else:
                with open(full, 'rb') as f:
                    state[relative] = (stat.S_IMODE(os.lstat(full).st_mode), hashlib.sha256(f.read()).digest())
    return state


def expected_state(files):
    return {name: entry if entry[0] == 'link' else (entry[0], hashlib.sha256(entry[1]).digest())
            for name, entry in files.items()}


def write_file(full, data, mode):
    # A plain write leaves the file the current time, newer than anything built from it, so the
    # next build compiles it again whatever its bytes were before.
    with open(full, 'wb') as f:
        f.write(data)
    os.chmod(full, mode)


def sync_tree(folder, files):
    """Makes the scratch tree hold exactly the given files. A file already right is left alone,
    time and all, so a second run rebuilds only what changed since the first."""
    os.makedirs(folder, exist_ok=True)
    for name, (mode, content) in files.items():
        full = os.path.join(folder, name)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if mode == 'link':
            if not (os.path.islink(full) and os.readlink(full) == content):
                if os.path.lexists(full):
                    remove(full)
                os.symlink(content, full)
            continue
        if os.path.islink(full) or os.path.isdir(full):
            remove(full)
        elif os.path.isfile(full):
            with open(full, 'rb') as f:
                same = f.read() == content
            if same:
                if stat.S_IMODE(os.stat(full).st_mode) != mode:
                    os.chmod(full, mode)
                continue
        write_file(full, content, mode)
    for parent, folders, names in os.walk(folder, topdown=False):
        for name in names + folders:
            full = os.path.join(parent, name)
            relative = os.path.relpath(full, folder)
            if relative not in files and not (os.path.isdir(full) and not os.path.islink(full) and os.listdir(full)):
                remove(full)


def remove(full):
    if os.path.isdir(full) and not os.path.islink(full):
        shutil.rmtree(full)
    else:
        os.unlink(full)


def dev_null_is_a_device():
    info = os.stat('/dev/null')
    return stat.S_ISCHR(info.st_mode) and (os.major(info.st_rdev), os.minor(info.st_rdev)) == (1, 3)


def suite_command(jobs):
    # One failing test is enough to call a slip killed.
    ctest = ['ctest', '-j', str(jobs), '--stop-on-failure', '--output-on-failure']
    if os.geteuid() != 0:
        # An ordinary user cannot replace /dev/null, and a user namespace would give the tests
        # a root that their permission tests would have to drop again.
        return ctest
    # Root could: a slip that turns a device check off must not let a test rename a file over
    # the machine's /dev/null. In a mount namespace of its own, with /dev/null a mount point,
    # a rename or unlink of it fails; the tests keep the real root, so they still drop it.
    return ['unshare', '--mount', '--propagation', 'private', '--',
            'sh', '-c', 'mount --bind /dev/null /dev/null && exec "$@"', 'sh'] + ctest


def check_namespace():
    if os.geteuid() != 0:
        return
    probe = subprocess.run(['unshare', '--mount', '--propagation', 'private', '--',
                            'sh', '-c', 'mount --bind /dev/null /dev/null'], capture_output=True, text=True)
    if probe.returncode != 0:
        raise RunBroken('as root the suite runs in a mount namespace with /dev/null bound over itself, '
                        f'and that could not be made here: {probe.stderr.strip()}')


# The builds and suites running now, so that an interrupted run can end them at once and put
# the slips' files back, instead of waiting for each to finish.
running, running_lock, stopping = set(), threading.Lock(), threading.Event()


def end_running():
    with running_lock:
        stopping.set()
        for process in running:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def run_logged(command, cwd, log, timeout, env=None):
    """Runs a command in a process group of its own, its output appended to the log; returns
    its exit status, or None when it ran out of time (then the whole group is ended)."""
    with open(log, 'ab') as out:
        out.write(('$ ' + shlex.join(command) + '\n').encode())
        out.flush()
        with running_lock:
            if stopping.is_set():
                return -1
            process = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, env=env,
                                       stdin=subprocess.DEVNULL, start_new_session=True)
            running.add(process)
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            out.write(f'\n*** ended after {timeout} s\n'.encode())
            return None
        except BaseException:
            # Interrupted while waiting: the command is in a session of its own, so it would run on.
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise
        finally:
            with running_lock:
                running.discard(process)


# A line of ctest's closing list of failed tests: "  12 - Name (Failed)".
FAILED_TEST = re.compile(r'^\s*\d+ - (.+) \(([^()]*)\)\s*$', re.M)


class Scratch:
    """One scratch copy of the tree with its own build folder; slips run in it one at a time."""

    def __init__(self, index, options, files):
        # The first copy has the same folders however many run, so its build is kept.
        suffix = f'-{index}' if index > 1 else ''
        self.tree = os.path.join(options.work, 'tree' + suffix)
        self.build = os.path.join(options.work, 'build' + suffix)
        self.options, self.files = options, files
        self.clean = expected_state(files)

    def prepare(self, log):
        sync_tree(self.tree, self.files)
        configure = ['cmake', '-S', self.tree, '-B', self.build, '-DCMAKE_BUILD_TYPE=RelWithDebInfo']
        configure += shlex.split(self.options.cmake_flags)
        # The copies are built one after the other, so each may take every job.
        if run_logged(configure, ROOT, log, BUILD_TIMEOUT) != 0 or self.make(log, self.options.jobs) != 0:
            raise RunBroken(f'the tree does not build without a slip; see {log}')
        self.check_clean('the first build')

    def make(self, log, jobs):
        return run_logged(['cmake', '--build', self.build, '-j', str(jobs)], ROOT, log, BUILD_TIMEOUT)

    def suite(self, log):
        """The suite's verdict and the tests that failed."""
        env = dict(os.environ)
        status = run_logged(suite_command(self.options.copy_jobs), self.build, log,
                            self.options.timeout, env)
        if not dev_null_is_a_device():
            raise RunBroken('/dev/null is no longer the null device after a suite run')
        if status is None:
            return TIMEOUT, []
        if status == 0:
            return SURVIVED, []
        with open(log, 'rb') as f:
            failed = FAILED_TEST.findall(decoded(f.read()))
        if failed and all(reason == 'Timeout' for _, reason in failed):
            return TIMEOUT, [name for name, _ in failed]
        return KILLED, [name for name, _ in failed]

    def check_clean(self, after):
        """Stops the run if the tree is no longer the copy of the sources: a result built on it
        would not be the slip's."""
        now = tree_state(self.tree)
        changed = sorted(name for name in set(now) | set(self.clean) if now.get(name) != self.clean.get(name))
        if changed:
            raise RunBroken(f'the scratch tree {self.tree} is not clean after {after}: ' + ', '.join(changed[:10])
                            + ' (the next run copies the tree afresh)')

    def run_slip(self, slip):
        log = os.path.join(self.options.logs, f'{slip.area}-{slip.number}.log')
        if os.path.exists(log):
            os.unlink(log)
        full = os.path.join(self.tree, os.path.normpath(slip.path))
        mode, original = self.files[os.path.normpath(slip.path)]
        try:
            write_file(full, original.replace(slip.text, slip.replacement, 1), mode)
            if self.make(log, self.options.copy_jobs) != 0:
                verdict, failed = DOES_NOT_BUILD, []
            else:
                verdict, failed = self.suite(log)
        finally:
            # The restored file is newer than its objects, so the next build compiles it back.
            write_file(full, original, mode)
        self.check_clean(f'slip {slip.label}')
        if verdict == SURVIVED and slip.equivalent:
            verdict = EQUIVALENT
        return verdict, failed, log


def chosen_files(options):
    if options.mutants:
        files = [os.path.join(ROOT, f) if not os.path.isabs(f) else f for f in options.mutants]
        missing = [f for f in files if not os.path.isfile(f)]
        if missing:
            raise RunBroken('no such slip file: ' + ', '.join(missing))
        return files
    areas = [a for a in re.split(r'[,\s]+', options.area) if a] if options.area else None
    if areas is None:
        return sorted(os.path.join(SLIP_FOLDER, f) for f in os.listdir(SLIP_FOLDER) if f.endswith('.txt')) \
            if os.path.isdir(SLIP_FOLDER) else []
    files = [os.path.join(SLIP_FOLDER, a + '.txt') for a in areas]
    missing = [os.path.relpath(f, ROOT) for f in files if not os.path.isfile(f)]
    if missing:
        raise RunBroken('no slip file for the area: ' + ', '.join(missing))
    return files


def chosen_slips(options, files):
    slips = [slip for f in files for slip in read_slips(f)]
    if options.only:
        wanted = {w for w in re.split(r'[,\s]+', options.only) if w}
        unknown = wanted - {s.label for s in slips}
        if unknown:
            raise RunBroken('no slip at ' + ', '.join(sorted(unknown)) + ' (AREA:LINE, the line of its area file)')
        slips = [s for s in slips if s.label in wanted]
    return slips


def report_line(slip, verdict):
    return f'{verdict:<23}  {slip.label:<10}  {slip.path}  {slip.sight}'


def summary(slips, verdicts):
    """The table by area and in all; the share killed leaves out the equivalent and stale slips."""
    areas = list(dict.fromkeys(s.area for s in slips))
    rows = [('area', 'killed', 'survived', 'equivalent', 'stale', 'killed %')]

    def row(name, chosen):
        counts = {v: sum(1 for s in chosen if verdicts[s.label] == v) for v in (SURVIVED, EQUIVALENT, STALE)}
        killed = sum(1 for s in chosen if verdicts[s.label] in CAUGHT)
        counted = killed + counts[SURVIVED]
        share = f'{100.0 * killed / counted:.1f}%' if counted else '-'
        return (name, f'{killed}/{counted}', str(counts[SURVIVED]), str(counts[EQUIVALENT]), str(counts[STALE]), share)

    rows += [row(a, [s for s in slips if s.area == a]) for a in areas]
    rows.append(row('total', slips))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    return ['  '.join(cell.ljust(w) if i == 0 else cell.rjust(w) for i, (cell, w) in enumerate(zip(r, widths)))
            for r in rows]


def main():
    parser = argparse.ArgumentParser(description='Runs the suite against each slip of tests/mutants/.')
    parser.add_argument('--area', help='only these areas, e.g. files or game,files')
    parser.add_argument('--mutants', nargs='+', help='only these slip files')
    parser.add_argument('--only', help='only these slips, AREA:LINE, e.g. files:12')
    parser.add_argument('--work', required=True, help='the folder of the scratch copies, the logs and the results')
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 2,
                        help='build and test jobs in all, shared by the copies')
    parser.add_argument('--parallel', type=int, default=1, help='slips at once, each in a scratch copy of its own')
    parser.add_argument('--timeout', type=int, default=300, help='seconds a suite run may take')
    parser.add_argument('--cmake-flags', default='', help='extra CMake settings, as for make build')
    options = parser.parse_args()

    files = chosen_files(options)
    slips = chosen_slips(options, files)
    options.work = os.path.join(ROOT, options.work)
    options.logs = os.path.join(options.work, 'logs')
    os.makedirs(options.logs, exist_ok=True)
    # Two runs in one folder would build and patch the same copies under each other.
    lock = open(os.path.join(options.work, 'lock'), 'w')
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        raise RunBroken(f'another run is using {options.work}')
    results_file = os.path.join(options.work, 'results.txt')
    if not slips:
        message = 'No slips to run: tests/mutants/ holds no area file with a slip in it.'
        print(message)
        with open(results_file, 'w') as f:
            f.write(message + '\n')
        return 0

    check_namespace()
    sources = source_files()
    tree = {name: entry[1] for name, entry in sources.items() if entry[0] != 'link'}
    for slip in slips:
        check_target(slip, tree)
    runnable = [s for s in slips if not s.problem]
    copies = max(1, min(options.parallel, len(runnable)))
    options.copy_jobs = max(1, options.jobs // copies)
    scratches = [Scratch(i, options, sources) for i in range(1, copies + 1)]
    print(f'{len(slips)} slips from {", ".join(os.path.relpath(f, ROOT) for f in files)}; '
          f'{len(runnable)} to run in {copies} scratch {"copy" if copies == 1 else "copies"} under '
          f'{os.path.relpath(options.work, ROOT)}/', flush=True)

    started = time.monotonic()
    for index, scratch in enumerate(scratches if runnable else []):
        log = os.path.join(options.logs, f'prepare-{index + 1}.log')
        open(log, 'w').close()
        print(f'building {os.path.relpath(scratch.tree, ROOT)} (log: {os.path.relpath(log, ROOT)})', flush=True)
        scratch.prepare(log)
    if runnable:
        # A suite that fails with no slip in would call every slip killed.
        log = os.path.join(options.logs, 'no-slip.log')
        open(log, 'w').close()
        verdict, failed = scratches[0].suite(log)
        if verdict != SURVIVED:
            raise RunBroken(f'the suite fails with no slip in ({", ".join(failed) or verdict}); see {log}')
        scratches[0].check_clean('the suite with no slip')
    print(f'ready after {time.monotonic() - started:.0f} s\n', flush=True)

    verdicts, failures, logs, lines = {}, {}, {}, []
    free = queue.Queue()
    for scratch in scratches:
        free.put(scratch)

    def run(slip):
        scratch = free.get()
        try:
            return scratch.run_slip(slip)
        finally:
            free.put(scratch)

    printed = threading.Lock()
    with open(results_file, 'w') as results, concurrent.futures.ThreadPoolExecutor(copies) as pool:
        def show(line):
            with printed:
                print(line, flush=True)
                results.write(line + '\n')
                results.flush()
                lines.append(line)

        futures = {s.label: pool.submit(run, s) for s in runnable}
        try:
            # In the order of the files, whichever copy finishes first.
            for slip in slips:
                if slip.problem:
                    verdicts[slip.label] = STALE
                else:
                    verdicts[slip.label], failures[slip.label], logs[slip.label] = futures[slip.label].result()
                show(report_line(slip, verdicts[slip.label]))
        except BaseException:
            for future in futures.values():
                future.cancel()
            end_running()
            raise

        show('')
        for line in summary(slips, verdicts):
            show(line)
        notes = []
        for slip in slips:
            verdict = verdicts[slip.label]
            if verdict == STALE:
                notes.append(f'STALE {slip.label}: {slip.problem}; it was not run. Fix or remove the line.')
            elif verdict == DOES_NOT_BUILD:
                notes.append(f'{slip.label} does not build; a slip that builds tests the suite, '
                             f'not the compiler: {os.path.relpath(logs[slip.label], ROOT)}')
            elif verdict in CAUGHT and slip.equivalent:
                notes.append(f'{slip.label} is marked equivalent ({slip.equivalent}), yet the suite caught it'
                             f' ({", ".join(failures[slip.label]) or verdict}).')
            elif verdict == SURVIVED:
                notes.append(f'{slip.label} survived: no test tells this slip from the game as it is.')
        if notes:
            show('')
            for note in notes:
                show(note)
        show(f'\nLogs in {os.path.relpath(options.logs, ROOT)}/, the failed tests of each slip '
             f'at the end of its log; {time.monotonic() - started:.0f} s in all.')
    stale = sum(1 for v in verdicts.values() if v == STALE)
    if stale:
        print(f'\n*** {stale} stale slip{"s" if stale != 1 else ""}: see STALE above ***', file=sys.stderr)
    return 0


def interrupted(signal_number, frame):
    raise KeyboardInterrupt


if __name__ == '__main__':
    # An interrupt or a polite kill ends the builds and suites running and puts the slips' files back.
    signal.signal(signal.SIGINT, interrupted)
    signal.signal(signal.SIGTERM, interrupted)
    try:
        sys.exit(main())
    except RunBroken as error:
        print(f'mutate: {error}', file=sys.stderr)
        sys.exit(2)
    except KeyboardInterrupt:
        print('mutate: interrupted; each slip was taken out again', file=sys.stderr)
        sys.exit(130)
