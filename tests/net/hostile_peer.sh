#!/usr/bin/env bash
# A tarko-sim host on 127.0.0.1 and the hostile peer at its table: every hostile try is refused
# or closed with its reason, and the host plays its games to the end with no digest differing.
# With "withhold", the peer keeps its reveals back: it is told so and let go, and joins again.
# usage: hostile_peer.sh <tarko-sim> <work folder> [withhold]
set -u

sim=$1
work=$2
withhold=${3:-}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
net_begin

# The host and the peer take the code from the environment.
export TARKO_JOIN_CODE=HQSTLE
games=60
# Enough games that the table still plays when the peer joins again.
[ "$withhold" = withhold ] && games=500
start_host --players 2 --games "$games"

/usr/bin/python3 "$here/hostile_peer.py" "$port" ${withhold:+"$withhold"}
peer=$?
wait "$host_pid"
host=$?
pids=()
cat "$work/host.out"
if [ "$peer" -ne 0 ] || [ "$host" -ne 0 ]; then
    fail "hostile peer $peer, host $host"
fi
grep -q "^games $games players 2 seed 0 wins " "$work/host.out" || fail "no summary"
