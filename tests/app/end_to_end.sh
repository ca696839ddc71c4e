#!/usr/bin/env bash
# End to end: the built program in a real X window under Xvfb, driven with xdotool and watched
# through screenshots taken with ImageMagick. The screenshots stay in the given folder.
# usage: end_to_end.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool or ImageMagick is missing.
set -u

program=$1
shots=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require Xvfb xdpyinfo xdotool import convert
xs_start_server 1600x1200x24

xs_checks "$shots"

# Starts the program over a settings file with the given [tarko] lines; sets wx, wy, ww, wh.
start() {
    xs_launch "$(xs_settings "$1")" "$program" || {
        fail "no window appeared"
        return 1
    }
    sleep 0.5 # the first paint
    xs_geometry
}

click() {
    xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
}

# changed <name> <reference> <x> <y> <w> <h>: takes screenshot <name> and succeeds when the region
# differs from the same region of screenshot <reference>.
# shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
changed() {
    xs_shot "$1"
    [ "$(xs_region "$1" "$3" "$4" "$5" "$6")" != "$(xs_region "$2" "$3" "$4" "$5" "$6")" ]
}

# --- Every style at both sizes: size and centring -------------------------------------------
for size in 1 2; do
    for style in 0 1 2; do
        start "board=$style
bsize=$size" || continue
        xs_screen "style${style}-size${size}"
        [ "${ww}x${wh}" = "$((640 * size))x$((480 * size))" ] ||
            fail "style $style size $size: window is ${ww}x${wh}"
        [ "$wx,$wy" = "$((800 - 320 * size)),$((600 - 240 * size))" ] ||
            fail "style $style size $size: window at $wx,$wy, not centred"
        xs_stop
    done
done

# --- Dragging the borderless window by the board ---------------------------------------------
# shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
at_position() {
    xs_geometry
    [ "$wx" -eq "$1" ] && [ "$wy" -eq "$2" ]
}
if start ""; then
    x0=$wx y0=$wy
    xdotool mousemove $((wx + 600)) $((wy + 250)) mousedown 1
    sleep 0.2
    xdotool mousemove $((wx + 640)) $((wy + 280))
    sleep 0.2
    xdotool mousemove $((wx + 660)) $((wy + 290)) mouseup 1
    xs_wait_for 10 at_position $((x0 + 60)) $((y0 + 40)) ||
        fail "dragged by (60, 40) from $x0,$y0, the window went to $wx,$wy"
    xs_stop
fi

# --- People's turns: New Game, Roll Die, a marble clicked -------------------------------------
# Two players, both people, so every roll is made with the mouse: seat 0 (Player, bottom right)
# and seat 2 (Tavin, top left), whose innermost start holes are 0 and 8.
if start "nump=2
hum0=1
hum2=1"; then
    xs_shot welcome
    xs_new_game
    xs_wait_for 10 changed new-game welcome 224 450 352 26 || fail "New Game did not change the status line"
    xs_die_note_blank # New Game hides the die
    seat=0
    picked=""
    for try in $(seq 1 20); do
        xs_shot "before-roll-$try"
        click 98 392 # Roll Die: the die goes blank for a second, then shows the value
        xs_wait_for 20 xs_die_blank || fail "roll $try: the die never went blank"
        xs_wait_for 20 xs_die_face || fail "roll $try: no die appeared"
        sleep 0.5 # the status line is written right after the face
        xs_shot "rolled-$try"
        if [ "$(xs_status "rolled-$try")" = "$(xs_status "before-roll-$try")" ]; then
            # A 1 or a 6: the pick is awaited. Click the seat's innermost waiting marble.
            if [ "$seat" -eq 0 ]; then hx=499 hy=339; else hx=275 hy=115; fi
            click $((hx + 12)) $((hy + 12))
            xs_wait_for 20 changed "picked-$try" "rolled-$try" $hx $hy 25 25 ||
                fail "seat $seat: the clicked marble did not leave its start hole"
            picked=yes
            break
        fi
        seat=$((2 - seat)) # no move possible: the turn passed to the other person
    done
    [ -n "$picked" ] || fail "twenty rolls without a 1 or a 6"
    xs_stop
fi

# --- Four computer seats, watched until they have moved ---------------------------------------
# Waits for the event, not for a count within a fixed time: three different boards and two
# different status lines, however slow the machine.
if start "hum0=0"; then
    xs_shot computers-start
    xs_new_game
    boards=() statuses=()
    t0=$SECONDS
    i=0
    while [ $((SECONDS - t0)) -lt 300 ]; do
        i=$((i + 1))
        sleep 2
        xs_shot "computers-$i"
        boards+=("$(xs_board "computers-$i")")
        statuses+=("$(xs_status "computers-$i")")
        distinct_boards=$(printf '%s\n' "${boards[@]}" | sort -u | wc -l)
        distinct_statuses=$(printf '%s\n' "${statuses[@]}" | sort -u | wc -l)
        [ "$distinct_boards" -ge 3 ] && [ "$distinct_statuses" -ge 2 ] && break
        xs_alive || break
    done
    echo "computer play: $distinct_boards different boards, $distinct_statuses status lines" \
        "in $((SECONDS - t0)) s"
    [ "$distinct_boards" -ge 3 ] || fail "the marbles hardly moved"
    [ "$distinct_statuses" -ge 2 ] || fail "the status line never changed"
    xs_alive || fail "the program ended during play"
    xs_stop
fi

xs_finish "end to end"
