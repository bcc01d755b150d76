#!/bin/sh
# Runs a command on a private X display of WIDTHxHEIGHT with a window
# manager (openbox), so that windows get real frames and a real screen:
#   xvfb-wm-run.sh WIDTHxHEIGHT command [arguments...]
# The command sees DISPLAY and QT_QPA_PLATFORM=xcb, no session bus and no
# GLX. Ends with 77 (skipped) where Xvfb or openbox is not installed. The display listens on no TCP port.
size=$1
shift
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed" >&2
        exit 77
    fi
done
work=$(mktemp -d) || exit 1
xpid=""
wmpid=""
tidy() {
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap tidy EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display and writes its number once it takes clients;
# the window manager is there once it has run its start-up command: its
# check window on the root comes earlier, while it is still starting, and a
# window mapped then may never be managed (it stays unmapped for good).
# Under load a display taken by a neighbour's Xvfb as this one started can
# leave openbox without a display: the pair is started again then.
start_display() {
    rm -f "$work/display"
    mkfifo "$work/display" || return 2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xpid=$!
    read -r number <"$work/display"
    if [ -z "$number" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
    rm -f "$work/wm-ready"
    # The path goes through the environment: openbox splits its start-up
    # command as a shell would, and the folder may hold any character.
    HOME="$work" WM_READY="$work/wm-ready" openbox --sm-disable --startup 'sh -c ": >\"$WM_READY\""' \
        >"$work/openbox.log" 2>&1 &
    wmpid=$!
    tries=0
    until [ -e "$work/wm-ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ] || ! kill -0 "$wmpid" 2>/dev/null; then
            echo "openbox did not start on $DISPLAY:" >&2
            cat "$work/openbox.log" "$work/xvfb.log" >&2
            return 1
        fi
        sleep 0.05
    done
    return 0
}
attempt=1
until start_display; do
    [ $? -eq 2 ] && exit 1
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    wmpid=""
    xpid=""
    attempt=$((attempt + 1))
    [ "$attempt" -gt 3 ] && exit 1
    echo "starting the display again (attempt $attempt)" >&2
done

# The private display has no desktop session behind it: no session bus to
# reach (the desktop's own would be another user's or none), and windows are
# drawn without GLX, as the offscreen runs draw them. Both libraries lose a
# few bytes of their own when they start, which the sanitized run reports.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" QT_XCB_GL_INTEGRATION=none QT_QPA_PLATFORM=xcb "$@"
rc=$?
tidy
trap - EXIT
exit $rc
