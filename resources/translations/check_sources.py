#!/usr/bin/env python3
"""Checks that every text the programs translate has its English entry:
runs lupdate over each program's source folders into a scratch file and
lists the (context, text) pairs that no English file of that program holds.
A text missing there stays Chinese in every other language as well.
Usage: check_sources.py <lupdate> <top of the source tree>"""
import os
import subprocess
import sys
import tempfile

# The source tree stays as it is: no byte-code folder beside the scripts.
sys.dont_write_bytecode = True
from check_translations import messages_of  # noqa: E402

LIBRARIES = ["controls", "startup", "dialogs", "chromadiagram", "screencanvas", "monitorview", "safefile",
             "singleinstance"]
PROGRAMS = {
    "Orvanta": (["app/orvanta"] + ["libs/" + lib for lib in LIBRARIES],
                ["orvanta_en_*"] + [lib + "_en.ts" for lib in LIBRARIES]),
    "Tovel": (["libs/tovel", "libs/controls", "libs/safefile"], ["tovel_en.ts", "controls_en.ts", "safefile_en.ts"]),
    "KivoTestTool": (["app/testtool", "libs/dialogs", "libs/safefile", "libs/singleinstance"],
                     ["testtool_en.ts", "dialogs_en.ts", "safefile_en.ts", "singleinstance_en.ts"]),
}


def english_files(folder, patterns):
    names = sorted(os.listdir(folder))
    chosen = []
    for pattern in patterns:
        if pattern.endswith("*"):
            chosen += [n for n in names if n.startswith(pattern[:-1]) and n.endswith(".ts")]
        else:
            chosen.append(pattern)
    return [os.path.join(folder, n) for n in chosen]


def main():
    lupdate, top = sys.argv[1], sys.argv[2]
    folder = os.path.join(top, "resources", "translations")
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for program, (sources, patterns) in PROGRAMS.items():
            target = os.path.join(scratch, program + ".ts")
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-source-language", "zh_CN",
                            "-target-language", "en"] + [os.path.join(top, s) for s in sources] + ["-ts", target],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            have = set()
            for path in english_files(folder, patterns):
                have |= messages_of(path)
            for context, text in sorted(messages_of(target) - have):
                failed = True
                print("%s: no English entry for %s: %r" % (program, context, text))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
