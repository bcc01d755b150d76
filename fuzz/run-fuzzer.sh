#!/bin/sh
# Runs one harness: run-fuzzer.sh <fuzz build dir> <harness> [seconds]
# New inputs go to <build>/fuzz-work/<harness>, findings to
# <build>/fuzz-artifacts/<harness>/; the seed corpus is only read.
# run-fuzzer.sh <fuzz build dir> <harness> --replay <file>... runs the
# harness once on each file instead (non-zero exit on the first finding).
set -eu
build=$1
name=$2
seconds=${3:-600}
here=$(cd "$(dirname "$0")" && pwd)
program="$build/fuzz/fuzz_$name"
# A path as the value of a sanitizer option: the sanitizers split their
# options at spaces, commas and colons, except within quotes.
quoted() {
    case "$1" in
        *\"*) printf "'%s'" "$1" ;;
        *) printf '"%s"' "$1" ;;
    esac
}
# Known leaks of Qt itself; their stacks need the slow unwinder to be named.
export LSAN_OPTIONS="suppressions=$(quoted "$here/lsan.supp")${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# An undefined-behaviour report ends the run and keeps the input, like a crash
# (the build already makes those checks fatal; this covers older builds).
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# The inputs of these harnesses reach Qt's JSON parser, whose own leak is
# named only by the slow unwinder (Qt has no frame pointers). That unwinder
# on every allocation makes a run twenty times slower, so these harnesses
# fuzz with the fast one and without the leak check, and then look for leaks
# in every input the run kept, with the slow one. The readers of the shared
# ini files and of project archives leave Qt's caches fuller (QSettings keeps
# the files it read), so most inputs allocate more than they free and the
# per-input check scans the whole heap after each (a tenth and a half of the
# speed): they are checked the same way.
json=no
case "$name" in
    serializerjson | seamfile | monitorlink | softspacenew | sharedini | projectarchive) json=yes ;;
esac
slow="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

if [ "$seconds" = --replay ]; then
    shift 3
    if [ "$json" = yes ]; then
        export ASAN_OPTIONS="$slow"
    fi
    exec "$program" -rss_limit_mb=2048 -timeout=10 "$@"
fi

mkdir -p "$build/fuzz-work/$name" "$build/fuzz-artifacts/$name"
# The kept findings seed the run too.
kept=""
if [ -d "$here/regressions/$name" ]; then
    kept="$here/regressions/$name"
fi
leaks=""
if [ "$json" = yes ]; then
    # Neither after each input nor at the end: the pass below checks.
    leaks="-detect_leaks=0"
    export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
fi
rc=0
"$program" $leaks \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name/" \
    "$build/fuzz-work/$name" "$here/corpus/$name" $kept || rc=$?
if [ "$json" = no ] || [ "$rc" -ne 0 ]; then
    exit "$rc"
fi

# The leak pass: the kept inputs in batches; a batch that leaks is taken
# apart and each leaking input kept as a finding.
echo "Leak check of the kept inputs with the slow unwinder"
list=$(mktemp)
find "$build/fuzz-work/$name" -type f >"$list"
batch=$(mktemp)
report=$(mktemp)
leaked=0
while [ -s "$list" ]; do
    head -n 100 "$list" >"$batch"
    sed -i '1,100d' "$list"
    if xargs env ASAN_OPTIONS="$slow" "$program" -rss_limit_mb=2048 -timeout=10 <"$batch" >/dev/null 2>&1; then
        continue
    fi
    while read -r input; do
        if ! ASAN_OPTIONS="$slow" "$program" -rss_limit_mb=2048 -timeout=10 "$input" >"$report" 2>&1; then
            cp "$input" "$build/fuzz-artifacts/$name/leak-${input##*/}"
            cat "$report"
            leaked=$((leaked + 1))
        fi
    done <"$batch"
done
rm -f "$list" "$batch" "$report"
echo "Leak check: $leaked inputs leak"
[ "$leaked" -eq 0 ]
