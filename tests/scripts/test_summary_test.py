#!/usr/bin/env python3
"""scripts/test-summary on made-up ctest and fuzz output.

Usage: test_summary_test.py <scripts/test-summary>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None

PASSED = '''100% tests passed, 0 tests failed out of 1234

Label Time Summary:
x11    =  80.00 sec*proc (40 tests)
'''
FAILED = '''The following tests FAILED:
\t 12 - Views.Frozen (Failed)
99% tests passed, 3 tests failed out of 60
'''
FUZZ_CLEAN = '''== fuzz_a (5 s)
Done 95552 runs in 6 second(s)
== fuzz_b (5 s)
Done 1200 runs in 6 second(s)
'''
FUZZ_FAILED = '''== fuzz_a (5 s)
Done 95552 runs in 6 second(s)
== fuzz_b (5 s)
==1==ERROR: AddressSanitizer: heap-buffer-overflow
'''


class Summary(unittest.TestCase):
    def run_summary(self, ctest, fuzz, fuzz_status, status):
        with tempfile.TemporaryDirectory() as folder:
            ctest_file = os.path.join(folder, 'ctest.log')
            with open(ctest_file, 'w') as f:
                f.write(ctest)
            if fuzz is not None and fuzz not in ('skipped', 'not-run'):
                fuzz_file = os.path.join(folder, 'fuzz.log')
                with open(fuzz_file, 'w') as f:
                    f.write(fuzz)
                fuzz = fuzz_file
            result = subprocess.run([sys.executable, SCRIPT, ctest_file, fuzz, str(fuzz_status), str(status)],
                                    capture_output=True, text=True, check=True)
            return result.stdout.splitlines()

    def test_closing_lines(self):
        cases = [
            (PASSED, FUZZ_CLEAN, 0, 0,
             ['scripts/test: all 1234 tests passed; fuzz targets clean (2); exit status 0', '1234 passed, 0 failed']),
            (PASSED, 'skipped', 0, 0,
             ['scripts/test: all 1234 tests passed; fuzz smoke skipped (GLIMRA_SKIP_FUZZ=1); exit status 0',
              '1234 passed, 0 failed']),
            (FAILED, 'not-run', 0, 8,
             ['scripts/test: 3 of 60 tests failed; fuzz smoke not run; exit status 8', '57 passed, 3 failed']),
            (PASSED, FUZZ_FAILED, 1, 1,
             ['scripts/test: all 1234 tests passed; fuzz target fuzz_b failed (its log is in '
              'build-fuzz/fuzz/fuzz_b.log); exit status 1', '1234 passed, 1 failed']),
            (PASSED + 'whole run of views_tests failed:\n[  FAILED  ] Views.Frozen (1 ms)\n'
             'whole run of core_tests failed:\n', 'not-run', 0, 123,
             ['scripts/test: all 1234 tests passed; whole run of core_tests, views_tests failed; fuzz smoke not run; '
              'exit status 123', '1234 passed, 2 failed']),
            ('Errors while running CTest\n', 'not-run', 0, 8,
             ['scripts/test: no test results; fuzz smoke not run; exit status 8']),
        ]
        for ctest, fuzz, fuzz_status, status, expected in cases:
            with self.subTest(expected=expected[0]):
                self.assertEqual(self.run_summary(ctest, fuzz, fuzz_status, status), expected)


if __name__ == '__main__':
    SCRIPT = sys.argv.pop(1)
    unittest.main()
