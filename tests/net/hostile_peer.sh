#!/usr/bin/env bash
# A tarko-sim host on 127.0.0.1 and the hostile peer at its table: every hostile try is refused
# or closed with its reason, and the host plays its games to the end with no digest differing.
# usage: hostile_peer.sh <tarko-sim> <work folder>
set -u

sim=$1
work=$2
here=$(dirname "${BASH_SOURCE[0]}")
rm -rf "$work"
mkdir -p "$work"

host_pid=""
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT

code=HQSTLE
"$sim" --host 127.0.0.1:0 --code "$code" --players 2 --games 60 >"$work/host.out" 2>"$work/host.err" &
host_pid=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^table open on port \([0-9]*\)$/\1/p' "$work/host.err")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "FAIL: the host did not open its table" >&2; exit 1; }

/usr/bin/python3 "$here/hostile_peer.py" "$port" "$code"
peer=$?
wait "$host_pid"
host=$?
host_pid=""
cat "$work/host.out"
if [ "$peer" -ne 0 ] || [ "$host" -ne 0 ]; then
    echo "FAIL: hostile peer $peer, host $host" >&2
    cat "$work/host.err" >&2
    exit 1
fi
grep -q '^games 60 players 2 seed 0 wins ' "$work/host.out" || { echo "FAIL: no summary" >&2; exit 1; }
