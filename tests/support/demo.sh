#!/usr/bin/env bash
# Shows Orvanta against simulated controllers, for a person to look at: the
# same setup as the journey test. A cascade of two sending cards of model
# 0x6101 answers on 127.0.0.2 and a single one on 127.0.0.3, each sending
# card with four receiving cards (128 x 128 cabinets) on each of two ports, so
# that a screen the wizard wires onto one output has a card behind every
# cabinet, and a 1920 x 1080 input, program version 4.6 and the registers the
# controller plug-in reads. The receiving cards answer the monitoring read as
# working cards do, so the real-time monitoring page shows healthy cabinets. The maker's description of that model (two
# outputs, the input size, the inputs with their resolutions and refresh
# rates, the program list) comes from
# tests/support/descriptions/ and goes into the
# per-user descriptions folder of the temporary home, as a user adds it. The
# simulators, the DeviceServer that Orvanta starts and Orvanta itself run in a
# private network namespace with only loopback up, so that discovery never
# leaves the machine. Everything the programs write goes to a temporary
# folder that is removed at the end; projects saved into the wizard's
# default folder there are kept (see Kept below). It builds nothing.
#
# Ctrl+C or closing Orvanta stops everything. Orvanta is asked once to quit
# and may ask whether to save: the demo waits for the answer as long as it
# takes (a second request would end it without saving), and stops the
# DeviceServer and the simulators only once Orvanta has ended.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
self="$here/$(basename "${BASH_SOURCE[0]}")"

readonly Model=6101   # as the journey test: "Kivomax HD", described in tests/support/descriptions
readonly Input=1920x1080
readonly Receivers=4  # receiving cards on each output of every sending card
# The lowest program version the controller plug-in reads the model at; with
# --tovel the simulators answer its whole read (programs, inputs, ports).
readonly ProgramVersion=4.6
readonly Deadline=90  # seconds for each thing to come up
readonly StopWait=10  # seconds a server or simulator gets to end before it is killed
# Besides the programs the demo starts: what the start page, the device
# panel and the help tab start in turn (the controller plug-in, the test-pattern
# tool, the serial-driver check), the firmware package maker it names, the
# colour temperature table the colour page reads and the user guides Help opens.
readonly Targets="Orvanta DeviceServer simcontroller devicefiles orvantadatafiles orvanta_translations tovelplugin tovel_devicefiles KivoTestTool orvantadriverscript makereceiverpackage colortempdata userguides"

usage() {
    cat <<EOF
Usage: tests/support/demo.sh [--lang en|zh] [--check] [BUILD_DIR]

Starts two simulated controllers, the DeviceServer and Orvanta on your
display, all in a private network namespace (loopback only). Close Orvanta
or press Ctrl+C to stop everything.

  BUILD_DIR   the build folder (default: build/ of this work tree)
  --lang      the program's language (default: en)
  --check     start everything offscreen, wait until the DeviceServer has
              found both controllers, stop and end: 0 when it worked,
              77 when no private network namespace can be made here
EOF
}

fail() {
    echo "demo: $*" >&2
    exit 1
}

# ---------------------------------------------------------------------------
# Inside the private network namespace.

orvanta=""
mode=""
home=""
sim_names=()
sim_pids=()
ns_pids=()
stopped=""

# A process that has not ended; an ended child waiting to be reaped has no
# namespace any more.
alive() {
    [ -e "/proc/$1/ns/net" ]
}

# Every other process in this namespace: the namespace is private to this
# script, so each of them was started here.
collect() {
    ns_pids=()
    local dir
    for dir in /proc/[0-9]*; do
        [ "${dir#/proc/}" != "$$" ] || continue
        if [ "$dir/ns/net" -ef "/proc/$$/ns/net" ]; then
            ns_pids+=("${dir#/proc/}")
        fi
    done
}

