#!/bin/sh
# scripts/package.sh configures its build folder as the package is built:
# every source compiled alone (the check of the sources alone compiles them
# the same way), nothing but what goes into the package, and Debian's
# hardening flags.
#   package-script-settings.sh <scripts/package.sh>
set -eu
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
BUILD_DIR="$tmp/build package" bash "$script" --configure-only >"$tmp/out" 2>&1 || {
    cat "$tmp/out"
    echo "FAIL package.sh --configure-only"
    exit 1
}
cache="$tmp/build package/CMakeCache.txt"
failures=0
for want in ORVANTA_UNITY_BUILD:BOOL=OFF ORVANTA_BUILD_TESTS:BOOL=OFF ORVANTA_BUILD_BENCHMARKS:BOOL=OFF \
    ORVANTA_BUILD_FUZZERS:BOOL=OFF CMAKE_BUILD_TYPE:STRING=RelWithDebInfo; do
    if grep -qx "$want" "$cache"; then
        echo "PASS $want"
    else
        echo "FAIL $want: $(grep "^${want%%=*}=" "$cache" || echo unset)"
        failures=$((failures + 1))
    fi
done
for pair in CMAKE_CXX_FLAGS:-fstack-protector-strong CMAKE_CXX_FLAGS:-D_FORTIFY_SOURCE=2 \
    CMAKE_EXE_LINKER_FLAGS:-z,relro CMAKE_EXE_LINKER_FLAGS:-z,now CMAKE_SHARED_LINKER_FLAGS:-z,now; do
    name=${pair%%:*} flag=${pair#*:}
    line=$(grep "^$name:" "$cache" || true)
    case "$line" in
        *"$flag"*) echo "PASS $name has $flag" ;;
        *) echo "FAIL $name lacks $flag: $line"; failures=$((failures + 1)) ;;
    esac
done
[ "$failures" -eq 0 ]
