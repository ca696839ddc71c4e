#!/usr/bin/env bash
# A table of four tarko-sim processes on 127.0.0.1: a host and three joining machines, one
# computer seat each at mixed skills, play many games; every process prints the same summary
# line, and the host saw no machine's state digest differ from its own (it exits 1 if one did).
# With "stall", the first joining machine stops for three seconds in the middle of the games: the
# others say whom they wait for, once a second, and the games end the same.
# usage: table_processes.sh <tarko-sim> <games> <work folder> [stall]
set -u

sim=$1
games=$2
work=$3
stall=${4:-}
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

# The code comes through the environment, as a person would keep it off the command line.
export TARKO_JOIN_CODE=K7Q2MX
"$sim" --host 127.0.0.1:0 --games "$games" --skill easy,classic,strong,classic \
    >"$work/host.out" 2>"$work/host.err" &
pids+=("$!")
host_pid=$!

port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^table open on port \([0-9]*\)$/\1/p' "$work/host.err")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || fail "the host did not open its table"

for guest in 1 2 3; do
    "$sim" --join "127.0.0.1:$port" --name "Guest$guest" --games "$games" \
        >"$work/guest$guest.out" 2>"$work/guest$guest.err" &
    pids+=("$!")
done

if [ "$stall" = stall ]; then
    stalled=${pids[1]}
    # Only once every seat is taken does a roll wait for the stopped machine.
    for _ in $(seq 300); do
        grep -q '^every seat taken' "$work/host.err" && break
        sleep 0.1
    done
    sleep 0.5
    kill -STOP "$stalled"
    sleep 3
    kill -CONT "$stalled"
fi

status=0
for pid in "${pids[@]}"; do
    code=0
    wait "$pid" || code=$?
    if [ "$pid" = "$host_pid" ]; then status=$code; fi
done
pids=()
[ "$status" -eq 0 ] || fail "the host ended with status $status"

expected=$(cat "$work/host.out")
case "$expected" in
    "games $games players 4 seed 0 wins "*) ;;
    *) fail "the host printed '$expected'" ;;
esac
for guest in 1 2 3; do
    [ "$(cat "$work/guest$guest.out")" = "$expected" ] ||
        fail "guest $guest printed '$(cat "$work/guest$guest.out")', the host '$expected'"
done
grep -q ' mismatches 0 ' "$work/host.err" || fail "a state digest differed"
if [ "$stall" = stall ]; then
    grep -q '^Waiting for Guest1\.\.\. [0-9]* s$' "$work/host.err" ||
        fail "the host did not say it was waiting for Guest1"
    # Once a second at most while it waits, not at every wake-up.
    [ "$(grep -c '^Waiting for ' "$work/host.err")" -le 10 ] ||
        fail "the host said it was waiting too often"
fi
echo "$expected"