# Polls until nothing but this script is left in the namespace.
drained_within() {
    local deadline=$((SECONDS + $1))
    while :; do
        collect
        [ ${#ns_pids[@]} -gt 0 ] || return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Asks Orvanta once to quit and waits until it has ended, however long its
# user takes to answer its closing question; then the servers and the
# simulators go.
stop() {
    [ -z "$stopped" ] || return 0
    stopped=1
    if [ -n "$orvanta" ] && alive "$orvanta"; then
        # A further Ctrl+C is not passed on: to Orvanta it would mean
        # "end without saving" while its question is up.
        # (A closed terminal takes the words, not the wait.)
        trap 'echo "demo: Orvanta was asked to quit: answer its question or close its window; it runs until then" >&2 || true' INT TERM HUP
        kill -TERM "$orvanta" 2>/dev/null || true
        if [ "$mode" = show ]; then
            echo "demo: asked Orvanta to quit; waiting until it ends (it may ask whether to save)" >&2 || true
            while alive "$orvanta"; do
                wait "$orvanta" 2>/dev/null || true
            done
        else
            # Offscreen, with no project open, nothing asks.
            drained_orvanta=$((SECONDS + StopWait))
            while alive "$orvanta" && [ "$SECONDS" -lt "$drained_orvanta" ]; do
                sleep 0.1
            done
        fi
        trap '' INT TERM HUP
    fi
    # The simulators end when their standard input closes.
    exec 3>&-
    collect
    if [ ${#ns_pids[@]} -gt 0 ]; then
        kill -TERM "${ns_pids[@]}" 2>/dev/null || true
    fi
    if ! drained_within "$StopWait"; then
        echo "demo: killing what did not end: ${ns_pids[*]}" >&2
        kill -KILL "${ns_pids[@]}" 2>/dev/null || true
        drained_within 5 || echo "demo: still running: ${ns_pids[*]}" >&2
    fi
    wait 2>/dev/null || true
}

show_log() {
    echo "--- $1" >&2
    tail -n 40 "$1" >&2 || true
}

# Waits until a line equal to $2 shows in the log $1 of the process $3.
wait_for_line() {
    local log=$1 line=$2 pid=$3 what=$4
    local deadline=$((SECONDS + Deadline))
    while ! grep -qx -- "$line" "$log" 2>/dev/null; do
        if ! alive "$pid"; then
            echo "demo: $what ended before \"$line\"" >&2
            show_log "$log"
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "demo: no \"$line\" from $what within $Deadline s" >&2
            show_log "$log"
            return 1
        fi
        sleep 0.2
    done
}

start_simulator() {
    local name=$1 address=$2 cards=$3
    "$bin/simcontroller" --address "$address" --udp --cascade "$cards" --model "$Model" \
        --part-size 1024 --receivers "$Receivers" --ports 2 --healthy --input "$Input" --tovel \
        --program-version "$ProgramVersion" \
        --report-first-frame \
        <"$tmp/hold" >"$tmp/$name.log" 2>&1 3>&- &
    sim_names+=("$name")
    sim_pids+=("$!")
}

inside() {
    mode=$1
    local lang=$2
    bin=$3
    tmp=$4
    keep=$5
    trap 'exit 143' TERM HUP
    trap 'exit 130' INT
    trap stop EXIT

    # The programs' own folders, lock files and local sockets, away from the
    # person's: a DeviceServer or Orvanta already running is not touched.
    if [ -n "${DISPLAY:-}" ] && [ -z "${XAUTHORITY:-}" ] && [ -f "$HOME/.Xauthority" ]; then
        export XAUTHORITY="$HOME/.Xauthority"
    fi
    home="$tmp/home"
    mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$tmp/tmp"
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" TMPDIR="$tmp/tmp"
    # The local sockets live in the runtime folder: one of the demo's own. A
    # Wayland display keeps being found where it was.
    if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${XDG_RUNTIME_DIR:-}" ]; then
        case "$WAYLAND_DISPLAY" in
            /*) ;;
            *) export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ;;
        esac
    fi
    mkdir -m 0700 "$tmp/run"
    export XDG_RUNTIME_DIR="$tmp/run"
    export KIVO_NETNS=private KIVO_DISCOVERY_INTERFACES=lo

    # The maker's descriptions of the simulated models, where a user puts
    # them: the programs read that folder after their own.
    local descriptions="$XDG_DATA_HOME/KivoOrv 2012/Devices"
    mkdir -p "$descriptions"
    cp "$here"/descriptions/*.xml "$descriptions"/
    if [ "$mode" = check ]; then
        export QT_QPA_PLATFORM=offscreen
    fi

    # Held open by this script alone: when it ends, however it ends, the
    # simulators read the end of their input and quit.
    mkfifo "$tmp/hold"
    exec 3<>"$tmp/hold"
    start_simulator cascade 127.0.0.2 2
    start_simulator single 127.0.0.3 1
    local i
    for i in "${!sim_pids[@]}"; do
        wait_for_line "$tmp/${sim_names[$i]}.log" ready "${sim_pids[$i]}" "the simulator ${sim_names[$i]}"
    done

    # The program's own way of recording the language; it ends at once.
    "$bin/Orvanta" "$lang" </dev/null >"$tmp/orvanta-lang.log" 2>&1 3>&- \
        || { show_log "$tmp/orvanta-lang.log"; fail "Orvanta $lang did not record the language"; }

    if [ "$mode" = check ]; then
        "$bin/Orvanta" </dev/null >"$tmp/orvanta.log" 2>&1 3>&- &
        orvanta=$!
        # Both simulators asked: the start page started the DeviceServer and
        # it found both controllers through discovery on loopback.
        for i in "${!sim_pids[@]}"; do
            wait_for_line "$tmp/${sim_names[$i]}.log" frame "${sim_pids[$i]}" "the simulator ${sim_names[$i]}"
        done
        alive "$orvanta" || { show_log "$tmp/orvanta.log"; fail "Orvanta ended on its own"; }
        local server="" pid
        collect
        for pid in "${ns_pids[@]}"; do
            if [ "/proc/$pid/exe" -ef "$bin/DeviceServer" ]; then
                server=$pid
            fi
        done
        [ -n "$server" ] || { show_log "$tmp/orvanta.log"; fail "no DeviceServer running"; }
        stop
        collect
        [ ${#ns_pids[@]} -eq 0 ] || fail "processes left after stopping: ${ns_pids[*]}"
        echo "demo: Orvanta, the DeviceServer and both simulators came up and stopped"
        return 0
    fi

    cat <<EOF
demo: simulated controllers (private network namespace, loopback only):
        127.0.0.2:5200  a cascade of two sending cards (model 0x6101, Kivomax HD)
        127.0.0.3:5200  one sending card of the same model
      each sending card has $Receivers receiving cards (128 x 128, model 0x4506) on each
      of its two ports, a $Input input and program version $ProgramVersion, which the
      controller plug-in reads; "$bin/makereceiverpackage" FOLDER 4506 makes a
      firmware package for those receiving cards, which report healthy
      temperatures, voltages, fans and power supplies to the monitoring.
demo: the maker's description of the model (two outputs) is in
      $descriptions
demo: starting Orvanta; close it or press Ctrl+C here to stop everything.
demo: its files live in $tmp until then; a project saved into the
      wizard's default folder, $home/Documents, is kept
      at the end in $keep.
EOF
    "$bin/Orvanta" </dev/null 3>&- &
    orvanta=$!
    local status=0
    wait "$orvanta" || status=$?
    return "$status"
}

if [ "${1:-}" = --inside ]; then
    shift
    inside "$@"
    exit $?
fi

# ---------------------------------------------------------------------------
# Outside: check what is needed, make the namespace and the temporary folder.

mode=show
lang=en
build=""
while [ $# -gt 0 ]; do
    case $1 in
        --check) mode=check ;;
        --lang)
            [ $# -ge 2 ] || fail "--lang takes en or zh"
            lang=$2
            shift
            ;;
        --lang=*) lang=${1#--lang=} ;;
        -h | --help)
            usage
            exit 0
            ;;
        -*)
            usage >&2
            exit 2
            ;;
        *)
            [ -z "$build" ] || { usage >&2; exit 2; }
            build=$1
            ;;
    esac
    shift
done
case $lang in
    en | zh) ;;
    *) fail "--lang takes en or zh" ;;
esac

build=${build:-$root/build}
[ -d "$build" ] || fail "no build folder $build. Build first (bash scripts/build.sh), or name your build folder."
bin="$(cd "$build" && pwd)/bin"
missing=()
for file in Orvanta DeviceServer simcontroller Devices/KivomaxHD.xml deciveSupport/deviceSupport.xml \
    ../lib/libTovel.so TovelRC/Devices/KivomaxHD.xml KivoTestTool scripts/UpdateSerialDriver makereceiverpackage \
    ColorTempData/ColorData.txt Document/en/Orvanta-UserGuide-en.pdf Document/zh-CN/Orvanta-UserGuide-zh-CN.pdf; do
    [ -e "$bin/$file" ] || missing+=("${file#../}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "demo: missing in $bin: ${missing[*]}" >&2
    echo "demo: build them with: cmake --build $build --target $Targets" >&2
    exit 1
fi
for tool in unshare ip mkfifo id; do
    command -v "$tool" >/dev/null || fail "needs $tool (util-linux, iproute2, coreutils)"
done

if [ "$mode" = show ]; then
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        fail "no display (DISPLAY or WAYLAND_DISPLAY): run it on your desktop or under xvfb-run, or use --check"
    fi
    if [ -z "${WAYLAND_DISPLAY:-}" ]; then
        case $DISPLAY in
            :* | unix:* | /*) ;;
            *) fail "DISPLAY=$DISPLAY is a network display, which the private network namespace cannot reach; run it on a local display" ;;
        esac
    fi
fi

if ! "$here/private-netns.sh" --can; then
    reason="cannot make a private network namespace here (needs root or unprivileged user namespaces)"
    if [ "$mode" = check ]; then
        echo "demo: $reason; skipped" >&2
        exit 77
    fi
    fail "$reason; run it as root, e.g. sudo --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR $0"
fi

# The programs' local sockets live below this folder: a long TMPDIR leaves
# them no room in a socket's address, and /tmp is used instead.
base=${TMPDIR:-/tmp}
[ ${#base} -le 40 ] || base=/tmp
tmp=$(mktemp -d "$base/orvanta-demo.XXXXXX")
# Kept: what was saved into the wizard's default folder (the documents
# folder of the demo's home) outlives the temporary folder.
keep="$HOME/orvanta-demo-projects"
finish() {
    local documents="$tmp/home/Documents" kept=""
    if [ -d "$documents" ] && [ -n "$(ls -A "$documents" 2>/dev/null)" ]; then
        kept=$(mkdir -p "$keep" && mktemp -d "$keep/$(date +%Y-%m-%d-%H%M%S).XXXX") \
            && cp -a "$documents"/. "$kept"/ || kept=""
        if [ -n "$kept" ]; then
            echo "demo: the projects saved into the wizard's default folder are kept in $kept" || true
        else
            echo "demo: the projects saved into the wizard's default folder could not be kept in $keep; they stay in $documents" >&2 || true
            return
        fi
    elif [ "$mode" = show ]; then
        echo "demo: nothing was saved into the wizard's default folder" || true
    fi
    rm -rf "$tmp"
    [ "$mode" != show ] || echo "demo: removed $tmp" || true
}
trap finish EXIT

"$here/private-netns.sh" bash "$self" --inside "$mode" "$lang" "$bin" "$tmp" "$keep" &
child=$!
signalled=""
# Ctrl+C or a stop request reaches the inside as TERM: it stops what it
# started and ends; the folder goes after that.
trap 'signalled=1; kill -TERM "$child" 2>/dev/null || true' INT TERM HUP
status=0
while :; do
    if wait "$child"; then
        status=0
    else
        status=$?
    fi
    kill -0 "$child" 2>/dev/null || break
done
if [ -n "$signalled" ] && [ "$status" -ne 0 ]; then
    exit 130
fi
exit "$status"
