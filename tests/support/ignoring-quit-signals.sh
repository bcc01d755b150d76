#!/bin/sh
# Runs a test as a program started in the background or under nohup is:
# with SIGINT and SIGHUP ignored, which every program it starts inherits.
#   tests/support/ignoring-quit-signals.sh <test program> [arguments]
trap '' INT HUP
exec "$@"
