#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need
# (fonts-noto-cjk: the face every text names; the tests measure in it too;
# qttranslations5-l10n: Qt's own dialogs and buttons in the chosen language;
# dpkg-dev, file and lintian build and check the Debian package, strace lets
# its test see which files the installed programs open, man-db, appstream
# and desktop-file-utils check its manual pages, metainfo and desktop entry;
# clang-14 and its runtime build the fuzz harnesses; valgrind runs a test
# to show the tests stay readable to it; git gives the package its version
# from the tree's history; xvfb, openbox and x11-utils give the tests of
# window places and framed looks a private display with a window manager,
# without which they are skipped).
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
  clang-14 libclang-rt-14-dev valgrind git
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
  if ! command -v sudo >/dev/null 2>&1; then
    # A system installed with a root password has no sudo: say what is
    # missing and how to get it, rather than fail on a command not found.
    self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
    {
      echo "install-deps.sh: these Debian packages are missing: ${missing[*]}"
      echo "Installing them needs root, and there is no sudo here. Run this script as root"
      echo "(su -c 'bash \"$self\"'), or have them installed with:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
