#!/usr/bin/env bash
# Tables found on the local network (DNS-SD through avahi). In a network namespace of its own,
# whose only interface is loopback, with a system bus and an avahi-daemon of its own: without the
# daemon --find says it cannot look; two tarko-sim hosts announce their tables under one name and
# the second takes another; --find lists both with their ports and open seats, follows a seat
# being taken and a restart of the daemon, and sees a table go when its games begin and when its
# host goes. The announcements carry the protocol and the open seats, never the join code; those
# of the same service type that are no table's are left out. A finder that browses all along saw
# every table come, change and go.
# It needs root (for the namespace), unshare, ip, dbus-daemon, avahi-daemon and avahi-utils;
# without them it says why and is skipped (status 77).
# usage: discovery.sh <tarko-sim> <work folder>
set -u

sim=$1
work=$2
PATH=$PATH:/usr/sbin:/sbin

skip() {
    echo "SKIPPED: $*"
    exit 77
}

if [ "${TARKO_DISCOVERY_NAMESPACE:-}" != yes ]; then
    [ "$(id -u)" -eq 0 ] || skip "a network namespace of its own needs root"
    for tool in unshare ip mount dbus-daemon avahi-daemon avahi-browse avahi-publish; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    unshare --net --mount true 2>/dev/null || skip "this machine gives no network namespace"
    TARKO_DISCOVERY_NAMESPACE=yes exec unshare --net --mount -- "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work"

pids=()
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    # The programs first, the daemon and the bus last; the namespace goes with its processes.
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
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

# wait_for WHAT COMMAND...: waits up to ten seconds for COMMAND to succeed.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

ip link set lo up multicast on || fail "loopback cannot be brought up"
# The daemon keeps its pid file and socket in /run/avahi-daemon: this namespace has its own /run.
mount -t tmpfs tarko-run /run || fail "no /run of its own"
mkdir -p /run/avahi-daemon

cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
cat >"$work/avahi.conf" <<EOF
[server]
host-name=tarko-test
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[publish]
publish-hinfo=no
publish-workstation=no
EOF

dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile 2>"$work/bus.err" &
pids+=("$!")
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus"
wait_for "the system bus did not start" test -S "$work/bus"

"$sim" --find 1 >"$work/nodaemon.out" 2>"$work/nodaemon.err"
status=$?
[ "$status" -eq 3 ] || fail "--find without a daemon ended with status $status"
grep -q "no avahi daemon answers" "$work/nodaemon.err" || fail "--find did not say why"

avahi_pid=""
# start_avahi N: starts the daemon, its log in avahi-N.err, and waits until it serves.
start_avahi() {
    avahi-daemon -f "$work/avahi.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title \
        2>"$work/avahi-$1.err" &
    avahi_pid=$!
    pids+=("$avahi_pid")
    wait_for "avahi-daemon did not start" grep -q "Server startup complete" "$work/avahi-$1.err"
}
start_avahi 1

# Announcements that are no table's: the finders leave them out all along.
avahi-publish -s Too-many-seats _tarko._tcp 4000 protocol=1 seats=9 >/dev/null 2>&1 &
pids+=("$!")
avahi-publish -s No-protocol _tarko._tcp 4001 seats=1 >/dev/null 2>&1 &
pids+=("$!")

export TARKO_JOIN_CODE=K7Q2MX
"$sim" --find 120 >"$work/watch.out" 2>"$work/watch.err" &
watch_pid=$!
pids+=("$watch_pid")

# announced NAME: the name a host's log says its table is announced under, the latest.
announced() { sed -n 's/^tarko-sim: table announced as //p' "$work/$1.err" | tail -n 1; }
port_of() { sed -n 's/^table open on port \([0-9]*\)$/\1/p' "$work/$1.err"; }
has_name() { [ -n "$(announced "$1")" ]; }

"$sim" --host 127.0.0.1:0 --players 3 --games 20 >"$work/a.out" 2>"$work/a.err" &
a_pid=$!
pids+=("$a_pid")
wait_for "the first host announced nothing" has_name a
"$sim" --host 127.0.0.1:0 --players 2 --games 20 >"$work/b.out" 2>"$work/b.err" &
b_pid=$!
pids+=("$b_pid")
wait_for "the second host announced nothing" has_name b
a_name=$(announced a)
b_name=$(announced b)
a_port=$(port_of a)
b_port=$(port_of b)
[ "$b_name" = "$a_name #2" ] || fail "the second host is announced as '$b_name' beside '$a_name'"

