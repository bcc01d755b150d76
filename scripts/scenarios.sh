#!/usr/bin/env bash
# Runs scenario campaigns against the built tree: random user action lists
# from seed after seed for the given minutes, each failing list shrunk and
# printed; ends with the actions per second.
#   scripts/scenarios.sh [minutes] [first seed]
# BUILD_DIR (default build) names the build; SCENARIO_LENGTH the actions
# per list (default 40). Each failing list is written to SCENARIO_FAILURES
# (default <build>/scenario-failures) with the command that replays it.
# SCENARIO_DRAW_ALL=1 also runs the kept cases held back ("# held-back:")
# until a fault they meet is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
seed=${2:-1000}
build=${BUILD_DIR:-build}
test_bin="$build/bin/tst_scenarios"
if [ ! -x "$test_bin" ]; then
  echo "no $test_bin: build it first (cmake --build $build --target tst_scenarios)" >&2
  exit 2
fi
export QT_QPA_PLATFORM=offscreen SCENARIO_MINUTES="$minutes" SCENARIO_SEEDS="$seed"
export SCENARIO_LENGTH=${SCENARIO_LENGTH:-40}
case "$build" in /*) build_path=$build ;; *) build_path=$PWD/$build ;; esac
export SCENARIO_FAILURES=${SCENARIO_FAILURES:-"$build_path/scenario-failures"}
# QtTest ends a test function after five minutes unless told otherwise.
export QTEST_FUNCTION_TIMEOUT=$(( (minutes * 60 + 900) * 1000 ))
export QT_LOGGING_RULES=${QT_LOGGING_RULES:-"*.debug=false"}
# QtTest stops printing after 2000 messages; a campaign prints more.
exec tests/support/netns-run.sh "$test_bin" -maxwarnings 0 campaign
