#!/usr/bin/env bash
# shellcheck disable=SC2317  # the checks run through xs_wait_for and the trap, unseen by shellcheck
# Two real programs at one table under Xvfb, read over AT-SPI: the host opens a table for two
# (seat 1 a person here, seat 3 another machine) on a free port, the guest joins it on 127.0.0.1
# with the join code read from the host's box, the host starts, and several turns are played with
# keys on the window whose turn it is; both windows must tell the same turn, the other one as at
# another computer. Then the guest is killed and the host waits for it.
# The join code stays in this shell: it is typed from a variable and blanked in every saved tree.
# usage: network_window.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool, ImageMagick, the accessibility bus or Debian's
# pyatspi is missing.
set -u

program=$1
shots=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_screen_reader_session "$shots"
host_pid="" guest_pid="" host_main="" guest_main="" code=""
# Both programs end with the test; the harness then stops its server and buses.
stop_both() {
    local p
    for p in "$host_pid" "$guest_pid"; do
        pid=$p
        xs_stop
    done
    xs_cleanup
}
trap stop_both EXIT
exec 3>&1
finish() { xs_finish "network game in two windows"; }

# tree PID: the program's window as read over AT-SPI, the join code blanked.
tree() {
    local t
    t=$(xs_reader dump "$1" 2>/dev/null) || return 1
    [ -n "$code" ] && t=${t//$code/XXXXXX}
    printf '%s\n' "$t"
}
# reads PID PATTERN: the window of PID, read afresh, holds a line matching the extended regex.
reads() { tree "$1" | grep -qE "$2"; }
# keep PID NAME: the tree of PID as NAME.txt in the screenshot folder.
keep() { tree "$1" >"$shots/$2.txt"; }
# status PID: the text of the status line.
status() { tree "$1" | awk -F' [|] ' '$2 == "status bar" { print $3; exit }'; }
# click PID PATTERN: clicks the middle of the first showing object whose line matches.
click() {
    local x y w h
    IFS=, read -r x y w h < <(tree "$1" | grep -E "$2" | grep -E '\| [a-z,]*showing[a-z,]* \|' |
        head -1 | awk -F' [|] ' '{ print $8 }')
    [ -n "${h:-}" ] || return 1
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
# fill PID PATTERN TEXT: clicks the field and types TEXT in place of what it held.
fill() {
    click "$1" "$2" || return 1
    xdotool key ctrl+a
    printf '%s' "$3" | xdotool type --file -
}
# shot WINDOW NAME [CROP]: WINDOW (or its CROP) as NAME.png in the screenshot folder, once two
# captures in a row agree, so that no repaint under way is caught half done (at most 20 tries).
shot() {
    local now last=""
    for _ in $(seq 1 20); do
        now=$(import -window "$1" ${3:+-crop "$3"} -depth 8 rgb:- 2>/dev/null | md5sum)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.2
    done
    import -window "$1" ${3:+-crop "$3"} -depth 8 "$shots/$2.png"
}
# window_of PID NAME-REGEX: the program's visible window so named (not the main one).
window_of() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ $(xdotool getwindowname "$w" 2>/dev/null) =~ $2 ]] && [ "$w" != "$host_main" ] &&
            [ "$w" != "$guest_main" ] && { echo "$w"; return 0; }
    done
    return 1
}

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# --- The two programs, each with its own folders (and so its own single-instance lock) ----------
xs_launch "$(xs_settings "nump=2
name1=Ann
sound=0")" "$program" || { fail "the host's window did not appear"; finish; }
host_pid=$pid host_main=$main
xs_other_mains=$host_main
xs_launch "$(xs_settings "sound=0")" "$program" || { fail "the guest's window did not appear"; finish; }
guest_pid=$pid guest_main=$main
xdotool windowmove "$host_main" 0 0
xdotool windowmove "$guest_main" 660 0
for p in "$host_pid" "$guest_pid"; do
    xs_wait_for 30 reads "$p" '\| push button \| Roll Die \|' || xs_give_up network "a window is not on the bus"
done

# --- The host opens a table for two on the free port ---------------------------------------------
xs_key_to "$host_main" ctrl+t
xs_wait_for 20 reads "$host_pid" '\| dialog \| Network Game \|' || xs_give_up network "Ctrl+T opened no box on the host"
host_box=$(window_of "$host_pid" '^Network Game$')
keep "$host_pid" host-box
# The seats shown, in order: seat 1 a person here, seat 3 (the other of two) another machine.
[ "$(grep -E '\| combo box \| [^|]* \| [^|]*\| [a-z,]*showing' "$shots/host-box.txt" |
    awk -F' [|] ' '{ print $3 }' | paste -sd,)" = "A person here,Another machine" ] ||
    fail "the box does not offer seat 1 to a person here and seat 3 to another machine"
