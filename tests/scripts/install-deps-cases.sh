#!/bin/sh
# scripts/install-deps.sh as each kind of user meets it, with stand-ins for
# id, dpkg-query, sudo and apt-get that note what they were asked, so that
# nothing is installed and the real user does not matter:
#   install-deps-cases.sh <scripts/install-deps.sh>
set -eu
script=$1
bash=$(command -v bash)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# case <name> <uid> <sudo: yes|no> <missing packages> <expected exit> <expected calls> <expected text>
run_case() {
    name=$1 uid=$2 sudo=$3 missing=$4 want_rc=$5 want_calls=$6 want_text=$7
    bin="$tmp/$name/bin with space"
    mkdir -p "$bin"
    calls="$tmp/$name/calls"
    : >"$calls"
    for tool in grep dirname basename; do
        ln -s "$(command -v "$tool")" "$bin/$tool"
    done
    cat >"$bin/id" <<EOF
#!$bash
echo $uid
EOF
    cat >"$bin/dpkg-query" <<EOF
#!$bash
for p in $missing; do
    [ "\$p" = "\${@: -1}" ] && exit 1
done
printf 'install ok installed'
EOF
    cat >"$bin/apt-get" <<EOF
#!$bash
echo "apt-get \$*" >>"$calls"
EOF
    if [ "$sudo" = yes ]; then
        cat >"$bin/sudo" <<EOF
#!$bash
echo "sudo" >>"$calls"
exec "\$@"
EOF
    fi
    # The stand-ins only: the tools linked in are the system's own.
    chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"
    if [ "$sudo" = yes ]; then
        chmod +x "$bin/sudo"
    fi
    rc=0
    PATH="$bin" "$bash" "$script" >"$tmp/$name/out" 2>&1 || rc=$?
    said=$(cat "$tmp/$name/out")
    got_calls=$(tr '\n' ';' <"$calls")
    fault=""
    [ "$rc" = "$want_rc" ] || fault="exit $rc, expected $want_rc"
    [ "$got_calls" = "$want_calls" ] || fault="$fault; calls '$got_calls', expected '$want_calls'"
    for text in $want_text; do
        case "$said" in
            *"$text"*) ;;
            *) fault="$fault; no '$text' in what it said" ;;
        esac
    done
    if [ -n "$fault" ]; then
        echo "FAIL $name: $fault"
        echo "$said" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

# A user without sudo is told which packages are missing and what to do,
# and nothing is run.
run_case user-without-sudo 1000 no "lintian clang-14" 1 "" "lintian clang-14 root apt-get"
# Nothing missing: nothing to do, whoever runs it.
run_case user-nothing-missing 1000 no "" 0 "" ""
run_case root-installs 0 no "lintian" 0 \
    "apt-get update;apt-get install -y --no-install-recommends lintian;" ""
run_case user-with-sudo 1000 yes "strace valgrind" 0 \
    "sudo;apt-get update;sudo;apt-get install -y --no-install-recommends strace valgrind;" ""

[ "$failures" -eq 0 ]
