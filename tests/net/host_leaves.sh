#!/usr/bin/env bash
# The host of a table on 127.0.0.1 goes in the middle of a game: each joining machine given
# --keep writes the game under way to its file in the saved-game format, says so and exits with
# status 4; one given a file it cannot write says that and exits with the table's failure, 3.
# usage: host_leaves.sh <tarko-sim> <work folder>
set -u

sim=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

pids=()
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for file in "$work"/*.err; do
        echo "--- $file" >&2
        cat "$file" >&2
    done
    exit 1
}

export TARKO_JOIN_CODE=K7Q2MX
# Far more games than can be played before the host goes.
"$sim" --host 127.0.0.1:0 --players 3 --games 100000000 >"$work/host.out" 2>"$work/host.err" &
host_pid=$!
pids+=("$host_pid")

port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^table open on port \([0-9]*\)$/\1/p' "$work/host.err")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || fail "the host did not open its table"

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
