#!/usr/bin/env bash
# The demo's stop, with stand-ins for the programs it starts: Ctrl+C asks
# Orvanta once to quit, and the demo waits for Orvanta's answer to its
# closing question however long it takes; a second Ctrl+C is not passed on
# (to Orvanta it would mean "end without saving"); the simulators stop only
# once Orvanta has ended; the project Orvanta saved into the wizard's default
# folder outlives the demo's temporary folder. Skips (77) where no private
# network namespace can be made.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/private-netns.sh" --can || exit 77
command -v setsid >/dev/null 2>&1 || exit 77

work=$(mktemp -d) || exit 1
demo=""
cleanup() {
    [ -z "$demo" ] || kill -KILL -- "-$demo" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- the demo said:" >&2
    cat "$work/demo.out" >&2
    echo "--- what its programs did:" >&2
    cat "$events" >&2
    exit 1
}

bin="$work/build/bin"
events="$work/events"
answer="$work/answer"
: >"$events"
mkfifo "$answer" || exit 1
mkdir -p "$work/build/lib" "$work/person" "$work/tmp"
: >"$work/build/lib/libTovel.so"
for file in Devices/KivomaxHD.xml deciveSupport/deviceSupport.xml TovelRC/Devices/KivomaxHD.xml \
    ColorTempData/ColorData.txt Document/en/Orvanta-UserGuide-en.pdf Document/zh-CN/Orvanta-UserGuide-zh-CN.pdf \
    DeviceServer KivoTestTool scripts/UpdateSerialDriver makereceiverpackage; do
    mkdir -p "$(dirname "$bin/$file")"
    : >"$bin/$file"
done

# Orvanta with unsaved work: every quit request shows its question (noted
# in the events); the answer "save" comes through the fifo, and it saves
# the project into the documents folder and ends.
cat >"$bin/Orvanta" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] || exit 0
trap 'echo "orvanta asks whether to save" >>"$DEMO_STOP_EVENTS"' TERM
echo "orvanta runs" >>"$DEMO_STOP_EVENTS"
cat "$DEMO_STOP_ANSWER" >/dev/null &
reader=$!
while kill -0 "$reader" 2>/dev/null; do
    wait "$reader"
done
mkdir -p "$HOME/Documents" && echo project >"$HOME/Documents/Hall.srcx"
echo "orvanta saved and ended" >>"$DEMO_STOP_EVENTS"
EOF
# A simulator: ready at once, ends when its input closes or on a signal.
cat >"$bin/simcontroller" <<'EOF'
#!/bin/sh
trap 'echo "simulator stopped" >>"$DEMO_STOP_EVENTS"; exit 0' TERM INT HUP
echo ready
cat >/dev/null
echo "simulator stopped" >>"$DEMO_STOP_EVENTS"
EOF
chmod +x "$bin/Orvanta" "$bin/simcontroller" "$bin/DeviceServer" "$bin/KivoTestTool" "$bin/makereceiverpackage" \
    "$bin/scripts/UpdateSerialDriver"

# Waits up to 30 s until `condition` holds.
within() {
    local looks=0
    until "$@"; do
        looks=$((looks + 1))
        [ "$looks" -le 300 ] || return 1
        sleep 0.1
    done
}
count() { grep -cx -- "$1" "$events"; }
# counted EVENT OP NUMBER: the event's count compared.
counted() { [ "$(count "$1")" "$2" "$3" ]; }
said() { grep -qF -- "$1" "$work/demo.out"; }
ended() { ! kill -0 "$demo" 2>/dev/null; }

# In a process group of its own, as a terminal's foreground job: Ctrl+C
# reaches the whole group, and is not ignored as it is by a background job.
DEMO_STOP_EVENTS=$events DEMO_STOP_ANSWER=$answer DISPLAY=:0 HOME="$work/person" TMPDIR="$work/tmp" \
    env --default-signal=INT,QUIT setsid bash "$here/demo.sh" "$work/build" >"$work/demo.out" 2>&1 </dev/null &
demo=$!

within counted "orvanta runs" = 1 || fail "Orvanta was not started"
within said "demo: starting Orvanta" || fail "the demo did not say that Orvanta starts"
said "$work/person/orvanta-demo-projects" || fail "the demo did not say where saved projects are kept"

kill -INT -- "-$demo"
within counted "orvanta asks whether to save" -ge 1 || fail "Ctrl+C did not ask Orvanta to quit"
within said "waiting until it ends" || fail "the demo did not say it waits for Orvanta"
# The second Ctrl+C, while the question is up.
kill -INT -- "-$demo"
within said "answer its question or close its window" || fail "the second Ctrl+C was not told"
[ "$(count "orvanta asks whether to save")" = 1 ] || fail "Orvanta was asked more than once to quit"
[ "$(count "simulator stopped")" = 0 ] || fail "the simulators stopped before Orvanta ended"
ended && fail "the demo ended while Orvanta asked"

echo save >"$answer"
within ended || fail "the demo did not end after Orvanta did"
wait "$demo"
status=$?
demo=""
[ "$status" = 130 ] || fail "the demo ended with $status, not 130 as after Ctrl+C"
[ "$(sed -n '1,/orvanta saved and ended/p' "$events" | grep -c "simulator stopped")" = 0 ] \
    || fail "a simulator stopped before Orvanta ended"
[ "$(count "simulator stopped")" -ge 2 ] || fail "the simulators were not stopped"
kept=$(find "$work/person/orvanta-demo-projects" -name Hall.srcx 2>/dev/null)
[ -n "$kept" ] || fail "the saved project was not kept"
said "kept in $(dirname "$kept")" || fail "the demo did not say where the project is kept"
[ -z "$(ls -A "$work/tmp")" ] || fail "the demo's temporary folder is left: $(ls -A "$work/tmp")"
echo "the demo asks Orvanta once, waits for its answer and then stops the rest"
