#!/usr/bin/env bash
# A table of four tarko-sim processes on 127.0.0.1: a host and three joining machines, one
# computer seat each at mixed skills (each joining machine brings its own), play many games;
# every process prints the same summary line, and the host saw no machine's state digest differ
# from its own (it exits 1 if one did).
# With "stall", the first joining machine stops for three seconds in the middle of the games: the
# others say whom they wait for, once a second, and the games end the same.
# With "watch", a fifth machine joins to watch once the games are under way: it is sent how they
# have gone and the game as it stands, follows them and prints the same summary line.
# usage: table_processes.sh <tarko-sim> <games> <work folder> [stall|watch]
set -u

sim=$1
games=$2
work=$3
stall=${4:-}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
net_begin

# The code comes through the environment, as a person would keep it off the command line.
export TARKO_JOIN_CODE=K7Q2MX
# Each joining machine brings the skill of its seat.
start_host --games "$games" --skill easy,easy,easy,easy
skills=(none classic strong classic)

for guest in 1 2 3; do
    "$sim" --join "127.0.0.1:$port" --name "Guest$guest" --skill "${skills[$guest]}" \
        --games "$games" \
        >"$work/guest$guest.out" 2>"$work/guest$guest.err" &
    pids+=("$!")
done

if [ "$stall" = stall ]; then
    stalled=${pids[1]}
    # Only once every seat is taken does a roll wait for the stopped machine.
    wait_for_line "$work/host.err" '^every seat taken' 300 || fail "the games did not begin"
    sleep 0.5
    kill -STOP "$stalled"
    sleep 3
    kill -CONT "$stalled"
fi
watchers=()
if [ "$stall" = watch ]; then
    wait_for_line "$work/host.err" '^every seat taken' 300 || fail "the games did not begin"
    sleep 0.5
    kill -0 "$host_pid" 2>/dev/null || fail "the games ended before the watching machine came"
    "$sim" --watch "127.0.0.1:$port" --games "$games" >"$work/watch.out" 2>"$work/watch.err" &
    pids+=("$!")
    watchers=(watch)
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
for watcher in "${watchers[@]}"; do
    [ "$(cat "$work/$watcher.out")" = "$expected" ] ||
        fail "the watching machine printed '$(cat "$work/$watcher.out")', the host '$expected'"
    grep -q '^tarko-sim: machine [0-9]* joins to watch the games under way$' "$work/host.err" ||
        fail "the watching machine did not join the games under way"
done
grep -q ' mismatches 0 ' "$work/host.err" || fail "a state digest differed"
grep -q '^seat 0: Player, easy$' "$work/host.err" || fail "the host's seat is not as it chose"
for guest in 1 2 3; do
    grep -q "^seat [123]: Guest$guest, ${skills[$guest]}\$" "$work/host.err" ||
        fail "Guest$guest's seat is not played at the skill it brought"
done
if [ "$stall" = stall ]; then
    grep -q '^Waiting for Guest1\.\.\. [0-9]* s$' "$work/host.err" ||
        fail "the host did not say it was waiting for Guest1"
    # Once a second at most while it waits, not at every wake-up.
    [ "$(grep -c '^Waiting for ' "$work/host.err")" -le 10 ] ||
        fail "the host said it was waiting too often"
fi
echo "$expected"
