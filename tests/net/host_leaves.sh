#!/usr/bin/env bash
# The host of a table on 127.0.0.1 goes in the middle of a game: each joining machine given
# --keep writes the game under way to its file in the saved-game format, says so and exits with
# status 4; one given a file it cannot write says that and exits with the table's failure, 3.
# usage: host_leaves.sh <tarko-sim> <work folder>
set -u

sim=$1
work=$2
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
net_begin

export TARKO_JOIN_CODE=K7Q2MX
# Far more games than can be played before the host goes.
start_host --players 3 --games 100000000

"$sim" --join "127.0.0.1:$port" --name Kept --games 100000000 --keep "$work/kept.json" \
    >"$work/kept.out" 2>"$work/kept.err" &
kept_pid=$!
pids+=("$kept_pid")
"$sim" --join "127.0.0.1:$port" --name Lost --games 100000000 --keep "$work/missing/lost.json" \
    >"$work/lost.out" 2>"$work/lost.err" &
lost_pid=$!
pids+=("$lost_pid")

# The games are under way once the host's first state digests have come back; give them a moment.
sleep 2
kill -0 "$host_pid" 2>/dev/null || fail "the host ended before it was sent away"
kill "$host_pid"

wait "$kept_pid"
kept_status=$?
wait "$lost_pid"
lost_status=$?
pids=()

[ "$kept_status" -eq 4 ] || fail "the machine with a file to keep ended with status $kept_status"
grep -q "the game under way is kept in $work/kept.json" "$work/kept.err" ||
    fail "the machine did not say where the game is kept"
head -c 1 "$work/kept.json" | grep -q '{' || fail "the kept file is not a saved game"
grep -q '"seats"' "$work/kept.json" || fail "the kept file has no seats"
[ ! -e "$work/kept.json.partial" ] || fail "a partial file was left behind"
[ ! -s "$work/kept.out" ] || fail "the machine printed a summary of unfinished games"

[ "$lost_status" -eq 3 ] || fail "the machine that could not keep ended with status $lost_status"
grep -q "could not be written to $work/missing/lost.json" "$work/lost.err" ||
    fail "the machine did not say its file could not be written"
echo "kept: $(wc -c <"$work/kept.json") bytes"
