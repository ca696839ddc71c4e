#!/usr/bin/env bash
# valgrind memcheck over a short scripted session of the real program in a real X window: the
# options dialog opened and cancelled, the help viewer and the about box opened and closed, a new
# game of four computer seats watched for a while, then Alt+X. It fails when a block is definitely
# lost with our code on its allocation stack, when memcheck reports an invalid read, write or free
# with our code on the stack, or when the program does not exit with status 0. Stacks are 40
# frames deep, so nearly every record reaches main: in practice every record the suppression file
# does not name fails the test. That file names the leaks and errors that lie wholly in Qt's D-Bus
# plumbing, fontconfig, libdbus, xcb and chmlib.
#
# usage: valgrind.sh <tarko program> <suppression file> <output folder>
#   VALGRIND_PLAY_SECONDS  how long the computer seats play (default 45: a few turns, some moves)
# The output folder keeps memcheck's log (with a suppression block for every record it did not
# suppress, ready to be judged and copied) and a screenshot of the game.
# Exit status 77 (skipped) only when valgrind, Xvfb, xdotool or ImageMagick is missing.
set -u

program=$1
suppressions=$2
out=$3

source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require valgrind Xvfb xdpyinfo xdotool import
xs_start_server 1280x1024x24

play_seconds=${VALGRIND_PLAY_SECONDS:-45}
slow=60  # seconds within which a window must appear; everything is tens of times slower here

mkdir -p "$out"
log="$out/memcheck.log"
rm -f "$log" "$out"/*.png

fail() {
    echo "FAIL: $*"
    import -window root -depth 8 "$out/failure.png" 2>/dev/null
    [ -f "$xs_stderr" ] && tail -20 "$xs_stderr"
    exit 1
}

# await NAME [SECONDS]: waits for a visible window of the program whose name matches the regular
# expression NAME; sets found. Returns 1 after SECONDS (default $slow).
await() {
    local t0=$SECONDS
    found=""
    while [ $((SECONDS - t0)) -lt "${2:-$slow}" ]; do
        xs_alive || fail "the program ended early"
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$found" ] && return 0
        sleep 0.5
    done
    return 1
}

# open_with KEY NAME: presses KEY on the main window and waits for the window NAME; sets found.
open_with() {
    xs_key_to "$main" "$1"
    await "$2" || fail "$1 brought no window '$2' within $slow s"
}

# close_with WINDOW KEY: presses KEY in the window and waits for it to close.
close_with() {
    local t0
    xs_key_to "$1" "$2"
    t0=$SECONDS
    while [ $((SECONDS - t0)) -lt "$slow" ]; do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.5
    done
    fail "window $1 did not close within $slow s"
}

# Answers every message box of the program (captioned "tarko"; xdotool's name patterns ignore
# case, so the names are compared here) with Return, until none is left.
answer_boxes() {
    local w left=yes
    while [ -n "$left" ]; do
        left=""
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = tarko ]; then
                xs_key_to "$w" Return
                left=yes
            fi
        done
        [ -n "$left" ] && sleep 1
    done
}

config=$(xs_seat_settings 0 0 0 0)
XS_WINDOW_SECONDS=$slow xs_launch "$config" valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
    --suppressions="$suppressions" --gen-suppressions=all --child-silent-after-fork=yes \
    --log-file="$log" "$program" || fail "no window appeared within $slow s"
sleep 3  # the first paint and the welcome display

open_with ctrl+o '^Tarko Options$'
sleep 1
close_with "$found" Escape

open_with F1 '^(Tarko Help|How to play Tarko)$'
sleep 1
close_with "$found" Escape

open_with ctrl+a '^About Tarko$'
sleep 1
close_with "$found" Escape

xs_new_game
sleep "$play_seconds"
answer_boxes
import -window root -depth 8 "$out/play.png"

xs_key_to "$main" alt+x
t0=$SECONDS
while xs_alive && [ $((SECONDS - t0)) -lt "$slow" ]; do
    answer_boxes
    sleep 1
done
xs_alive && fail "Alt+X did not end the program"
wait "$pid"
status=$?
pid=""

grep -E "definitely lost:|indirectly lost:|ERROR SUMMARY|suppressed:" "$log" | sed 's/^==[0-9]*== //'

# Every record of memcheck is a paragraph of the log; ours are those with a frame of our code
# (our namespace, or main).
ours=$(awk '
    /^==[0-9]+== [^ ]/ && !/^==[0-9]+== (at|by) / { head = $0; sub(/^==[0-9]+== /, "", head); next }
    /^==[0-9]+== +(at|by) 0x/ {
        if (head ~ /definitely lost|Invalid (read|write|free)|Mismatched free|uninitialised/ &&
            ($0 ~ /: tarko::/ || $0 ~ /: main \(/) && !(head in seen)) {
            seen[head] = 1
            print head
        }
    }
' "$log")
if [ -n "$ours" ]; then
    echo "memcheck records with our code on the stack (see $log):"
    echo "$ours"
    fail "memcheck found faults in our code"
fi
[ "$status" -eq 0 ] || fail "the program exited with status $status under valgrind"
echo "valgrind: no definite leak and no memory error from our code; log in $log"
