#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest,
# then builds the fuzz harnesses with clang and runs each over its kept inputs
# (scripts/fuzz.sh --replay). Ends with how long the build, the tests and the
# fuzz step took, also when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
build_seconds=""
test_seconds=""
fuzz_seconds=""
report() {
  local status=$?
  echo
  echo "Durations: build ${build_seconds:-not finished} s, tests ${test_seconds:-not finished} s, fuzz harnesses ${fuzz_seconds:-not finished} s, whole run $((SECONDS - started)) s on $(nproc) cores"
  return $status
}
trap report EXIT

bash scripts/install-deps.sh
step=$SECONDS
bash scripts/build.sh
build_seconds=$((SECONDS - step))
cd build
step=$SECONDS
rc=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@" || rc=$?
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
FONTCONFIG_FILE="$fonts/fonts.conf" QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure --parallel "$(nproc)" -L look || rc=$?
rm -rf "$fonts"
test_seconds=$((SECONDS - step))
cd ..
# The harnesses keep the parsers valid for clang too and replay what each
# fuzzing run kept (a ccache'd build of the harnesses and their libraries only).
step=$SECONDS
bash scripts/fuzz.sh --replay || rc=$?
fuzz_seconds=$((SECONDS - step))
exit $rc
