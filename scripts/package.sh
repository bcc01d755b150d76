#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, builds the tree into
# build/ and packs what `cmake --install` puts in place, below /usr, as
# orvanta_<version>_<architecture>.deb in the folder given (build/package/ by
# default). Install it with: apt-get install ./build/package/orvanta_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/package}

bash scripts/install-deps.sh
BUILD_DIR="$BUILD_DIR" bash scripts/build.sh
mkdir -p "$out"
out=$(cd "$out" && pwd)
(cd "$BUILD_DIR" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
