#!/bin/sh
# Runs a compile (the command after it) of the tests' code with clang. When
# it makes a precompiled header, the one made before goes first: clang would
# take it in place of the header it is to be made from.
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
if $header && [ -n "$output" ]; then
    rm -f -- "$output"
fi
exec "$@"
