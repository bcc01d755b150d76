#!/bin/sh
# Runs a test program under valgrind and fails when valgrind cannot read its
# debug information (Debian 12's valgrind and a compiler's DWARF 5 forms):
# a developer chasing a memory fault in a test would get no line numbers.
# Skips (77) where valgrind is not installed.
command -v valgrind >/dev/null 2>&1 || exit 77
out=$(valgrind -q --error-exitcode=3 "$@" 2>&1)
status=$?
printf '%s\n' "$out"
case "$out" in
*"unhandled dwarf"* | *"error when reading debug info"* | *"Giving up"*)
    echo "valgrind cannot read the debug information of $1" >&2
    exit 1
    ;;
esac
exit $status
