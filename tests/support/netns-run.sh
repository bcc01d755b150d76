#!/bin/sh
# Runs a command in a private network namespace with only loopback up, so
# that broadcasts never leave the test. Where unshare is not allowed the
# command still runs, with KIVO_NETNS=unavailable so that it can skip.
#
# When the command ends, whatever it left running in the namespace (a
# DeviceServer after a crash, a simulator) is killed: it would hold the
# test's output open and keep ctest waiting until its time-out. The same
# happens when this script is itself killed, even by SIGKILL as ctest does on
# a time-out: a watcher that ignores signals reads a pipe only this script
# holds open, and sweeps the namespace once the pipe closes.
if unshare -n true 2>/dev/null; then
    exec unshare -n sh -c '
        ip link set lo up || exit 1
        me=$(readlink /proc/$$/ns/net)
        sweep() {
            for pid in $(stat -c %N /proc/[0-9]*/ns/net 2>/dev/null | grep -F "$me" | sed -n "s|^.*/proc/\([0-9]*\)/ns/net.*|\1|p"); do
                [ "$pid" = "$1" ] || kill -9 "$pid" 2>/dev/null
            done
        }
        if dir=$(mktemp -d 2>/dev/null) && mkfifo "$dir/alive" 2>/dev/null; then
            (
                trap "" INT TERM HUP QUIT
                self=$(sh -c "echo \$PPID")
                cat "$dir/alive" >/dev/null
                sweep "$self"
            ) </dev/null >/dev/null 2>&1 &
            exec 9>"$dir/alive"
            rm -rf "$dir"
        fi
        KIVO_NETNS=private KIVO_DISCOVERY_INTERFACES=lo "$@" 9>&-
        rc=$?
        sweep $$
        exit $rc' netns-run "$@"
fi
KIVO_NETNS=unavailable exec "$@"
