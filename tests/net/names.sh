#!/usr/bin/env bash
# Names from other machines reach no terminal raw. A table of three tarko-sim processes on
# 127.0.0.1: one joining machine is named with a terminal escape, a bell and a right-to-left
# override, the other with a name whose twelfth byte falls inside a two-byte letter. The second is
# read in whole characters (twelve at most; it does not abort), and the host prints the first with its control
# characters and direction mark escaped; both joining machines end with the host's summary line.
# usage: names.sh <tarko-sim> <work folder>
set -u

sim=$1
work=$2
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
net_begin

export TARKO_JOIN_CODE=K7Q2MX
start_host --games 3 --players 3

hostile=$(printf 'E\033[2J\a\342\200\256vil')
cut=$(printf 'a\303\251\303\251\303\251\303\251\303\251\303\251\303\251')  # 15 bytes, 8 letters
"$sim" --join "127.0.0.1:$port" --name "$hostile" --games 3 >"$work/hostile.out" \
    2>"$work/hostile.err" &
pids+=("$!")
wait_for_line "$work/host.err" 'takes a seat$' 100 || fail "the first machine was not taken"
"$sim" --join "127.0.0.1:$port" --name "$cut" --games 3 >"$work/cut.out" 2>"$work/cut.err" &
pids+=("$!")

wait_for_the_others none
expected=$(cat "$work/host.out")
case "$expected" in
    "games 3 players 3 seed 0 wins "*) ;;
    *) fail "the host printed '$expected'" ;;
esac
for machine in hostile cut; do
    [ "$(cat "$work/$machine.out")" = "$expected" ] || fail "$machine did not end with the host"
done
if LC_ALL=C grep -q "$(printf '\033')\|$(printf '\a')\|$(printf '\342\200\256')" \
    "$work"/*.err; then
    fail "a control character or direction mark was printed raw"
fi
grep -qF 'E\e[2J\x07\u{202E}vil takes a seat' "$work/host.err" ||
    fail "the host did not print the escaped name"
grep -qx "tarko-sim: $cut takes a seat" "$work/host.err" ||
    fail "the name of eight letters in fifteen bytes was not kept whole"
echo "$expected"
