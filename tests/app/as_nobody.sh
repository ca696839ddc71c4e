#!/usr/bin/env bash
# Runs tests of a Google Test program as the user nobody (65534), for the tests that need a user
# whom file permissions bind: root writes into read-only folders. HOME, the XDG folders and TMPDIR
# point into a new folder that nobody owns, removed at the end.
# usage: as_nobody.sh <test program> <gtest filter>
# Exit status 77 (skipped), with the reason, when not run as root (the program's own entries run
# the tests as this user already), when setpriv cannot change the user or when nobody cannot reach
# the program.
set -u

program=$1
filter=$2

skip() {
    echo "[  SKIPPED ] $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "not run as root: the test ran as this user in its own entry"
command -v setpriv >/dev/null || skip "setpriv (util-linux) is not installed"
setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null ||
    skip "setpriv cannot change to the user nobody here"
setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$program" ||
    skip "the user nobody cannot run $program (a folder on its path is closed to others)"

home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime"
chown -R 65534:65534 "$home"

setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" \
    "$program" --gtest_filter="$filter" >"$home/output" 2>&1
status=$?
cat "$home/output"
if [ "$status" -eq 0 ] && ! grep -q '^\[       OK \]' "$home/output" &&
    ! grep -q '^\[  SKIPPED \]' "$home/output"; then
    echo "no test matched $filter" >&2
    exit 1
fi
exit "$status"
