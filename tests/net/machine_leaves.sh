#!/usr/bin/env bash
# A table of four tarko-sim processes on 127.0.0.1 and a fifth that watches: one joining machine
# is killed in the middle of the games and does not come back. The host says whom it waits for
# while the seats are kept (--grace 2), then that the computer plays them (the seat Guest1 brought
# at Strong goes on at Classic in the game under way, on every machine); the die rounds go on
# among the machines left, and the host, the two other joining machines and the watching one
# print the same summary line, the host having seen no digest differ (it exits 1 if one did).
# usage: machine_leaves.sh <tarko-sim> <games> <work folder>
set -u

sim=$1
games=$2
work=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
net_begin

export TARKO_JOIN_CODE=K7Q2MX
start_host --games "$games" --grace 2 --skill easy,classic,strong,classic

# A watching machine joins before the games begin.
"$sim" --watch "127.0.0.1:$port" --games "$games" >"$work/watch.out" 2>"$work/watch.err" &
pids+=("$!")
wait_for_line "$work/host.err" 'joins to watch$' 100 || fail "the watching machine was not taken"

skills=(none strong classic classic)
for guest in 1 2 3; do
    "$sim" --join "127.0.0.1:$port" --name "Guest$guest" --skill "${skills[$guest]}" \
        --games "$games" >"$work/guest$guest.out" 2>"$work/guest$guest.err" &
    pids+=("$!")
done
leaving=${pids[2]}

wait_for_line "$work/host.err" '^every seat taken' 300 || fail "the games did not begin"
# Well into the games, yet far from their end.
sleep 1
kill -0 "$host_pid" 2>/dev/null || fail "the games ended before Guest1 was killed"
kill -9 "$leaving"

wait_for_the_others "$leaving"
same_summary_everywhere "$games" guest2 guest3 watch
grep -q ' mismatches 0 ' "$work/host.err" || fail "a state digest differed"
grep -q '^Waiting for Guest1\.\.\. [12] s$' "$work/host.err" ||
    fail "the host did not say it was waiting for Guest1"
grep -q "^tarko-sim: the computer plays Guest1's seats$" "$work/host.err" ||
    fail "the host did not say the computer plays Guest1's seats"
[ "$(grep -c '^Waiting for ' "$work/host.err")" -le 12 ] ||
    fail "the host said it was waiting too often"
grep -q '^seat [123]: Guest1, strong$' "$work/host.err" || fail "Guest1's seat is not Strong"
if grep -q 'plays its seats again' "$work/host.err"; then
    fail "the host handed back the seats of a machine that stayed away"
fi
echo "$expected"
