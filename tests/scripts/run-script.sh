#!/bin/sh
# scripts/run.sh as the README gives it, with the one start of the main
# program that ends by itself: "Orvanta en" (or zh) records the language and
# ends. The script installs what is missing (nothing, here), builds this
# build folder (already built) and starts the program it built.
#   run-script.sh <scripts/run.sh> <build folder>
set -eu
script=$1
build=$2
# The program's local sockets live below its temporary folder: a long
# TMPDIR leaves them no room in a socket's address (the program then refuses
# to start, with a box nobody answers here), and /tmp is used instead.
base=${TMPDIR:-/tmp}
[ ${#base} -le 40 ] || base=/tmp
tmp=$(mktemp -d "$base/run-script.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
# language argument, the value the system configuration then holds
for row in "en English(en)" "zh 中文(zh-cn)"; do
    lang=${row%% *} want=${row#* }
    home="$tmp/home $lang"
    mkdir -p "$home"
    rc=0
    # A start that waits for an answer fails here with what it said.
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" TMPDIR="$tmp" BUILD_DIR="$build" QT_QPA_PLATFORM=offscreen \
        timeout 240 bash "$script" "$lang" >"$tmp/said" 2>&1 || rc=$?
    config="$home/.config/Orvanta/Datas/config.cfg"
    if [ "$rc" -ne 0 ]; then
        echo "FAIL run.sh $lang: exit $rc"
        sed 's/^/    /' "$tmp/said"
        failures=$((failures + 1))
    elif ! grep -qF "<LangType>$want</LangType>" "$config" 2>/dev/null; then
        echo "FAIL run.sh $lang: $config holds no <LangType>$want</LangType>"
        failures=$((failures + 1))
    else
        echo "PASS run.sh $lang"
    fi
done
[ "$failures" -eq 0 ]
