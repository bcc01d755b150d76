#!/bin/sh
# Checks that netns-run.sh leaves nothing running in its namespace, whether
# the command ends by itself or the script is killed (ctest sends SIGKILL on
# a time-out). A process that setsid() detached stands for a DeviceServer
# the test started. Skips (77) where unshare is not allowed.
unshare -n true 2>/dev/null || exit 77
command -v setsid >/dev/null 2>&1 || exit 77
run=$(dirname "$0")/netns-run.sh
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/pids" || exit 1
fail=0

gone() { timeout 10 tail -s 0.1 --pid="$1" -f /dev/null; }
check_gone() {
    for pid in "$@"; do
        if ! gone "$pid"; then
            echo "FAIL: $case: process $pid still runs in the namespace" >&2
            kill -9 "$pid" 2>/dev/null
            fail=1
        fi
    done
}

case="the command ends by itself"
"$run" sh -c 'setsid sleep 1000 </dev/null >/dev/null 2>&1 & echo $! > "$1"; exit 3' netns "$dir/pids" &
script=$!
read -r left < "$dir/pids"
wait "$script"
rc=$?
[ "$rc" = 3 ] || { echo "FAIL: $case: status $rc, not the command's 3" >&2; fail=1; }
check_gone "$left"

for signal in KILL TERM HUP; do
    case="the script is killed by SIG$signal"
    "$run" sh -c 'setsid sleep 1000 </dev/null >/dev/null 2>&1 & echo "$$ $!" > "$1"; exec sleep 1000' netns "$dir/pids" &
    script=$!
    read -r command left < "$dir/pids"
    kill -s "$signal" "$script"
    wait "$script" 2>/dev/null
    check_gone "$command" "$left"
done

[ "$fail" = 0 ] && echo "netns-run.sh sweeps its namespace in every case"
exit $fail
