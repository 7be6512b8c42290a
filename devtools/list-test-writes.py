#!/usr/bin/env python3
# Lists every path a test run created, opened for writing, renamed, linked or removed,
# from a log of
#   strace -f -qq -y -e trace=%file,fchdir,%process -o LOG ctest
# run in START (the build folder). Relative paths are resolved against each process's
# current folder, followed through chdir and fork. Usage: list-test-writes.py LOG START
import os, re, sys
from collections import defaultdict

log, start = sys.argv[1], sys.argv[2]
line_re = re.compile(r'^(\d+) +(.*)$')
call_re = re.compile(r'^(\w+)\((.*)\) += (-?\d+|\?)')
pending = {}
cwd = defaultdict(lambda: start)
known = set()
events = []

def strings(args):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', args)

def resolve(pid, path):
    return os.path.normpath(path if path.startswith('/') else os.path.join(cwd[pid], path))

MUTATING = {'creat', 'mkdir', 'mkdirat', 'mknod', 'mknodat', 'rename', 'renameat', 'renameat2', 'unlink', 'unlinkat',
            'rmdir', 'link', 'linkat', 'symlink', 'symlinkat', 'truncate', 'chmod', 'fchmodat', 'chown', 'lchown',
            'fchownat', 'utimensat', 'utime', 'utimes'}
for raw in open(log, errors='replace'):
    m = line_re.match(raw.rstrip('\n'))
    if not m: continue
    pid, text = m.group(1), m.group(2)
    if pid not in known:
        known.add(pid)
    if text.endswith('<unfinished ...>'):
        pending[pid] = text[:-len('<unfinished ...>')]
        continue
    r = re.match(r'^<\.\.\. \w+ resumed>(.*)$', text)
    if r:
        text = pending.pop(pid, '') + r.group(1)
    c = call_re.match(text)
    if not c: continue
    name, args, ret = c.group(1), c.group(2), c.group(3)
    if ret == '?' : continue
    ok = int(ret) >= 0
    if name in ('clone', 'clone3', 'fork', 'vfork') and ok and int(ret) > 0:
        cwd[ret] = cwd[pid]
        continue
    if name == 'chdir' and ok:
        cwd[pid] = resolve(pid, strings(args)[0])
        continue
    if name == 'fchdir' and ok:
        cwd[pid] = '<fchdir>'
        continue
    if not ok: continue
    # With strace -y a folder descriptor reads 3</its/path>; the paths are relative to it.
    base = re.match(r'^(\d+)<([^>]*)>', args)
    paths = [p for p in strings(args) if not p.startswith('/proc/self/fd/')]
    def place(p):
        if base and not p.startswith('/'): return os.path.normpath(os.path.join(base.group(2), p))
        return resolve(pid, p)
    if name in ('open', 'openat', 'openat2'):
        if not re.search(r'O_CREAT|O_TRUNC|O_WRONLY|O_RDWR|O_TMPFILE', args): continue
        events.append((name, [place(paths[0])]))
    elif name in ('symlink', 'symlinkat'):
        events.append((name, [place(paths[-1])]))  # the first is the link's text, not a path made
    elif name in MUTATING:
        events.append((name, [place(p) for p in paths[:2]]))

for name, paths in events:
    print(name, ' '.join(paths))
