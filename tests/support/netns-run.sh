#!/bin/sh
# Runs a command in a private network namespace with only loopback up
# (private-netns.sh: as root, or in a user namespace for anyone else), so
# that broadcasts never leave the test. Where no namespace can be made the
# command still runs, with KIVO_NETNS=unavailable so that it can skip.
#
# When the command ends, whatever it left running in the namespace (a
# DeviceServer after a crash, a simulator) is killed: it would hold the
# test's output open and keep ctest waiting until its time-out. The same
# happens when this script is itself killed, even by SIGKILL as ctest does on
# a time-out: a watcher that ignores signals reads a pipe only this script
# holds open, and sweeps the namespace once the pipe closes. A sweep looks
# again after each round of kills until nothing is left, so that a process
# started while it kills (a server started again) goes too.
here=$(dirname "$0")
if "$here/private-netns.sh" --can; then
    exec "$here/private-netns.sh" sh -c '
        me=/proc/self/ns/net
        # Built-ins only: a sweep starts no process that it would find. An
        # ended process waiting to be reaped has left the namespace.
        sweep() {
            while :; do
                found=""
                for dir in /proc/[0-9]*; do
                    pid=${dir#/proc/}
                    [ "$pid" = "$1" ] && continue
                    [ "$pid" = "$$" ] && continue
                    if [ "$dir/ns/net" -ef "$me" ]; then
                        found=1
                        kill -9 "$pid" 2>/dev/null
                    fi
                done
                [ -n "$found" ] || return 0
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
