#!/usr/bin/env bash
# Renders the desktop icon orvanta.svg into the hicolor sizes, 8-bit PNG
# (package librsvg2-bin). Run it after changing the picture.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" orvanta.svg -o "orvanta-$size.png"
done