fill "$host_pid" '\| spin button \| Port \|' "$port" || fail "no port field on the host"
click "$host_pid" '\| push button \| Open Table \|' || fail "no Open Table button"
xs_wait_for 20 reads "$host_pid" "\\| label \\| The table is open on port $port\\." ||
    xs_give_up network "the table did not open on port $port"
line=$(xs_reader dump "$host_pid" 2>/dev/null | grep -E '\| label \| Join code: [A-Za-z0-9]{6} \|')
[[ $line =~ Join\ code:\ ([A-Za-z0-9]{6}) ]] && code=${BASH_REMATCH[1]}
line=""
[ -n "$code" ] || xs_give_up network "no join code is read on the host's box"

# --- The guest joins on 127.0.0.1 -----------------------------------------------------------------
xs_key_to "$guest_main" ctrl+t
xs_wait_for 20 reads "$guest_pid" '\| dialog \| Network Game \|' || xs_give_up network "Ctrl+T opened no box on the guest"
guest_box=$(window_of "$guest_pid" '^Network Game$')
click "$guest_pid" '\| page tab \| Join a table \|' || fail "no Join tab"
xs_wait_for 10 reads "$guest_pid" '\| text \| Address \|[^|]*\| [a-z,]*showing' || fail "the Join tab is not shown"
fill "$guest_pid" '\| text \| Address \|' 127.0.0.1 || fail "no address field"
fill "$guest_pid" '\| spin button \| Port \|' "$port" || fail "no port field on the guest"
fill "$guest_pid" '\| text \| Join code \|' "$code" || fail "no join code field"
fill "$guest_pid" "\\| text \\| This computer's name \\|" beta || fail "no machine name field"
fill "$guest_pid" '\| text \| Name 1 \|' Bea || fail "no name field"
click "$guest_pid" '\| push button \| Join \|' || fail "no Join button"
xs_wait_for 20 reads "$guest_pid" 'At the table\. Waiting for the host to start the game\.' ||
    fail "the guest does not say it waits for the host"
keep "$guest_pid" guest-box
xs_wait_for 20 reads "$host_pid" '\| list item \| beta plays Bea \|' || fail "the host does not list beta at the table"
keep "$host_pid" host-box
grep -qE '\| list item \| [^|]+ \(this computer\) plays Ann \|' "$shots/host-box.txt" ||
    fail "the host does not list itself at the table"
[ -n "$host_box" ] && shot "$host_box" network-dialog-host
[ -n "$guest_box" ] && shot "$guest_box" network-dialog-join

no_box() { ! reads "$1" '\| dialog \| Network Game \|[^|]*\| [a-z,]*showing'; }

# --- The host starts: both boxes close and both windows tell the same turn ----------------------
click "$host_pid" '\| push button \| Start \|' || fail "no Start button"
for p in "$host_pid" "$guest_pid"; do
    xs_wait_for 20 no_box "$p" ||
        fail "the box of $p stayed open after Start"
done
declare -A blank
for w in "$host_main" "$guest_main"; do
    main=$w
    xs_die_note_blank
    blank[$w]=$xs_blank_die
done

