#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, builds only what goes
# into the package (no tests, no benchmarks) with Debian's build flags into a
# folder of its own (build-package/), and packs what `cmake --install` puts
# in place below /usr as orvanta_<version>_<architecture>.deb in the folder
# given (build-package/package/ by default).
# Install it with: apt-get install ./build-package/package/orvanta_*.deb
# --configure-only stops once the build folder is configured (CTest checks
# its settings that way).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-package}
configure_only=no
if [ "${1:-}" = --configure-only ]; then
  configure_only=yes
  shift
fi
out=${1:-$BUILD_DIR/package}

bash scripts/install-deps.sh
# Stack protector, _FORTIFY_SOURCE, relro and BIND_NOW, as Debian builds
# its own packages.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
# CMake reads CPPFLAGS for no language: they go with the compile flags.
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
# Every source compiled alone (no unity batches): a source that leans on an
# include another source of its batch brought fails here.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCHMARKS=OFF -DORVANTA_BUILD_FUZZERS=OFF \
    -DORVANTA_UNITY_BUILD=OFF
fi
if [ "$configure_only" = yes ]; then
  echo "Configured $BUILD_DIR"
  exit 0
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
mkdir -p "$out"
out=$(cd "$out" && pwd)
(cd "$BUILD_DIR" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
