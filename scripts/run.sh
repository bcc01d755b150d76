#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the main program
# (BUILD_DIR, default build/, may be set).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x "$BUILD_DIR/bin/Orvanta" ]; then
  exec "$BUILD_DIR/bin/Orvanta" "$@"
fi
echo "Built everything into $BUILD_DIR/, but $BUILD_DIR/bin/Orvanta is missing: see the build output." >&2
exit 1
