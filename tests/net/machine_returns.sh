#!/usr/bin/env bash
# A table of four tarko-sim processes on 127.0.0.1: one joining machine is killed in the middle
# of the games and started again with the same code and the file where it kept the host's return
# token (a name proves nothing; a machine started again under Guest1's name without the token is
# not taken for Guest1). It is taken back for its seats,
# gets the game as it stands and plays on; every process that ends prints the same summary line,
# and the host saw no digest differ (it exits 1 if one did). With "after", the machine comes back
# only once its grace has run out and the computer has taken its seat, brought at Strong, at
# Classic; it is handed back at Strong. With "before", it leaves and comes back before the games
# begin, takes its seat again, and the games begin as usual.
# usage: machine_returns.sh <tarko-sim> <games> <work folder> [after|before]
set -u

sim=$1
games=$2
work=$3
after=${4:-}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
net_begin

export TARKO_JOIN_CODE=K7Q2MX
grace=60
[ "$after" = after ] && grace=1
start_host --games "$games" --grace "$grace" --skill easy,classic,strong,classic

join() {
    "$sim" --join "127.0.0.1:$port" --name "Guest$1" --skill strong --games "$games" \
        --return "$work/guest$1.token" >"$work/guest$1$2.out" 2>"$work/guest$1$2.err" &
    pids+=("$!")
}
if [ "$after" = before ]; then
    join 1 ""
    leaving=${pids[1]}
    wait_for_line "$work/host.err" '^tarko-sim: Guest1 takes a seat$' 100 ||
        fail "Guest1 did not take a seat"
    kill -9 "$leaving"
    wait "$leaving" 2>/dev/null
    wait_for_line "$work/host.err" 'has left$' 100 || fail "the host did not see Guest1 go"
    join 1 -back
    wait_for_line "$work/host.err" '^tarko-sim: Guest1 is back$' 100 ||
        fail "Guest1 was not taken back"
    join 2 ""
    join 3 ""
    wait_for_the_others "$leaving"
    same_summary_everywhere "$games" guest1-back guest2 guest3
    grep -q ' mismatches 0 ' "$work/host.err" || fail "a state digest differed"
    grep -q '^seat [123]: Guest1, strong$' "$work/host.err" || fail "Guest1 has not its seat"
    if grep -q 'computer plays\|^Waiting for ' "$work/host.err"; then
        fail "the host took Guest1 as gone in the games"
    fi
    echo "$expected"
    exit 0
fi
for guest in 1 2 3; do
    join "$guest" ""
done
leaving=${pids[1]}

wait_for_line "$work/host.err" '^every seat taken' 300 || fail "the games did not begin"
sleep 1
kill -0 "$host_pid" 2>/dev/null || fail "the games ended before Guest1 was killed"
kill -9 "$leaving"
wait "$leaving" 2>/dev/null
wait_for_line "$work/host.err" 'has left$' 100 || fail "the host did not see Guest1 go"
if [ "$after" = after ]; then
    wait_for_line "$work/host.err" "^tarko-sim: the computer plays Guest1's seats$" 100 ||
        fail "the computer did not take Guest1's seats"
fi
# A machine that says Guest1's name but has not its token is not taken for it.
timeout 30 "$sim" --join "127.0.0.1:$port" --name Guest1 --games "$games" \
    >"$work/impostor.out" 2>"$work/impostor.err"
[ $? -eq 3 ] || fail "a machine that only said Guest1's name was taken for it"
grep -q 'The table is full\.$' "$work/impostor.err" || fail "the impostor was not told why"
grep -q '^tarko-sim: Guest1 is back' "$work/host.err" && fail "the impostor was taken as Guest1"
join 1 -back
wait_for_line "$work/host.err" '^tarko-sim: Guest1 is back' 100 || fail "Guest1 was not taken back"

wait_for_the_others "$leaving"
same_summary_everywhere "$games" guest1-back guest2 guest3
grep -q ' mismatches 0 ' "$work/host.err" || fail "a state digest differed"
if [ "$after" = after ]; then
    grep -q '^tarko-sim: Guest1 is back and plays its seats again$' "$work/host.err" ||
        fail "the host did not say Guest1 plays its seats again"
    grep -q '^tarko-sim: Guest1 plays its seats again, strong$' "$work/host.err" ||
        fail "Guest1's seat was not handed back at the skill it brought"
fi
echo "$expected"
