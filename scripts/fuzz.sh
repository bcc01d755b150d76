#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (only they and the libraries they
# link, into build-fuzz/) and runs them.
#   bash scripts/fuzz.sh [seconds]   fuzzes every harness for that long
#                                     (default 600), at most as many at once
#                                     as there are cores, then prints the
#                                     executions and findings of each
#   bash scripts/fuzz.sh --replay    runs every harness once over its seeds
#                                     and kept findings (what CI does); fails
#                                     when one of them crashes, leaks or
#                                     reports undefined behaviour
#   bash scripts/fuzz.sh --build-only   builds the harnesses and ends
#   bash scripts/fuzz.sh --build-for-replay   builds them without the
#                                     optimiser and the coverage feedback,
#                                     in half the time: enough to replay the
#                                     kept inputs (the test command's build);
#                                     a campaign or --build-only builds them
#                                     optimised and instrumented again
# BUILD_DIR (build-fuzz), JOBS (compile jobs) and FUZZ_JOBS (harnesses at
# once; at most the cores) may be set; CC and CXX default to clang-14.
# Needs clang-14 and libclang-rt-14-dev (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
BUILD_DIR=${BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-$(nproc)}
cores=$(nproc)
FUZZ_JOBS=${FUZZ_JOBS:-$cores}
if [ "$FUZZ_JOBS" -gt "$cores" ]; then
  FUZZ_JOBS=$cores
fi

mode=fuzz
seconds=600
# ON: optimised harnesses (campaigns); OFF: unoptimised (replay only);
# empty: whatever the build folder has (optimised when new).
optimise=ON
case "${1:-}" in
  --replay) mode=replay optimise="" ;;
  --build-only) mode=build ;;
  --build-for-replay) mode=build optimise=OFF ;;
  "") ;;
  *[!0-9]*)
    echo "usage: $0 [seconds | --replay | --build-only | --build-for-replay]" >&2
    exit 2
    ;;
  *) seconds=$1 ;;
esac

started=$SECONDS
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BUILD_FUZZERS=ON \
    -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCHMARKS=OFF \
    -DORVANTA_FUZZ_OPTIMISE:BOOL="${optimise:-ON}" >/dev/null
elif [ -n "$optimise" ] && ! grep -q "^ORVANTA_FUZZ_OPTIMISE:BOOL=$optimise\$" "$BUILD_DIR/CMakeCache.txt"; then
  cmake -DORVANTA_FUZZ_OPTIMISE:BOOL="$optimise" "$BUILD_DIR" >/dev/null
fi
cmake --build "$BUILD_DIR" --parallel "$JOBS" --target orvanta_fuzzers
build_seconds=$((SECONDS - started))
if [ "$mode" = build ]; then
  echo "Durations: fuzz build $build_seconds s on $cores cores"
  exit 0
fi

# Every harness the build made, by name.
harnesses=()
for program in "$BUILD_DIR"/fuzz/fuzz_*; do
  [ -f "$program" ] && [ -x "$program" ] && harnesses+=("${program##*/fuzz_}")
done
if [ ${#harnesses[@]} -eq 0 ]; then
  echo "no fuzz harness was built in $BUILD_DIR/fuzz" >&2
  exit 1
fi

# Findings a harness has kept so far.
findings() {
  if [ -d "$BUILD_DIR/fuzz-artifacts/$1" ]; then
    find "$BUILD_DIR/fuzz-artifacts/$1" -type f | wc -l
  else
    echo 0
  fi
}

logs="$BUILD_DIR/fuzz-logs"
mkdir -p "$logs"
step=$SECONDS

if [ "$mode" = replay ]; then
  # Each harness once over every kept input of its own: seeds and findings.
  rc=0
  for name in "${harnesses[@]}"; do
    inputs=()
    for folder in fuzz/corpus/"$name" fuzz/regressions/"$name"; do
      [ -d "$folder" ] || continue
      for file in "$folder"/*; do
        [ -f "$file" ] && inputs+=("$file")
      done
    done
    if [ ${#inputs[@]} -eq 0 ]; then
      echo "$name: no seeds in fuzz/corpus/$name" >&2
      rc=1
      continue
    fi
    if fuzz/run-fuzzer.sh "$BUILD_DIR" "$name" --replay "${inputs[@]}" >"$logs/$name.replay" 2>&1; then
      echo "$name: ${#inputs[@]} inputs replayed"
    else
      echo "$name: FAILED replaying its inputs (log: $logs/$name.replay)"
      tail -n 40 "$logs/$name.replay"
      rc=1
    fi
  done
  echo
  echo "Durations: fuzz build $build_seconds s, replay $((SECONDS - step)) s on $cores cores"
  exit $rc
fi

# A campaign: FUZZ_JOBS harnesses at a time, each for the given seconds.
echo "Fuzzing ${#harnesses[@]} harnesses for $seconds s each, $FUZZ_JOBS at once"
running=0
for name in "${harnesses[@]}"; do
  if [ "$running" -ge "$FUZZ_JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  before=$(findings "$name")
  echo "$before" >"$logs/$name.before"
  fuzz/run-fuzzer.sh "$BUILD_DIR" "$name" "$seconds" >"$logs/$name.log" 2>&1 &
  running=$((running + 1))
done
wait || true

echo
printf '%-18s %12s %10s %9s  %s\n' harness executions "exec/s" findings "new findings"
found=0
for name in "${harnesses[@]}"; do
  log="$logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1 || true)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1 || true)
  before=$(cat "$logs/$name.before")
  after=$(findings "$name")
  new=$((after - before))
  found=$((found + new))
  files=""
  if [ "$new" -gt 0 ]; then
    files=$(find "$BUILD_DIR/fuzz-artifacts/$name" -type f -newer "$logs/$name.before" -printf '%f ')
  fi
  printf '%-18s %12s %10s %9s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$new" "$files"
done
echo
echo "Logs in $logs, findings in $BUILD_DIR/fuzz-artifacts/<harness>/"
echo "Durations: fuzz build $build_seconds s, fuzzing $((SECONDS - step)) s on $cores cores"
[ "$found" -eq 0 ]
