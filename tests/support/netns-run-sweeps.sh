#!/bin/sh
# Checks that netns-run.sh leaves nothing running in its namespace, whether
# the command ends by itself or the script is killed (ctest sends SIGKILL on
# a time-out), and also when what it kills is started again at once. A
# process that setsid() detached stands for a DeviceServer the test started.
# Skips (77) where no private network namespace can be made.
here=$(dirname "$0")
"$here/private-netns.sh" --can || exit 77
command -v setsid >/dev/null 2>&1 || exit 77
run=$here/netns-run.sh
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/pids" || exit 1
fail=0

# The processes in the network namespace $1 (its /proc/PID/ns/net link).
in_namespace() {
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/ns/net" 2>/dev/null)" = "$1" ] && echo "${proc#/proc/}"
    done
}
# Waits up to 10 s until nothing runs in the namespace $1.
check_empty() {
    looks=0
    while left=$(in_namespace "$1"); [ -n "$left" ]; do
        looks=$((looks + 1))
        if [ "$looks" -gt 100 ]; then
            echo "FAIL: $case: still running in the namespace:" $left >&2
            kill -9 $left 2>/dev/null
            fail=1
            return
        fi
        sleep 0.1
    done
}

case="the command ends by itself"
"$run" sh -c 'setsid sleep 1000 </dev/null >/dev/null 2>&1 & readlink /proc/self/ns/net > "$1"; exit 3' netns "$dir/pids" &
script=$!
read -r ns < "$dir/pids"
wait "$script"
rc=$?
[ "$rc" = 3 ] || { echo "FAIL: $case: status $rc, not the command's 3" >&2; fail=1; }
check_empty "$ns"

# A supervisor that starts its server again the moment it ends, detached.
restarting='setsid sh -c "while :; do sleep 1000; done" </dev/null >/dev/null 2>&1 &'
case="a server started again as it is killed"
"$run" sh -c "$restarting $restarting $restarting $restarting $restarting $restarting $restarting $restarting"' readlink /proc/self/ns/net > "$1"; exit 0' netns "$dir/pids" &
script=$!
read -r ns < "$dir/pids"
wait "$script"
check_empty "$ns"

for signal in KILL TERM HUP; do
    case="the script is killed by SIG$signal"
    "$run" sh -c "$restarting"' setsid sleep 1000 </dev/null >/dev/null 2>&1 & readlink /proc/self/ns/net > "$1"; exec sleep 1000' netns "$dir/pids" &
    script=$!
    read -r ns < "$dir/pids"
    kill -s "$signal" "$script"
    wait "$script" 2>/dev/null
    check_empty "$ns"
done

[ "$fail" = 0 ] && echo "netns-run.sh sweeps its namespace in every case"
exit $fail
