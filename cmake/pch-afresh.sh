#!/bin/sh
# Runs a compile (the command after the options) of the tests' code with
# clang. Options:
#   --instead CLANG   run CLANG in place of the command's compiler (without
#                     ccache, which otherwise does that through CCACHE_COMPILER);
#   --names-from-cwd  name the header's own files in the folder the compile
#                     runs in through /proc/self/cwd (for Ninja, where every
#                     compile runs in the build folder).
# When it makes a precompiled header, the one made before goes first: clang
# would take it in place of the header it is to be made from. Clang records
# the names of the files a header is made from, and the compiler cache hands
# the header to every clone of the tree, where the sources that take it then
# depend on those names: named through /proc/self/cwd they are each clone's
# own.
instead=
from_cwd=false
while :; do
    case "${1:-}" in
    --instead) instead=$2; shift 2 ;;
    --names-from-cwd) from_cwd=true; shift ;;
    *) break ;;
    esac
done
if [ -n "$instead" ]; then
    shift
    set -- "$instead" "$@"
fi
header=false
output=
previous=
for argument in "$@"; do
    case "$previous" in
    -x) [ "$argument" = c++-header ] && header=true ;;
    -o) output=$argument ;;
    esac
    previous=$argument
done
if ! $header; then
    exec "$@"
fi
if [ -n "$output" ]; then
    rm -f -- "$output"
fi
here=$(pwd -P)
if ! $from_cwd || [ ! -d /proc/self/cwd ] || [ "$(cd /proc/self/cwd && pwd -P)" != "$here" ]; then
    # Named by their full paths, a header from the cache would name another
    # build folder's files, and clang refuses it once those change.
    CCACHE_DISABLE=1 exec "$@"
fi
for argument in "$@"; do
    shift
    case "$argument" in
    "$here"/*) set -- "$@" "/proc/self/cwd/${argument#"$here"/}" ;;
    *) set -- "$@" "$argument" ;;
    esac
done
exec "$@"
