#!/usr/bin/env bash
# A tarko-sim host on 127.0.0.1 and the hostile peer at its table: every hostile try is refused
# or closed with its reason, and the host plays its games to the end with no digest differing.
# usage: hostile_peer.sh <tarko-sim> <work folder>
set -u

sim=$1
work=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
net_begin

# The host and the peer take the code from the environment.
export TARKO_JOIN_CODE=HQSTLE
start_host --players 2 --games 60

/usr/bin/python3 "$here/hostile_peer.py" "$port"
peer=$?
wait "$host_pid"
host=$?
pids=()
cat "$work/host.out"
if [ "$peer" -ne 0 ] || [ "$host" -ne 0 ]; then
    fail "hostile peer $peer, host $host"
fi
grep -q '^games 60 players 2 seed 0 wins ' "$work/host.out" || fail "no summary"
