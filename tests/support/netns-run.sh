#!/bin/sh
# Runs a command in a private network namespace with only loopback up, so
# that broadcasts never leave the test. Where unshare is not allowed the
# command still runs, with KIVO_NETNS=unavailable so that it can skip.
#
# When the command ends, whatever it left running in the namespace (a
# DeviceServer after a crash, a simulator) is killed: it would hold the
# test's output open and keep ctest waiting until its time-out.
if unshare -n true 2>/dev/null; then
    exec unshare -n sh -c '
        ip link set lo up || exit 1
        KIVO_NETNS=private KIVO_DISCOVERY_INTERFACES=lo "$@"
        rc=$?
        me=$(readlink /proc/$$/ns/net)
        for pid in $(stat -c %N /proc/[0-9]*/ns/net 2>/dev/null | grep -F "$me" | sed -n "s|^.*/proc/\([0-9]*\)/ns/net.*|\1|p"); do
            [ "$pid" = "$$" ] || kill -9 "$pid" 2>/dev/null
        done
        exit $rc' netns-run "$@"
fi
KIVO_NETNS=unavailable exec "$@"
