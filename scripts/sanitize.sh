#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# into its own folder (build-sanitize/ by default) and runs every test there.
# A leak, an invalid access or undefined behaviour fails the test that caused
# it; one found in a program that a test started fails the run, and every
# report is printed at the end. Known leaks of Qt itself are listed in
# scripts/sanitize-lsan.supp.
#   bash scripts/sanitize.sh [ctest arguments, e.g. -R tst_editor]
# BUILD_DIR, JOBS (compile jobs) and TEST_JOBS (parallel tests) may be set.
# With the full unwinder (ASAN_OPTIONS=fast_unwind_on_malloc=0) every test
# may take TEST_TIME_FACTOR (a whole number, default 8) times longer than on
# the fast one.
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
# A path as the value of a sanitizer option: the sanitizers split their
# options at spaces, commas and colons, except within quotes.
quoted() {
  case "$1" in
    *\"*) printf "'%s'" "$1" ;;
    *) printf '"%s"' "$1" ;;
  esac
}
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$(quoted "$here/scripts/sanitize-lsan.supp"):print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# The full unwinder makes each allocation many times dearer: the tests' own
# bounds, the program's scaled waits in them (tests/support/testtime), each
# test function's limit and CTest's limit per test grow by one factor.
factor=1
if [[ ":$ASAN_OPTIONS:" == *:fast_unwind_on_malloc=0:* ]]; then
  factor=${TEST_TIME_FACTOR:-8}
  export ORVANTA_TEST_TIME_FACTOR=$factor
  export QTEST_FUNCTION_TIMEOUT=$((300000 * factor))
fi

started=$SECONDS
generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_SANITIZE=address,undefined -DORVANTA_BUILD_BENCHMARKS=OFF
fi
# Only the tests' limits change with it: nothing is compiled again.
cmake -S . -B "$BUILD_DIR" -DORVANTA_TEST_TIME_FACTOR="$factor" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"
build_seconds=$((SECONDS - started))

cd "$BUILD_DIR"
# While the tests run, each process writes what the sanitizers find to a
# file of its own here, named after its program, instead of to its error
# output: a DeviceServer that a test starts detached has no other reader,
# and nobody looks at its exit code. A file left here fails the run.
reports=$(pwd)/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
report_options="log_path=$(quoted "$reports/report"):log_exe_name=1"
export ASAN_OPTIONS="$report_options:$ASAN_OPTIONS"
export UBSAN_OPTIONS="$report_options:$UBSAN_OPTIONS"
step=$SECONDS
rc=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$TEST_JOBS" "$@" || rc=$?
found=$(find "$reports" -type f | sort)
if [ -n "$found" ]; then
  echo
  echo "Sanitizer reports ($(echo "$found" | wc -l)), also of programs the tests started:"
  while read -r file; do
    echo "== ${file#"$reports"/}"
    cat "$file"
  done <<<"$found"
  rc=1
fi
echo
echo "Durations: build $build_seconds s, tests $((SECONDS - step)) s (sanitized build in $BUILD_DIR)"
exit $rc
