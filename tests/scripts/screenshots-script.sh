#!/bin/sh
# scripts/screenshots.sh in one language: it builds its three picture tools
# in this build folder and renders the pages of the main program, the
# test-pattern tool and the controller plug-in as PNG files.
#   screenshots-script.sh <scripts/screenshots.sh> <build folder>
set -eu
script=$1
build=$2
if ! unshare -rn true 2>/dev/null; then
    echo "SKIP: no user namespace can be made here (the script runs its tools in one)"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out="$tmp/pictures here"
if ! BUILD_DIR="$build" SHOT_LANGUAGES=en JOBS=2 bash "$script" "$out" >"$tmp/said" 2>&1; then
    cat "$tmp/said"
    echo "FAIL screenshots.sh"
    exit 1
fi
failures=0
# At least one picture of each tool (their names as the README shows them),
# each a PNG file.
for name in editor start plugin testtool; do
    found=$(find "$out/en" -name "$name*.png" | head -n 1)
    if [ -z "$found" ]; then
        echo "FAIL no picture $name*.png in $out/en"
        failures=$((failures + 1))
    elif [ "$(head -c 8 "$found" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        echo "FAIL $found is no PNG file"
        failures=$((failures + 1))
    else
        echo "PASS $found"
    fi
done
[ "$failures" -eq 0 ]
