#!/usr/bin/env bash
# An unfinished game comes back, in a real X window under Xvfb: after SIGKILL at a random moment
# the board of the last turn boundary, after SIGTERM and after Alt+X the board as it was, and
# after a damaged file the message and a normal start. Each run of the program that should come
# back to a game shares one data folder with the run before it.
# usage: resume_window.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool or ImageMagick is missing.
set -u

program=$1
shots=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require Xvfb xdpyinfo xdotool import convert md5sum
xs_start_server 1600x1200x24

xs_checks "$shots"

computers=$(xs_seat_settings 0 0 0 0)
people=$(xs_seat_settings 1 1 1 1)

saved() { echo "$XS_DATA_HOME/Vellicor/tarko/game.json"; }
checksum() { md5sum <"$1" 2>/dev/null | cut -d' ' -f1; }

start() {
    xs_launch "$1" "$program" || {
        fail "no window appeared"
        return 1
    }
    sleep 1 # the first paint
}

# The checksum of a whole 640 x 480 screenshot.
whole() { xs_region "$1" 0 0 640 480; }

# end_program sigterm|alt+x: ends the program that way and waits for it to end by itself, with
# status 0; fails after a few seconds.
end_program() {
    local status=0
    if [ "$1" = sigterm ]; then
        kill -TERM "$pid"
    else
        xs_key_to "$main" alt+x
    fi
    xs_wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || { fail "$1: the program did not end"; return 1; }
    wait "$pid" 2>/dev/null || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
}

# A game of four in the middle: one marble of the first seat on the track, one home, one of
# another seat in the center hole, and marbles out on the track.
midgame='{"format": 1, "boardSize": 1, "players": 4, "currentSeat": 0, "firstSeat": 0,
 "extraRoll": false, "die": 4, "dieShown": false, "awaitingPick": false, "seats": [
 {"name": "Ann", "colour": 0, "human": true, "skill": 1, "marbles": [23, 1, 2, 74]},
 {"name": "Bob", "colour": 1, "human": true, "skill": 1, "marbles": [4, 5, 6, 60]},
 {"name": "Cy", "colour": 2, "human": true, "skill": 1, "marbles": [8, 9, 45, 11]},
 {"name": "Dee", "colour": 3, "human": true, "skill": 1, "marbles": [12, 13, 14, 72]}]}'
# The same game played by the computer at every seat.
computer_midgame=${midgame//\"human\": true/\"human\": false}

# --- SIGKILL at a random moment: the board of the last turn boundary ---------------------------
# Computers play on from the game in the middle. Every saved game is photographed as it is written
# (after a turn boundary the board rests for two seconds); at a random moment the program is
# stopped, then killed: the next start must show the board photographed for the file left behind.
for round in 1 2; do
    XS_DATA_HOME=$(mktemp -d "$xs_work/kill-XXXX")
    export XS_DATA_HOME
    mkdir -p "$(dirname "$(saved)")"
    echo "$computer_midgame" >"$(saved)"
    start "$computers" || continue
    deadline=$((SECONDS + 5 + RANDOM % 16))
    last=""
    while [ $SECONDS -lt $deadline ]; do
        sum=$(checksum "$(saved)")
        if [ -n "$sum" ] && [ "$sum" != "$last" ]; then
            xs_shot "kill$round-$sum"
            last=$sum
        fi
        sleep 0.1
    done
    kill -STOP "$pid"
    sum=$(checksum "$(saved)")
    [ -f "$shots/kill$round-$sum.png" ] || xs_shot "kill$round-$sum" # written in the last instant
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    pid=""
    [ -n "$sum" ] || { fail "kill $round: no game was saved"; continue; }
    start "$computers" || continue
    xs_shot "kill$round-resumed"
    [ "$(xs_board "kill$round-resumed")" = "$(xs_board "kill$round-$sum")" ] ||
        fail "kill $round: the board after the restart is not the board of the last turn boundary"
    xs_stop
done

# --- SIGTERM and Alt+X: the board as it was ----------------------------------------------------
# The game in the middle played by people: the first person rolls; the die shows and a pick is
# awaited when the program is told to end, and the next start shows exactly that window.
for ending in sigterm alt+x; do
    XS_DATA_HOME=$(mktemp -d "$xs_work/end-XXXX")
    export XS_DATA_HOME
    mkdir -p "$(dirname "$(saved)")"
    echo "$midgame" >"$(saved)"
    # Coming back changes nothing on disk; ending rewrites the game, in the program's own layout.
    start "$people" || continue
    [ "$(cat "$(saved)")" = "$midgame" ] || fail "$ending: the saved game changed at the start"
    end_program "$ending"
    [ "$(cat "$(saved)")" != "$midgame" ] || fail "$ending: the game was not saved on the way out"
    start "$people" || continue
    xs_shot "$ending-resumed"
    xs_key_to "$main" ctrl+r
    sleep 2.5 # the roll, then the die face
    xs_shot "$ending-before"
    [ "$(xs_board "$ending-before")" = "$(xs_board "$ending-resumed")" ] ||
        fail "$ending: the marbles moved while a pick was awaited"
    [ "$(whole "$ending-before")" != "$(whole "$ending-resumed")" ] ||
        fail "$ending: the roll showed nothing"
    end_program "$ending"
    grep -q '"awaitingPick": true' "$(saved)" || fail "$ending: the pick was not saved"
    start "$people" || continue
    xs_shot "$ending-after"
    [ "$(whole "$ending-after")" = "$(whole "$ending-before")" ] ||
        fail "$ending: the window after the restart differs from the window before"
    xs_stop
done

# --- A damaged file: the message, the welcome display and a normal start -------------------------
XS_DATA_HOME=$(mktemp -d "$xs_work/fresh-XXXX")
export XS_DATA_HOME
start "$people" && xs_shot fresh && xs_stop
XS_DATA_HOME=$(mktemp -d "$xs_work/damaged-XXXX")
export XS_DATA_HOME
mkdir -p "$(dirname "$(saved)")"
echo "${midgame:0:120}" >"$(saved)"
if start "$people"; then
    xs_shot damaged
    aside=("$(saved)".bad-*)
    if [ ! -f "${aside[0]}" ] || [ -e "$(saved)" ]; then
        fail "damaged: the file was not moved aside"
    fi
    [ "$(xs_board damaged)" = "$(xs_board fresh)" ] || fail "damaged: no welcome display"
    [ "$(xs_status damaged)" != "$(xs_status fresh)" ] || fail "damaged: no message on the status line"
    xs_new_game
    xs_wait_for 5 test -f "$(saved)" || fail "damaged: the new game is not saved"
    xs_alive || fail "damaged: the program ended"
    xs_stop
fi
# The message is said once: the next start is a normal one.
if start "$people"; then
    xs_shot damaged-next
    [ "$(xs_board damaged-next)" != "$(xs_board fresh)" ] || fail "the new game did not come back"
    xs_stop
fi

xs_finish resume_window
