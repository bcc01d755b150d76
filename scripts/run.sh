#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/bin/Orvanta ]; then
  exec build/bin/Orvanta "$@"
fi
echo "Built everything into build/, but build/bin/Orvanta is missing: see the build output." >&2
exit 1
