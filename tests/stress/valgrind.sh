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

xs_checks "$out"
log="$out/memcheck.log"
rm -f "$log"

# give_up MESSAGE: ends the run with a failure: the end of the program's standard error and a
# screenshot (xs_give_up).
give_up() {
    [ -f "$xs_stderr" ] && tail -20 "$xs_stderr"
    xs_give_up valgrind "$*"
}

# open_with KEY REGEX: presses KEY on the main window and waits for the window whose name matches
# REGEX; sets xs_window.
open_with() {
    xs_await_window "$slow" "$1" "$2" && return 0
    xs_alive || give_up "the program ended early"
    give_up "$1 brought no window '$2' within $slow s"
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
    give_up "window $1 did not close within $slow s"
}

# Answers every message box of the program (captioned "tarko", where the main window is "Tarko")
# with Return, until none is left.
answer_boxes() {
    local w name left=yes
    while [ -n "$left" ]; do
        left=""
        while read -r w name; do
            if [ "$name" = tarko ]; then
                xs_key_to "$w" Return
                left=yes
            fi
        done < <(xs_windows)
        [ -n "$left" ] && sleep 1
    done
}

config=$(xs_seat_settings 0 0 0 0)
XS_WINDOW_SECONDS=$slow xs_launch "$config" valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
    --suppressions="$suppressions" --gen-suppressions=all --child-silent-after-fork=yes \
    --log-file="$log" "$program" || give_up "no window appeared within $slow s"
sleep 3  # the first paint and the welcome display

open_with ctrl+o '^Tarko Options$'
sleep 1
close_with "$xs_window" Escape

open_with F1 '^(Tarko Help|How to play Tarko)$'
sleep 1
close_with "$xs_window" Escape

open_with ctrl+a '^About Tarko$'
sleep 1
close_with "$xs_window" Escape

xs_new_game
sleep "$play_seconds"
answer_boxes
xs_screen play

xs_key_to "$main" alt+x
t0=$SECONDS
while xs_alive && [ $((SECONDS - t0)) -lt "$slow" ]; do
    answer_boxes
    sleep 1
done
xs_alive && give_up "Alt+X did not end the program"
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
    give_up "memcheck found faults in our code"
fi
[ "$status" -eq 0 ] || give_up "the program exited with status $status under valgrind"
echo "valgrind: no definite leak and no memory error from our code; log in $log"
xs_finish valgrind