# listed: the tables of find.out as "PORT OPEN NAME", sorted; other lines are left out.
listed() {
    sed -n 's/^table 127\.0\.0\.1:\([0-9]*\) open \([0-3]\) protocol 1 host tarko-test\.local name \(.*\)$/\1 \2 \3/p' \
        "$work/find.out" | sort
}
# find_until WHAT [PORT OPEN NAME]...: runs --find until it lists exactly these tables, five
# times at most.
find_until() {
    local what=$1
    shift
    local expected=""
    [ $# -eq 0 ] || expected=$(printf '%s\n' "$@" | sort)
    for _ in 1 2 3 4 5; do
        "$sim" --find 2 >"$work/find.out" 2>"$work/find.err" ||
            fail "--find failed ($what)"
        [ "$(listed)" = "$expected" ] && [ "$(grep -c . "$work/find.out")" -eq $# ] && return 0
    done
    echo "expected:" >&2
    echo "$expected" >&2
    echo "listed:" >&2
    cat "$work/find.out" >&2
    fail "$what"
}

find_until "both tables with their seats" "$a_port 2 $a_name" "$b_port 1 $b_name"

# What goes on the network: the protocol and the open seats, and no join code.
timeout 10 avahi-browse --resolve --terminate --parsable _tarko._tcp >"$work/browse.out" 2>&1
[[ $(<"$work/browse.out") != *"$TARKO_JOIN_CODE"* ]] || fail "the join code is announced"
for name in Too-many-seats No-protocol; do
    grep -q "^=;lo;IPv4;$name;" "$work/browse.out" || fail "the bad announcement $name is not there"
done
txt=$(sed -n "s/^=;lo;IPv4;.*;$a_port;//p" "$work/browse.out")
[ "$txt" = '"seats=2" "protocol=1"' ] || [ "$txt" = '"protocol=1" "seats=2"' ] ||
    fail "the first table's TXT record is '$txt'"

"$sim" --join "127.0.0.1:$a_port" --name Ann --games 20 >"$work/ann.out" 2>"$work/ann.err" &
ann_pid=$!
pids+=("$ann_pid")
find_until "a seat taken" "$a_port 1 $a_name" "$b_port 1 $b_name"
# The finder that browses all along hears of the seat taken too, as a change of the record or, when
# the daemon passes the new record as the old one gone and a new one found, as the table found
# again; under load it may hear it a while after a fresh finder does.
heard_seat_taken() {
    grep -qE "^table (changed|found): [0-9.]+:$a_port open 1 .* name $a_name\$" "$work/watch.err"
}
for _ in $(seq 300); do
    heard_seat_taken && break
    sleep 0.1
done
heard_seat_taken || fail "the finder that browsed all along never heard of the seat taken"

kill "$avahi_pid"
wait "$avahi_pid"
start_avahi 2
find_until "both tables again after the daemon came back" "$a_port 1 $a_name" "$b_port 1 $b_name"
[ "$(grep -c "table announced as" "$work/a.err")" -eq 2 ] ||
    fail "the first host did not announce its table again"

kill "$b_pid"
wait "$b_pid"
find_until "the table of a host that went" "$a_port 1 $a_name"

"$sim" --join "127.0.0.1:$a_port" --name Bo --games 20 >"$work/bo.out" 2>"$work/bo.err" &
bo_pid=$!
pids+=("$bo_pid")
find_until "a table whose games began"
wait "$a_pid" || fail "the first host's games failed"
wait "$ann_pid" || fail "a joining machine's games failed"
wait "$bo_pid" || fail "a joining machine's games failed"

kill "$watch_pid"
wait "$watch_pid"
events=$(grep '^table ' "$work/watch.err" | sed 's/^\(table [a-z]*\): .* name /\1: /')
for event in "table found: $a_name" "table found: $b_name" "table gone: $b_name" \
    "table gone: $a_name"; do
    grep -qxF "$event" <<<"$events" || fail "the finder that browsed all along missed '$event'"
done
grep -q "the avahi daemon has gone" "$work/watch.err" ||
    fail "the finder did not say the daemon went"
[ "$(tail -n 1 <<<"$events")" = "table gone: $a_name" ] ||
    fail "the finder's last event is '$(tail -n 1 <<<"$events")'"
echo "found, followed and lost: $a_name, $b_name"
