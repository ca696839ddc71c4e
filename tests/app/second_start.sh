#!/usr/bin/env bash
# One window for each data folder, in real X windows under Xvfb: a second start with the same data
# folder brings the running window to the front (above another window, with the keyboard) and
# ends with status 0 without a window of its own; once the first is killed, its lock does not stop
# the next start.
# usage: second_start.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool, xwininfo or ImageMagick is missing.
set -u

program=$1
shots=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require Xvfb xdpyinfo xdotool xwininfo import timeout
xs_start_server 1600x1200x24

xs_checks "$shots"

people=$(xs_seat_settings 1 1 1 1)
cover_pid=""
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    if [ -n "$cover_pid" ]; then
        kill "$cover_pid" 2>/dev/null || true
        wait "$cover_pid" 2>/dev/null || true
    fi
    xs_cleanup
}
trap cleanup EXIT

windows() { xdotool search --onlyvisible --name '^Tarko$' 2>/dev/null; }
# The stacking place of a window among the root's children (xwininfo lists the top-most first).
place() { xwininfo -root -children | grep -n "^ *$(printf '0x%x' "$1") " | cut -d: -f1; }
above() { [ "$(place "$1")" -lt "$(place "$2")" ]; }
# shellcheck disable=SC2317  # run through xs_wait_for
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

xs_launch "$people" "$program" || { fail "no first window"; xs_finish second_start; }
first=$main
home=$xs_data_home
lock="$home/Vellicor/tarko/tarko.lock"
[ -f "$lock" ] || fail "the first start holds no lock file"
xs_new_game
sleep 1

# Another data folder is another window's: it opens, over the first one.
cover_home=$(mktemp -d "$xs_work/cover-XXXX")
XDG_CONFIG_HOME="$people" XDG_DATA_HOME="$cover_home" "$program" 2>"$xs_work/cover.err" &
cover_pid=$!
xs_wait_for 30 sh -c "[ \$(xdotool search --onlyvisible --name '^Tarko\$' | wc -l) -eq 2 ]" ||
    fail "a start with another data folder opened no window of its own"
cover=$(windows | grep -vx "$first" | head -1)
sleep 1
if [ -n "$cover" ]; then
    xdotool windowfocus "$cover" 2>/dev/null || true
    xs_wait_for 5 focused "$cover" || fail "the second window did not take the keyboard"
    above "$cover" "$first" || fail "the second window did not open above the first"
    import -window root -depth 8 "$shots/before.png"

    # The second start with the first one's data folder.
    status=0
    XDG_CONFIG_HOME="$people" XDG_DATA_HOME="$home" timeout 20 "$program" \
        >"$xs_work/second.out" 2>"$xs_work/second.err" || status=$?
    [ "$status" -eq 0 ] || fail "the second start ended with status $status (124: it never ended)"
    xs_wait_for 5 focused "$first" || fail "the first window did not take the keyboard (focus: $(xdotool getwindowfocus), first: $first, cover: $cover)"
    above "$first" "$cover" || fail "the first window did not come above the other"
    [ "$(windows | wc -l)" -eq 2 ] || fail "the second start left a window"
    xs_alive || fail "the first program ended"
    import -window root -depth 8 "$shots/after.png"
    cat "$xs_work/second.err"
fi
kill "$cover_pid" 2>/dev/null
wait "$cover_pid" 2>/dev/null
cover_pid=""

# A lock left by a killed program does not stop the next start.
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=""
[ -f "$lock" ] || fail "the killed program left no lock file to take over"
XS_DATA_HOME=$home xs_launch "$people" "$program" || fail "the lock of a killed program stopped a start"
xs_stop

xs_finish second_start
