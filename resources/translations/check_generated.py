#!/usr/bin/env python3
"""The French, German, Spanish and Russian files are what make_ts.py makes
of their tables: a translation written into a generated file alone would be
lost at the next run. Usage: check_generated.py <folder of the files>"""
import filecmp
import os
import subprocess
import sys
import tempfile

here = sys.argv[1]
failures = 0
for lang in ("de", "fr", "es", "ru"):
    with tempfile.TemporaryDirectory() as made:
        run = subprocess.run([sys.executable, os.path.join(here, "make_ts.py"), lang, made],
                             capture_output=True, text=True)
        for line in run.stdout.splitlines():
            print("FAIL %s: %s (in a generated file only?)" % (lang, line))
            failures += 1
        for name in sorted(os.listdir(made)):
            committed = os.path.join(here, name)
            if not os.path.exists(committed) or not filecmp.cmp(os.path.join(made, name), committed, shallow=False):
                print("FAIL %s differs from what make_ts.py %s makes of %s_texts.tsv" % (name, lang, lang))
                failures += 1
print("%d failures" % failures if failures else "PASS every generated file is what its table gives")
sys.exit(1 if failures else 0)
