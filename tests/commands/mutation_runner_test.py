#!/usr/bin/env python3
# The runner of `make mutate`, over a small project of shell scripts that CMake "builds" in a
# second: each kind of slip gets its verdict, a slip's file is back for the next one, the copy
# is checked clean, and a suite that fails with no slip in stops the run.
# Usage: mutation_runner_test.py PATH/TO/scripts/mutate.py [MutationRunnerTest.testCASE]
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

RUNNER = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None

# sum.sh is "built" into sum.txt, which one test reads; null.sh is a test in itself.
PROJECT = {
    'CMakeLists.txt': '''cmake_minimum_required(VERSION 3.20)
project(sums NONE)
enable_testing()
add_custom_command(OUTPUT sum.txt COMMAND sh ${CMAKE_SOURCE_DIR}/sum.sh > sum.txt DEPENDS sum.sh)
add_custom_target(sum ALL DEPENDS sum.txt)
add_test(NAME SumIsFive COMMAND sh -c "test \\"$(cat sum.txt)\\" = 5")
add_test(NAME NullScript COMMAND sh ${CMAKE_SOURCE_DIR}/null.sh)
''',
    'sum.sh': '# Adds two and three: 2 and 3.\necho $((2 + 3))\n',
    'null.sh': 'exit 0\n',
}
# Fails where /dev/null is a mount point more often than here, the test itself perhaps running
# inside a namespace of the runner already.
MOUNTED_NULL = '[ "$(grep -c " /dev/null " /proc/self/mountinfo)" -gt "$NULL_MOUNTS_OUTSIDE" ] && exit 1; exit 0'
SLIPS = [
    '# One slip of each outcome.',
    'sum.sh\t2 + 3\t2 - 3\tThe sum is wrong.',
    # Right after a slip in sum.sh: passes only if sum.txt was made again from the restored file.
    'null.sh\texit 0\ttrue; exit 0\tNothing the suite looks at.',
    'sum.sh\tAdds two and three\tAdds three and two\tNothing.\tequivalent: a comment',
    'sum.sh\techo\texit 3; echo\tNothing: it does not build.',
    'sum.sh\t3\t4\tNothing: the text is there twice.',
    'sum.sh\t2 + 3\tA line of three fields.',
    'null.sh\texit 0\tsleep 30; exit 0\tThe suite hangs.',
    'null.sh\texit 0\t' + MOUNTED_NULL + '\tThe suite sees /dev/null as a mount point.',
]
# Root runs the suite with /dev/null bound over itself; an ordinary user runs it as it is.
MOUNTED_NULL_VERDICT = 'killed' if os.geteuid() == 0 else 'survived'
VERDICTS = ['killed', 'survived', 'equivalent', 'killed (does not build)', 'stale', 'stale', 'killed (timeout)',
            MOUNTED_NULL_VERDICT]


def null_mounts():
    with open('/proc/self/mountinfo') as f:
        return str(sum(1 for line in f if ' /dev/null ' in line))


# "killed (does not build)  sums:5  sum.sh  Nothing: it does not build."
REPORT_LINE = re.compile(r'^(\S.*?) {2,}(\S+) {2,}(\S+) {2,}(.*)$')


class MutationRunnerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.project = os.path.join(self.folder, 'project')
        self.work = os.path.join(self.folder, 'work')
        os.makedirs(os.path.join(self.project, 'scripts'))
        for name, text in PROJECT.items():
            self.write(name, text)
        shutil.copy(RUNNER, os.path.join(self.project, 'scripts', 'mutate.py'))
        subprocess.run(['git', 'init', '-q', self.project], check=True)
        self.slips = os.path.join(self.folder, 'sums.txt')

    def write(self, name, text):
        with open(os.path.join(self.project, name), 'w') as f:
            f.write(text)

    def run_slips(self, slips, *options):
        with open(self.slips, 'w') as f:
            f.write('\n'.join(slips) + '\n')
        return subprocess.run([sys.executable, os.path.join(self.project, 'scripts', 'mutate.py'), '--work', self.work,
                               '--mutants', self.slips, '--jobs', '2', '--timeout', '3', *options],
                              capture_output=True, text=True, env=dict(os.environ, NULL_MOUNTS_OUTSIDE=null_mounts()))

    def verdicts(self, output):
        """The verdict and the area:line of each slip's line of the report."""
        lines = (REPORT_LINE.match(line) for line in output.splitlines())
        return [(m.group(1), m.group(2)) for m in lines if m and m.group(1) in VERDICTS]

    def testEachSlipGetsItsVerdictInTheOrderOfTheFile(self):
        run = self.run_slips(SLIPS)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.verdicts(run.stdout), [(v, f'sums:{n}') for v, n in zip(VERDICTS, range(2, 10))],
                         run.stdout)
        self.assertIn('STALE sums:6: the text occurs 2 times in sum.sh', run.stdout)
        self.assertIn('STALE sums:7: the line has 3 fields', run.stdout)
        caught = 4 if MOUNTED_NULL_VERDICT == 'killed' else 3
        total = [line.split() for line in run.stdout.splitlines() if line.startswith('total ')]
        # The equivalent and the stale slips are left out of the share killed.
        self.assertEqual(total, [['total', f'{caught}/5', str(5 - caught), '1', '2', f'{100 * caught / 5:.1f}%']])
        printed = run.stdout.splitlines()
        report = printed[next(i for i, line in enumerate(printed) if line.startswith('ready after')) + 2:]
        with open(os.path.join(self.work, 'results.txt')) as f:
            self.assertEqual(f.read().splitlines(), report)
        for name, text in PROJECT.items():
            with open(os.path.join(self.work, 'tree', name)) as f:
                self.assertEqual(f.read(), text, name)

    def testSlipsRunInSeveralCopiesAreReportedInTheOrderOfTheFile(self):
        run = self.run_slips(SLIPS[:2] + SLIPS[4:], '--parallel', '3')
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.verdicts(run.stdout),
                         [(v, f'sums:{n}') for v, n in zip(VERDICTS[:1] + VERDICTS[3:], range(2, 8))],
                         run.stdout)

    def testASlipThatLeavesAFileInTheTreeStopsTheRun(self):
        run = self.run_slips(['null.sh\texit 0\ttouch "$(dirname "$0")/stray"; exit 0\tA test writes into the tree.'])
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertIn('is not clean after slip sums:1: stray', run.stderr)

    def testASuiteThatFailsWithNoSlipInStopsTheRun(self):
        self.write('sum.sh', 'echo $((2 + 3 + 1))\n')
        run = self.run_slips(SLIPS[1:2])
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertIn('the suite fails with no slip in (SumIsFive)', run.stderr)
        self.assertNotIn('sums:2', run.stdout)


if __name__ == '__main__':
    unittest.main()
