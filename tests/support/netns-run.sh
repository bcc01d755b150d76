#!/bin/sh
# Runs a command in a private network namespace with only loopback up, so
# that broadcasts never leave the test. Where unshare is not allowed the
# command still runs, with KIVO_NETNS=unavailable so that it can skip.
if unshare -n true 2>/dev/null; then
    exec unshare -n sh -c 'ip link set lo up && KIVO_NETNS=private KIVO_DISCOVERY_INTERFACES=lo exec "$@"' netns-run "$@"
fi
KIVO_NETNS=unavailable exec "$@"
