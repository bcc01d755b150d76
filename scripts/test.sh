#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest,
# then builds the fuzz harnesses with clang and runs each over its kept inputs
# (scripts/fuzz.sh --replay). Ends with how long each step took (install,
# build, tests, the look tests without the CJK fonts, the fuzz build and the
# replay), also when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
declare -A took=()
steps=(install build tests look-without-cjk-fonts fuzz-build fuzz-replay)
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
# The look tests once more with the machine's Chinese fonts hidden: they load
# their font from its file, so the result must not change.
fonts=$(mktemp -d)
cat > "$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$fonts/cache</cachedir>
</fontconfig>
CONF
echo "Look tests without the system's CJK fonts"
FONTCONFIG_FILE="$fonts/fonts.conf" QT_QPA_PLATFORM=offscreen step look-without-cjk-fonts \
  ctest --output-on-failure --parallel $((10 * cores)) --resource-spec-file "$spec" -L look || rc=$?
rm -rf "$fonts" "$spec"
cd ..
# The harnesses keep the parsers valid for clang too and replay what each
# fuzzing run kept (a ccache'd build of the harnesses and their libraries only).
if step fuzz-build bash scripts/fuzz.sh --build-only; then
  step fuzz-replay bash scripts/fuzz.sh --replay || rc=$?
else
  rc=1
fi
exit $rc
