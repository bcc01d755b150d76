#!/bin/sh
# The build layouts docs/building.md describes besides the scripts' own:
# each configures, says what compiles the tests, and builds and runs a test
# (with the tests' precompiled header, moc run on its source and its paths
# header).
#   build-layouts.sh <source tree>
set -eu
tree=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
test_name=tst_packageversion

# layout <name> <expected configure line> <cmake options...>
layout() {
    name=$1 said=$2
    shift 2
    dir="$tmp/$name"
    fault=""
    if ! cmake -S "$tree" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BUILD_BENCHMARKS=OFF "$@" \
        >"$tmp/$name.configure" 2>&1; then
        fault="configure failed"
    elif ! grep -qF "$said" "$tmp/$name.configure"; then
        fault="configure did not say \"$said\""
    elif ! cmake --build "$dir" --target "$test_name" --parallel 2 >"$tmp/$name.build" 2>&1; then
        fault="build of $test_name failed"
        tail -n 30 "$tmp/$name.build" >>"$tmp/$name.configure"
    elif ! QT_QPA_PLATFORM=offscreen "$dir/tests/$test_name" >>"$tmp/$name.configure" 2>&1; then
        fault="$test_name failed"
    fi
    if [ -n "$fault" ]; then
        echo "FAIL $name: $fault"
        sed 's/^/    /' "$tmp/$name.configure"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

layout "unix makefiles" "names its files by their full paths with Unix Makefiles" -G "Unix Makefiles"
layout "ninja outside the tree" "Build folder outside the source tree" -G Ninja
layout "tests with gcc" "like the rest: ORVANTA_TESTS_WITH_CLANG is OFF" -G Ninja -DORVANTA_TESTS_WITH_CLANG=OFF
[ "$failures" -eq 0 ]
