#!/usr/bin/env bash
# Compiles every source of the programs and libraries alone, as the package
# build does (scripts/package.sh), syntax only, into a folder of its own
# (build-alone/ by default): a source that leans on an include another
# source of its unity batch brings builds in build/ but fails here, with the
# compiler's message. The test command runs it beside the tests at the
# lowest priority. Test programs, benchmarks and fuzz harnesses are compiled
# source by source in every build already.
#   bash scripts/check-alone.sh [parallel jobs, default: the cores]
# BUILD_DIR may be set.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-alone}
jobs=${1:-$(nproc)}

if ! command -v ninja >/dev/null 2>&1; then
  echo "check-alone.sh: needs ninja (package ninja-build)" >&2
  exit 1
fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCHMARKS=OFF -DORVANTA_BUILD_FUZZERS=OFF \
    -DORVANTA_UNITY_BUILD=OFF -DORVANTA_SYNTAX_ONLY=ON >/dev/null
else
  cmake -S . -B "$BUILD_DIR" >/dev/null
fi
# Every object of the tree's own sources; what moc and rcc generate is
# left out (it includes what it needs), but is made where a source needs it.
mapfile -t objects < <(ninja -C "$BUILD_DIR" -t targets all |
  sed -n 's/^\([^:]*\.o\): CXX_COMPILER__.*/\1/p' | grep -v -e '_autogen/' -e '/orvanta_pch_')
if [ ${#objects[@]} -eq 0 ]; then
  echo "check-alone.sh: no source found in $BUILD_DIR" >&2
  exit 1
fi
echo "Each of ${#objects[@]} sources compiled alone (syntax only, $BUILD_DIR)"
# A source that passed is checked again once it or a header it includes
# changed; in a new clone the compiler cache answers for those it knows.
status=0
ninja -C "$BUILD_DIR" -k 0 -j "$jobs" --quiet "${objects[@]}" >"$BUILD_DIR/check-alone.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$BUILD_DIR/check-alone.log"
  failed=$(grep -c '^FAILED: ' "$BUILD_DIR/check-alone.log" || true)
  echo "check-alone.sh: sources that do not compile alone: $failed; each must include what it uses" >&2
  exit 1
fi
echo "Every source compiles alone"
