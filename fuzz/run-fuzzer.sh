#!/bin/sh
# Runs one harness: run-fuzzer.sh <fuzz build dir> <harness> [seconds]
# New inputs go to <build>/fuzz-work/<harness>, findings to
# <build>/fuzz-artifacts/<harness>/; the seed corpus is only read.
set -eu
build=$1
name=$2
seconds=${3:-600}
here=$(cd "$(dirname "$0")" && pwd)
# Known leaks of Qt itself; their stacks need the slow unwinder to be named.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# An undefined-behaviour report ends the run and keeps the input, like a crash
# (the build already makes those checks fatal; this covers older builds).
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Every harness whose input reaches Qt's JSON parser needs the slow unwinder,
# or the leak suppressions cannot match; the others keep the fast one.
case "$name" in
    serializerjson | seamfile | monitorlink | softspacenew)
        export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
        ;;
esac
mkdir -p "$build/fuzz-work/$name" "$build/fuzz-artifacts/$name"
exec "$build/fuzz/fuzz_$name" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name/" \
    "$build/fuzz-work/$name" "$here/corpus/$name"
