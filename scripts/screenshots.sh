#!/usr/bin/env bash
# Renders the program's pages to PNG, offscreen, in every language whose
# translation is built (Chinese, English, French, German, Spanish, Russian):
#   scripts/screenshots.sh [output folder, default build/screenshots]
# Builds the picture tool in build/ (configure it first, see scripts/build.sh).
# It runs in a private network namespace, so nothing leaves the machine.
# BUILD_DIR (build), JOBS (compile jobs) and SHOT_LANGUAGES (the languages,
# default all of them) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=$(realpath -m "${1:-$BUILD_DIR/screenshots}")
cmake --build "$BUILD_DIR" --target orvanta_screenshots testtool_screenshots tovel_screenshots --parallel "${JOBS:-6}"
for lang in ${SHOT_LANGUAGES:-zh en fr de es ru}; do
  if [ "$lang" != zh ] && [ ! -e "$BUILD_DIR/bin/Lang/Orvanta_$lang.qm" ]; then continue; fi
  ORVANTA_SHOT_DIR="$out/$lang" ORVANTA_SHOT_LANG="$lang" QT_QPA_PLATFORM=offscreen \
    unshare -rn "$BUILD_DIR"/tests/orvanta_screenshots -silent
  ORVANTA_SHOT_DIR="$out/$lang" ORVANTA_SHOT_LANG="$lang" QT_QPA_PLATFORM=offscreen \
    unshare -rn "$BUILD_DIR"/tests/testtool_screenshots
  ORVANTA_SHOT_DIR="$out/$lang" ORVANTA_SHOT_LANG="$lang" QT_QPA_PLATFORM=offscreen \
    unshare -rn "$BUILD_DIR"/tests/tovel_screenshots
done
echo "Pictures in $out"
