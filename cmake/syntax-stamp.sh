#!/bin/sh
# Runs one compile of a syntax-only build (ORVANTA_SYNTAX_ONLY), which writes
# no object, and marks the object it names as made when the compile passed:
# the build tool then checks a source again only when the source or a header
# it includes changed (the compiler still writes the list of those).
out=""
prev=""
for arg in "$@"; do
    if [ "$prev" = "-o" ]; then
        out=$arg
    fi
    prev=$arg
done
"$@" || exit $?
if [ -n "$out" ]; then
    touch "$out"
fi
