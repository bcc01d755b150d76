#!/usr/bin/env bash
# Renders the program's pages to PNG, offscreen, in every language whose
# translation is built (Chinese, English, French, German, Spanish, Russian):
#   scripts/screenshots.sh [output folder, default build/screenshots]
# Builds the picture tool in build/ (configure it first, see scripts/build.sh).
# It runs in a private network namespace, so nothing leaves the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
cmake --build build --target orvanta_screenshots testtool_screenshots tovel_screenshots --parallel "${JOBS:-6}"
for lang in zh en fr de es ru; do
  if [ "$lang" != zh ] && [ ! -e "build/bin/Lang/Orvanta_$lang.qm" ]; then continue; fi
  ORVANTA_SHOT_DIR="$out/$lang" ORVANTA_SHOT_LANG="$lang" QT_QPA_PLATFORM=offscreen \
    unshare -rn build/tests/orvanta_screenshots -silent
  ORVANTA_SHOT_DIR="$out/$lang" ORVANTA_SHOT_LANG="$lang" QT_QPA_PLATFORM=offscreen \
    unshare -rn build/tests/testtool_screenshots
  ORVANTA_SHOT_DIR="$out/$lang" ORVANTA_SHOT_LANG="$lang" QT_QPA_PLATFORM=offscreen \
    unshare -rn build/tests/tovel_screenshots
done
echo "Pictures in $out"