# whose_turn: the status line names the player to roll (the last name before "'s turn"), Ann at
# the host, Bea at the guest, and Roll Die waits in that window: sets cur_pid, cur_main, other_pid.
whose_turn() {
    local s
    s=$(status "$host_pid")
    if [[ $s =~ (^|\ )Ann\'s\ turn ]]; then
        cur_pid=$host_pid cur_main=$host_main other_pid=$guest_pid
    elif [[ $s =~ (^|\ )Bea\'s\ turn ]]; then
        cur_pid=$guest_pid cur_main=$guest_main other_pid=$host_pid
    elif [ -z "${cur_pid:-}" ]; then
        return 1
    fi # news that names no turn (after a six): the same player rolls again
    reads "$cur_pid" '\| push button \| Roll Die \|[^|]*\| [a-z,]*enabled'
}
# same_turn: the two status lines tell the same: a turn's own text says "at this computer" in the
# window whose turn it is and "at another computer" in the other; other news reads the same.
same_turn() {
    here=$(status "$cur_pid") there=$(status "$other_pid")
    if [[ $here =~ ^(.+)\'s\ turn,\ at\ this\ computer\.$ ]]; then
        [ "$there" = "${BASH_REMATCH[1]}'s turn, at another computer." ] && told=$((told + 1))
    else
        [ "$here" = "$there" ] && [[ ! $here =~ computer\.$ ]]
    fi
}
# question PID: the center hole's question is up in the window of PID.
question() { reads "$1" '\| label \| This marble can go to the center hole\. Go to the center hole\? \|'; }
board_offers() { reads "$1" '^[0-9]+ \| list \| Board \| Left and Right'; }
no_offer() { ! board_offers "$1"; }
no_question() { ! question "$1"; }
# pick PID MAIN: takes the offered marble with Right and Enter; the offer goes.
pick() {
    xs_key_to "$2" Right
    xs_wait_for 10 reads "$1" '^[0-9]+ \| list item \|[^|]*\|[^|]*\| [a-z,]*focused' ||
        fail "roll $rolls: Right offered no marble"
    xs_key_to "$2" Return
    xs_wait_for 20 no_offer "$1" || fail "roll $rolls: Enter picked nothing"
    picks=$((picks + 1))
}
# answer PID: Yes to the center hole's question with Enter, then the box is gone.
answer() {
    local box
    box=$(window_of "$1" '^[Tt]arko$') || return 0
    xs_key_to "$box" Return
    xs_wait_for 10 no_question "$1" || fail "roll $rolls: the center hole's question stayed"
    answers=$((answers + 1))
}
# settled: the roll's move is done and Roll Die waits in the window whose turn it is. On the way
# a marble offered is picked in that window (the other one may offer the same marbles, but its
# keys move none) and the center hole's question is answered wherever it comes up, whenever it
# does (in the middle of the move, after the pick or when the only move is made alone). What
# fails on the way is told on fd 3, as xs_wait_for silences the check's own output.
settled() {
    local p
    for p in "$host_pid" "$guest_pid"; do
        if question "$p"; then
            answer "$p" >&3
            return 1
        fi
    done
    if board_offers "$cur_pid"; then
        pick "$cur_pid" "$cur_main" >&3
        return 1
    fi
    whose_turn
}

# --- Turns with keys on the window whose turn it is -----------------------------------------------
told=0 rolls=0 host_rolls=0 guest_rolls=0 picks=0 answers=0 t0=$SECONDS
xs_wait_for 60 whose_turn || xs_give_up network "Roll Die waits in neither window after Start"
# Until both have rolled three times, a six has given a pick and two turns were told both ways.
while [ "$rolls" -lt 40 ] && [ $((SECONDS - t0)) -lt 360 ]; do
    [ "$host_rolls" -ge 3 ] && [ "$guest_rolls" -ge 3 ] && [ "$picks" -ge 1 ] && [ "$told" -ge 2 ] &&
        break
    was=$told
    xs_wait_for 15 same_turn ||
        fail "roll $rolls: the windows tell different turns: \"$here\" and \"$there\""
    # Both windows side by side, one turn told at this computer and at another.
    [ "$told" -gt "$was" ] && shot root network-game 1300x480+0+0
    rolls=$((rolls + 1))
    if [ "$cur_pid" = "$host_pid" ]; then host_rolls=$((host_rolls + 1)); else guest_rolls=$((guest_rolls + 1)); fi
    main=$cur_main xs_blank_die=${blank[$cur_main]}
    xs_key_to "$cur_main" ctrl+r
    xs_wait_for 20 xs_die_blank || fail "roll $rolls: the die never went blank"
    xs_wait_for 30 xs_die_face || fail "roll $rolls: no die appeared"
    echo "roll $rolls at $([ "$cur_pid" = "$host_pid" ] && echo the host || echo the guest): $(grep -oE 'the die shows [1-6]' <(tree "$cur_pid") | head -1)"
    if ! xs_wait_for 60 settled; then
        fail "roll $rolls: Roll Die waits in neither window afterwards"
        keep "$host_pid" stuck-host
        keep "$guest_pid" stuck-guest
        xs_screen stuck
        break
    fi
done
echo "$picks picks, $answers center hole questions answered"

# --- The guest is killed: the host waits for it ---------------------------------------------------
kill -9 "$guest_pid"
wait "$guest_pid" 2>/dev/null
guest_pid=""
waiting() {
    local s
    s=$(status "$host_pid")
    [[ $s =~ ^Waiting\ for\ beta\.\.\.\ [0-9]+\ s$ ]] && return 0
    # A turn at the host needs a roll before the table asks the guest for its share of the die.
    if [[ $s =~ at\ this\ computer\.$ ]] && [ "$pressed" = no ]; then
        xs_key_to "$host_main" ctrl+r
        pressed=yes
    fi
    return 1
}
pressed=no
xs_wait_for 40 waiting || fail "the host does not wait for beta ($(status "$host_pid"))"
shot "$host_main" network-waiting
finish
