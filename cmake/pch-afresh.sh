#!/bin/sh
# Runs a compile (the command after it) of the tests' code with clang. When
# it makes a precompiled header, the one made before goes first: clang would
# take it in place of the header it is to be made from. The header's own
# files in the build folder are named through /proc/self/cwd, the folder the
# compile runs in: clang records the names of the files a header is made
# from, and the compiler cache hands the header to every clone of the tree,
# where the sources that take it then depend on those names.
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
if [ ! -d /proc/self/cwd ] || [ "$(cd /proc/self/cwd && pwd -P)" != "$here" ]; then
    exec "$@"
fi
for argument in "$@"; do
    shift
    case "$argument" in
    "$here"/*) set -- "$@" "/proc/self/cwd/${argument#"$here"/}" ;;
    *) set -- "$@" "$argument" ;;
    esac
done
exec "$@"
