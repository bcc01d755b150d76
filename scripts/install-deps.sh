#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need
# (fonts-noto-cjk: the face every text names; the tests measure in it too;
# qttranslations5-l10n: Qt's own dialogs and buttons in the chosen language;
# dpkg-dev, file and lintian build and check the Debian package, strace lets
# its test see which files the installed programs open, man-db, appstream
# and desktop-file-utils check its manual pages, metainfo and desktop entry;
# clang-14 and its runtime build the fuzz harnesses; valgrind runs a test
# to show the tests stay readable to it; xvfb, openbox and x11-utils give
# the tests of window places and framed looks a private display with a
# window manager, without which they are skipped).
# Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  libqt5svg5-dev libqt5serialport5-dev libqt5opengl5-dev
  libquazip1-qt5-dev libusb-1.0-0-dev libftdi1-dev liblzma-dev libssl-dev
  libbenchmark-dev util-linux iproute2 xauth
  fonts-noto-cjk qttranslations5-l10n
  dpkg-dev file lintian strace man-db appstream desktop-file-utils
  clang-14 libclang-rt-14-dev valgrind
  xvfb openbox x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
