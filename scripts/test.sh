#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest,
# builds the fuzz harnesses with clang beside them and then runs each over its
# kept inputs (scripts/fuzz.sh --replay). Ends with how long each step took
# (install, build, tests, the fuzz build, the wait for it after the tests and
# the replay), also when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
declare -A took=()
steps=(install build tests fuzz-build fuzz-wait fuzz-replay alone-check alone-wait)
report() {
  local status=$?
  local line="" name
  for name in "${steps[@]}"; do
    line+="${line:+, }$name ${took[$name]:-not finished}${took[$name]:+ s}"
  done
  echo
  echo "Durations: $line; whole run $((SECONDS - started)) s on $(nproc) cores"
  return $status
}
trap report EXIT

# step <name> <command...>: runs it and notes how long it took, failed or not.
rc=0
step() {
  local name=$1 begin=$SECONDS status=0
  shift
  "$@" || status=$?
  took[$name]=$((SECONDS - begin))
  return $status
}

step install bash scripts/install-deps.sh

# The clang build of the fuzz harnesses (build-fuzz/) shares nothing with
# build/, and the suite mostly waits for programs, simulated controllers and
# sockets: it runs beside the build and the tests at the lowest CPU and disk
# priority, taking only the time they leave, and is waited for after them.
fuzz_log=$(mktemp)
fuzz_result=$(mktemp)
idle=(nice -n 19)
if chrt --idle 0 true 2>/dev/null; then
  idle=(chrt --idle 0 "${idle[@]}")
fi
if ionice -c 3 true 2>/dev/null; then
  idle+=(ionice -c 3)
fi
# In a process group of its own, so that an early end takes it along.
set -m
(
  begin=$SECONDS
  status=0
  "${idle[@]}" bash scripts/fuzz.sh --build-for-replay >"$fuzz_log" 2>&1 || status=$?
  echo "$status $((SECONDS - begin))" >"$fuzz_result"
) &
fuzz_pid=$!
set +m
stop_fuzz_build() {
  local status=$?
  if [ -n "${fuzz_pid:-}" ] && kill -0 "$fuzz_pid" 2>/dev/null; then
    kill -TERM -- "-$fuzz_pid" 2>/dev/null || true
    wait "$fuzz_pid" 2>/dev/null || true
  fi
  rm -f "$fuzz_log" "$fuzz_result"
  report
  return $status
}
trap stop_fuzz_build EXIT

# Every source of the programs and libraries compiled alone, syntax only, as
# the package build compiles them (scripts/check-alone.sh): at the lowest
# priority beside everything else too, in its own process group.
alone_log=$(mktemp)
alone_result=$(mktemp)
set -m
(
  begin=$SECONDS
  status=0
  "${idle[@]}" bash scripts/check-alone.sh >"$alone_log" 2>&1 || status=$?
  echo "$status $((SECONDS - begin))" >"$alone_result"
) &
alone_pid=$!
set +m
stop_alone_check() {
  if [ -n "${alone_pid:-}" ] && kill -0 "$alone_pid" 2>/dev/null; then
    kill -TERM -- "-$alone_pid" 2>/dev/null || true
    wait "$alone_pid" 2>/dev/null || true
  fi
  rm -f "$alone_log" "$alone_result"
}
# The script's exit status stays what it was when the trap started.
trap 'stop_alone_check || true; stop_fuzz_build' EXIT

step build bash scripts/build.sh
cores=$(nproc)
cd build
# Ten slots of the resource "cpu" per core: a test takes as many as the
# tenths of a core it keeps busy (tests/testschedule.cmake), so that the tests
# that mostly wait run beside each other and beside the computing ones.
spec=$(mktemp)
cat > "$spec" <<SPEC
{"version": {"major": 1, "minor": 0},
 "local": [{"cpu": [{"id": "0", "slots": $((10 * cores))}]}]}
SPEC
QT_QPA_PLATFORM=offscreen step tests \
  ctest --output-on-failure --parallel $((10 * cores)) --resource-spec-file "$spec" "$@" || rc=$?
rm -f "$spec"
# A run that tested less says what it left out: each skipped test and the
# reason it gave (QtTest's SKIP lines, or a script's last words).
if [ -f Testing/Temporary/LastTest.log ]; then
  awk '
    /^[0-9]+\/[0-9]+ Testing: / { name = $3; reasons = ""; last = ""; next }
    /^SKIP   : / { line = $0; sub(/^SKIP   : /, "", line); reasons = reasons "\n    " line; next }
    /^Skip (regular expression found|return code)/ { skipped[name] = reasons != "" ? reasons : "\n    " last; next }
    /^<end of output>$/ { next }
    /^(Test time|Test Pass Reason:|Output:|-+$)/ { next }
    NF { last = $0 }
    END {
      n = 0
      for (t in skipped) n++
      if (n == 0) exit
      print "\nSkipped, with their reasons:"
      for (t in skipped) print "  " t ":" skipped[t]
    }' Testing/Temporary/LastTest.log
fi
cd ..
# The harnesses keep the parsers valid for clang too and replay what each
# fuzzing run kept (a ccache'd build of the harnesses and their libraries only).
echo "Fuzz harnesses' build"
begin=$SECONDS
wait "$fuzz_pid" || true
took[fuzz-wait]=$((SECONDS - begin))
fuzz_status=1
if read -r fuzz_status fuzz_seconds <"$fuzz_result"; then
  took[fuzz-build]=$fuzz_seconds
fi
cat "$fuzz_log"
if [ "$fuzz_status" = 0 ]; then
  step fuzz-replay bash scripts/fuzz.sh --replay || rc=$?
else
  rc=1
fi
echo "Each source compiled alone"
begin=$SECONDS
wait "$alone_pid" || true
took[alone-wait]=$((SECONDS - begin))
alone_status=1
if read -r alone_status alone_seconds <"$alone_result"; then
  took[alone-check]=$alone_seconds
fi
cat "$alone_log"
[ "$alone_status" = 0 ] || rc=1
exit $rc
