#!/bin/sh
# fuzz/run-fuzzer.sh replaying a harness from clones below folders whose
# names hold a space, a comma, a colon or quotes: the harness must get the
# leak suppressions beside the script, whatever the path.
#   fuzz-replay-paths.sh <fuzz folder of the tree> <stand-in harness>
set -eu
fuzz=$1
standin=$2
# The test's own sanitizer settings only (the sanitized run sets its own).
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# replay <folder> <suppressions: kept|emptied> <expected: pass|fail>
replay() {
    clone="$tmp/$1"
    mkdir -p "$clone/fuzz" "$clone/build/fuzz"
    cp "$fuzz/run-fuzzer.sh" "$clone/fuzz/"
    if [ "$2" = kept ]; then
        cp "$fuzz/lsan.supp" "$clone/fuzz/"
    else
        : >"$clone/fuzz/lsan.supp"
    fi
    cp "$standin" "$clone/build/fuzz/fuzz_pathstandin"
    printf 'seed' >"$clone/input one"
    rc=0
    sh "$clone/fuzz/run-fuzzer.sh" "$clone/build" pathstandin --replay "$clone/input one" \
        >"$tmp/out" 2>&1 || rc=$?
    if { [ "$3" = pass ] && [ "$rc" -eq 0 ]; } || { [ "$3" = fail ] && [ "$rc" -ne 0 ]; }; then
        echo "PASS '$1' ($2 suppressions): exit $rc"
    else
        echo "FAIL '$1' ($2 suppressions): exit $rc, expected to $3"
        sed 's/^/    /' "$tmp/out"
        failures=$((failures + 1))
    fi
}

for folder in "plain" "with space" "with space, comma" "colon: here" "it's quoted" 'say "so"'; do
    replay "$folder" kept pass
done
# Without its suppressions the stand-in's block is reported: the passes
# above come from the file being read.
replay "with space, emptied" emptied fail

[ "$failures" -eq 0 ]
