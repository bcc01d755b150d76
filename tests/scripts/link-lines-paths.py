#!/usr/bin/env python3
# No link line hands a path of the tree to the linker through the compiler's
# -Wl, option, which splits its argument at every comma: a clone below a
# folder whose name holds one would not link. Such a path goes through
# -Xlinker, or whole by other means.
#   link-lines-paths.py <build folder> <source folder>
import os
import re
import sys

build, source = (os.path.realpath(p) for p in sys.argv[1:3])
files = []
ninja = os.path.join(build, "build.ninja")
if os.path.exists(ninja):
    files.append(ninja)
for folder, _, names in os.walk(build):
    files += [os.path.join(folder, n) for n in names if n == "link.txt"]
if not files:
    sys.exit(f"FAIL no link lines found below {build}")

found = 0
for path in files:
    with open(path, errors="replace") as f:
        for number, line in enumerate(f, 1):
            for option in re.finditer(r"-Wl,", line):
                # The option's argument runs to the next option.
                argument = re.split(r" -", line[option.end():], maxsplit=1)[0]
                if source in argument or build in argument:
                    found += 1
                    print(f"FAIL {path}:{number}: -Wl,{argument.strip()[:200]}")
if found:
    sys.exit(f"{found} link options pass a path of the tree through -Wl, (use -Xlinker)")
print(f"PASS {len(files)} files of link lines, no path of the tree behind -Wl,")
