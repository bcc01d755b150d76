#!/bin/sh
# Runs one harness: run-fuzzer.sh <fuzz build dir> <harness> [seconds]
# New inputs go to <build>/fuzz-work/<harness>, findings to
# <build>/fuzz-artifacts/<harness>/; the seed corpus is only read.
set -eu
build=$1
name=$2
seconds=${3:-600}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-work/$name" "$build/fuzz-artifacts/$name"
exec "$build/fuzz/fuzz_$name" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name/" \
    "$build/fuzz-work/$name" "$here/corpus/$name"
