#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# into its own folder (build-sanitize/ by default) and runs every test there.
# A leak, an invalid access or undefined behaviour fails the test that caused
# it. Known leaks of Qt itself are listed in scripts/sanitize-lsan.supp.
#   bash scripts/sanitize.sh [ctest arguments, e.g. -R tst_editor]
# BUILD_DIR, JOBS (compile jobs) and TEST_JOBS (parallel tests) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
BUILD_DIR=${BUILD_DIR:-build-sanitize}
JOBS=${JOBS:-$(nproc)}
TEST_JOBS=${TEST_JOBS:-$JOBS}

# Every child a test starts (DeviceServer, the simulator, probes) and the
# tools the build itself runs (the user guides, the colour temperature
# files) inherit these. The fast unwinder stays: the full one makes the
# window tests ten times slower. ASAN_OPTIONS=fast_unwind_on_malloc=0 names
# every frame of a leak, and every suppression then matches any frame of a
# stack: the suite must pass that way too.
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/scripts/sanitize-lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

started=$SECONDS
generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_SANITIZE=address,undefined -DORVANTA_BUILD_BENCHMARKS=OFF
fi
cmake --build "$BUILD_DIR" --parallel "$JOBS"
build_seconds=$((SECONDS - started))

cd "$BUILD_DIR"
step=$SECONDS
rc=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$TEST_JOBS" "$@" || rc=$?
echo
echo "Durations: build $build_seconds s, tests $((SECONDS - step)) s (sanitized build in $BUILD_DIR)"
exit $rc
