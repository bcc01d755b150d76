#!/bin/sh
# Runs a command in a private network namespace of its own with only
# loopback up, as the user who runs this script:
#   private-netns.sh COMMAND [ARGUMENTS...]
#   private-netns.sh --can     0 where one can be made here, else 1
# Root makes the namespace directly. Anyone else makes it inside a user
# namespace where they are root just long enough to bring loopback up, and
# then runs the command in a user namespace below it that maps them back to
# their own user and group ids: the command sees the ids it has outside,
# and nothing of root's. Files of other users show as owned by nobody there.
# Every step replaces the one before it, so that the command keeps this
# script's process id (a signal to it reaches the command). Ends with 77,
# having run nothing, where no namespace can be made.
way=""
if unshare --net true 2>/dev/null; then
    way=root
elif unshare --map-root-user --net unshare --user --map-user=0 --map-group=0 true 2>/dev/null; then
    way=user
fi
if [ "${1:-}" = --can ]; then
    [ -n "$way" ]
    exit $?
fi
if [ $# -eq 0 ]; then
    echo "usage: private-netns.sh COMMAND [ARGUMENTS...] | --can" >&2
    exit 2
fi
case $way in
    root)
        exec unshare --net sh -c 'ip link set lo up || exit 1; exec "$@"' private-netns "$@"
        ;;
    user)
        exec unshare --map-root-user --net sh -c '
            ip link set lo up || exit 1
            uid=$1 gid=$2
            shift 2
            exec unshare --user --map-user="$uid" --map-group="$gid" "$@"' private-netns "$(id -u)" "$(id -g)" "$@"
        ;;
esac
echo "private-netns.sh: cannot make a private network namespace here (needs root or unprivileged user namespaces)" >&2
exit 77
