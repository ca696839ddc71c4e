#!/usr/bin/env bash
# Monkey test: the real program in a real X window under Xvfb, with a mix of person and computer
# seats, driven in bursts of random clicks on the board and the buttons, random accelerator keys
# and random options changes, every message box answered at random. After each burst every extra
# window is closed and the program must answer (Ctrl+A brings up the about box within 10 s).
# It fails when the program dies, hangs, leaves a window it will not close, does not exit with
# status 0 on Alt+X, or when its resident memory at the end exceeds the reading taken after the
# first minute (the first quarter of a shorter run) by more than 10 MB.
#
# usage: monkey.sh <tarko program> <output folder>
#   MONKEY_SECONDS  how long to drive the program (default 60)
#   MONKEY_SEED     seed of the random choices (default: from the clock); printed, so a run can be
#                   repeated as far as the program's own timing allows
# The output folder keeps the log of every action, a few screenshots and, after a failure, the
# program's standard error and the stacks of its threads.
# Exit status 77 (skipped) only when Xvfb, xdotool or ImageMagick is missing.
set -u

program=$1
out=$2

source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require Xvfb xdpyinfo xdotool import
xs_start_server 1600x1200x24 # large enough for the 1280 x 960 window and its dialogs

seconds=${MONKEY_SECONDS:-60}
seed=${MONKEY_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed
# The memory baseline: after the first minute, or after the first quarter of a shorter run.
baseline_at=$(( seconds >= 240 ? 60 : seconds / 4 ))
max_growth_kb=10240
answer_bound=30    # seconds within which the program must answer: generous, a computer move takes ~5 s

xs_checks "$out"
log="$out/monkey.log"

note() { echo "$(printf '%4d' $((SECONDS - start)))s $*" >>"$log"; }

# give_up MESSAGE: ends the run with a failure: the log's tail, the program's standard error, the
# stacks of every thread when the program still runs, and a screenshot (xs_give_up).
give_up() {
    note "FAIL: $*"
    cp "$xs_stderr" "$out/stderr.txt" 2>/dev/null
    if [ -n "$pid" ] && xs_alive && command -v gdb >/dev/null 2>&1; then
        gdb -p "$pid" -batch -ex "thread apply all bt" >"$out/stacks.txt" 2>&1
        echo "stacks of the program's threads: $out/stacks.txt"
        grep -A30 '^Thread 1 ' "$out/stacks.txt" | head -40
    fi
    echo "seed $seed; last actions:"
    tail -25 "$log"
    echo "log: $log"
    xs_give_up monkey "$*"
}

check_alive() {
    xs_alive && return 0
    wait "$pid"
    local status=$?
    pid=""
    if [ "$status" -gt 128 ]; then
        give_up "the program died of signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null))"
    fi
    give_up "the program ended by itself with status $status"
}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }

pick() {  # pick WORD...: one of the words at random
    local words=("$@")
    echo "${words[RANDOM % ${#words[@]}]}"
}

chance() { [ $((RANDOM % 100)) -lt "$1" ]; }  # chance PERCENT

nap() { sleep "0.$(printf '%02d' $((RANDOM % ${1:-40})))"; }  # up to 0.4 s, or up to $1 hundredths

# --- Windows ----------------------------------------------------------------------------------

# Sets wx, wy, ww, wh and scale (1 also when the window is gone) from the main window's geometry.
main_geometry() {
    xs_geometry
    scale=$((ww >= 1280 ? 2 : 1))
}

click_at() { xdotool mousemove "$1" "$2" click 1; }

# --- The options dialog -----------------------------------------------------------------------

# Its controls, as centres in dialog units (the template is 273 x 277 units): the player-count,
# board and size radios, the Human/Computer pairs, the name boxes, the marbles, OK and Cancel.
# Sound On is left alone: the run keeps sound off, as its settings file says.
options_controls=(
    "40 179" "40 192" "40 205" "125 179" "125 192" "125 205" "40 239" "40 251"
    "165 27" "165 38" "165 58" "165 69" "165 89" "165 100" "165 120" "165 131"
    "name 0" "name 1" "name 2" "name 3"
    "215 30" "215 61" "215 92" "215 123"
    "227 234" "227 252"
)
name_parts=(Ann Bess Cris Dorothy Ellis James Os "Mr Jones" "%s%n" "<b>x</b>" "&&" "%1" Zz "" "  ")

# dialog_click WINDOW DX DY: a click at dialog units (DX, DY) of the options dialog.
dialog_click() {
    xs_geometry "$1"
    [ "$ww" -gt 0 ] || return
    click_at $((wx + $2 * ww / 273)) $((wy + $3 * wh / 277))
}

# A few random changes in the options dialog, then OK (Return) or Cancel (Escape).
options_session() {
    local dialog=$1 n i control seat dx dy
    n=$((1 + RANDOM % 6))
    for ((i = 0; i < n; i++)); do
        control=$(pick "${options_controls[@]}")
        if [ "${control%% *}" = name ]; then
            seat=${control#name }
            dialog_click "$dialog" 110 $((32 + 31 * seat))
            xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
            xdotool type --delay 5 "$(pick "${name_parts[@]}")$(pick "${name_parts[@]}")"
            note "options: name $seat typed"
        else
            read -r dx dy <<<"$control"
            dialog_click "$dialog" "$dx" "$dy"
            note "options: click at units $control"
        fi
        nap 20
        xs_alive || return
        # OK or Cancel may have closed it.
        xdotool getwindowname "$dialog" >/dev/null 2>&1 || return
        xs_windows | grep -q "^$dialog " || return
    done
    if chance 65; then
        xs_key_to "$dialog" Return
        note "options: Return"
    else
        xs_key_to "$dialog" Escape
        note "options: Escape"
    fi
    options_changed=$((options_changed + 1))
}

# --- Answering and closing the extra windows ----------------------------------------------------

# The about box's title in every language the program speaks: a click in the options may have
# chosen another language, and the titles follow it.
about_titles=("About Tarko")
while IFS= read -r title; do
    about_titles+=("$title")
done < <(grep -h -A1 '<source>About Tarko</source>' \
    "$(dirname "${BASH_SOURCE[0]}")"/../../translations/*.ts |
    sed -n 's:.*<translation[^>]*>\(.*\)</translation>.*:\1:p')
is_about() {
    local title
    for title in "${about_titles[@]}"; do
        [ "$1" = "$title" ] && return 0
    done
    return 1
}

# Deals with one extra window at random: a message box gets Return, y, n or Escape; the options
# dialog a few changes; the help menu Escape or one of its items; the about box and the help
# viewer are closed (the viewer sometimes after a click on its page).
answer() {
    local w=$1 name=$2 k
    if is_about "$name"; then
        name="About Tarko"
    fi
    case "$name" in
    "Tarko Options")
        options_session "$w"
        ;;
    "About Tarko")
        k=$(pick Escape Return)
        xs_key_to "$w" "$k"
        note "about box: $k"
        ;;
    tarko)
        xs_geometry "$w"
        if [ "$wh" -gt 0 ] && [ "$wh" -lt 60 ]; then
            # The help menu: two items.
            case $((RANDOM % 3)) in
            0) xs_key_to "$w" Escape; note "help menu: Escape" ;;
            1) click_at $((wx + ww / 2)) $((wy + wh / 4)); note "help menu: contents" ;;
            2) click_at $((wx + ww / 2)) $((wy + 3 * wh / 4)); note "help menu: about" ;;
            esac
        else
            k=$(pick Return y n Escape)
            xs_key_to "$w" "$k"
            boxes_answered=$((boxes_answered + 1))
            note "message box: $k"
        fi
        ;;
    *)
        # The help viewer: "Tarko Help" or the title of the page it shows.
        if chance 30; then
            xs_geometry "$w"
            click_at $((wx + RANDOM % (ww > 0 ? ww : 1))) $((wy + RANDOM % (wh > 0 ? wh : 1)))
            note "help viewer '$name': click"
        else
            xs_key_to "$w" Escape
            note "help viewer '$name': Escape"
        fi
        ;;
    esac
}

# Answers some of the extra windows now; the others stay open while the burst goes on.
answer_some() {
    local w name
    while read -r w name; do
        [ -n "$w" ] || continue
        chance 70 && answer "$w" "$name"
        xs_alive || return
    done < <(xs_windows)
}

# Closes every extra window; fails when one stays open for $answer_bound seconds beyond the time
# the program may be busy (a window's answer may wait behind a computer move).
close_all() {
    local deadline=$((SECONDS + 4 * answer_bound)) w name left
    while :; do
        check_alive
        left=$(xs_windows)
        [ -z "$left" ] && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            give_up "these windows would not close: $(echo "$left" | tr '\n' ';')"
        fi
        while read -r w name; do
            [ -n "$w" ] && answer "$w" "$name"
        done <<<"$left"
        sleep 0.3
    done
}

# After a minimise the window comes back, as the taskbar would bring it.
restore_main() {
    xdotool windowmap "$main" 2>/dev/null
    xdotool windowraise "$main" 2>/dev/null
}

# Proves the program answers: Ctrl+A must bring up the about box within $answer_bound seconds.
# A message box that comes first (a computer seat may win meanwhile) is answered, and the key
# pressed again.
probe() {
    local t0 w name found tries=0
    while :; do
        xs_key_to "$main" ctrl+a
        t0=$SECONDS
        found=""
        while [ $((SECONDS - t0)) -lt "$answer_bound" ]; do
            check_alive
            while read -r w name; do
                [ -n "$w" ] || continue
                if is_about "$name"; then
                    found=$w
                else
                    found=other
                    answer "$w" "$name"
                fi
            done < <(xs_windows)
            [ -n "$found" ] && break
            sleep 0.2
        done
        if [ -z "$found" ]; then
            give_up "no answer: Ctrl+A brought no about box within $answer_bound s"
        fi
        if [ "$found" != other ]; then
            probe_seconds+=($((SECONDS - t0)))
            xs_key_to "$found" Escape
            close_all
            return 0
        fi
        tries=$((tries + 1))
        [ "$tries" -lt 10 ] || give_up "the about box never came: other windows kept appearing"
        close_all
    done
}

# await_window KEY REGEX: presses KEY on the main window and waits for a window whose name matches
# REGEX to appear; sets xs_window. Ends the run when none comes within $answer_bound s.
await_window() {
    xs_await_window "$answer_bound" "$1" "$2" && return 0
    check_alive
    give_up "$1 brought no window '$2' within $answer_bound s"
}

# Brings the board back to 640 x 480 through the options dialog, so that memory readings compare
# equal picture sizes.
small_board() {
    main_geometry
    [ "$scale" -eq 2 ] || return 0
    await_window ctrl+o '^Tarko Options$'
    dialog_click "$xs_window" 40 239
    sleep 0.2
    xs_key_to "$xs_window" Return
    close_all
    sleep 0.5
    main_geometry
    [ "$scale" -eq 1 ] || give_up "the board did not return to 640 x 480"
    note "board back to 640 x 480"
}

# Opens every window once (help viewer, about box, help menu, options dialog) and shows the large
# board once, so that what is built on first use is in the memory baseline.
warm_up() {
    await_window F1 '.*'
    xs_key_to "$xs_window" Escape
    close_all
    await_window ctrl+a '^About Tarko$'
    xs_key_to "$xs_window" Escape
    close_all
    await_window ctrl+h '^tarko$'
    xs_key_to "$xs_window" Escape
    close_all
    await_window ctrl+o '^Tarko Options$'
    dialog_click "$xs_window" 40 251
    sleep 0.2
    xs_key_to "$xs_window" Return
    close_all
    sleep 0.5
    small_board
    note "warm-up: every window opened once, the large board shown once"
}

# --- Random actions -----------------------------------------------------------------------------

# Button rectangles at scale 1: New Game, Options, Help, Roll Die, Minimise. Exit (47, 284)-(149,
# 326) is never clicked, and Alt+X never pressed, until the end.
buttons=("New-Game 47 68 149 110" "Options 47 140 149 182" "Help 47 212 149 254"
         "Roll-Die 47 366 149 418" "Minimise 615 5 635 25")
keys=(ctrl+n ctrl+r ctrl+o ctrl+h F1 ctrl+a ctrl+e ctrl+g ctrl+m)

in_exit_button() { [ "$1" -ge 45 ] && [ "$1" -le 151 ] && [ "$2" -ge 282 ] && [ "$2" -le 328 ]; }

click_board() {
    local x y
    main_geometry
    if chance 50; then
        # The centre of a cell of the holes' grid: a marble or a hole, mostly.
        x=$((191 + 28 * (RANDOM % 15) + 12))
        y=$((31 + 28 * (RANDOM % 15) + 12))
    else
        x=$((RANDOM % 640))
        y=$((RANDOM % 480))
    fi
    in_exit_button "$x" "$y" && return
    if chance 5; then
        # A short drag of the window.
        xdotool mousemove $((wx + x * scale)) $((wy + y * scale)) mousedown 1 \
            mousemove $((wx + x * scale + RANDOM % 80 - 40)) $((wy + y * scale + RANDOM % 80 - 40)) \
            mouseup 1
        note "drag from $x,$y"
    else
        click_at $((wx + x * scale)) $((wy + y * scale))
        note "board click $x,$y (scale $scale)"
    fi
}

click_button() {
    local name l t r b
    read -r name l t r b <<<"$(pick "${buttons[@]}")"
    main_geometry
    click_at $((wx + (l + 1 + RANDOM % (r - l - 2)) * scale)) $((wy + (t + 1 + RANDOM % (b - t - 2)) * scale))
    note "button $name"
    [ "$name" = Minimise ] && minimised=yes
}

press_key() {
    local k
    k=$(pick "${keys[@]}")
    xs_key_to "$main" "$k"
    note "key $k"
    [ "$k" = ctrl+m ] && minimised=yes
}

burst() {
    local n i
    n=$((5 + RANDOM % 20))
    for ((i = 0; i < n; i++)); do
        case $((RANDOM % 20)) in
        0 | 1 | 2 | 3 | 4 | 5 | 6 | 7) click_board ;;
        8 | 9 | 10 | 11 | 12) click_button ;;
        13 | 14 | 15 | 16 | 17) press_key ;;
        *) xs_key_to "$main" ctrl+o; note "options (Ctrl+O)" ;;
        esac
        actions=$((actions + 1))
        nap
        check_alive
        answer_some
        if [ "$minimised" = yes ] && chance 50; then
            restore_main
            minimised=no
        fi
    done
}

# --- The run ------------------------------------------------------------------------------------

config=$(xs_seat_settings 1 0 1 0)

start=$SECONDS
: >"$log"
note "seed $seed, $seconds s"
# glibc raises its mmap threshold after the first large free, after which freed picture buffers of
# a size change stay in the heap and blur the memory readings; a fixed threshold gives every
# large buffer back when it is freed, so the resident size follows what the program holds.
xs_launch "$config" env MALLOC_MMAP_THRESHOLD_=131072 "$program" || give_up "no window appeared"
sleep 1

actions=0 bursts=0 boxes_answered=0 options_changed=0 minimised=no
probe_seconds=()
rss_first="" rss_first_at=""
shots=0
warm_up
main_geometry
xs_new_game
note "New Game"

while [ $((SECONDS - start)) -lt "$seconds" ]; do
    burst
    bursts=$((bursts + 1))
    restore_main
    minimised=no
    close_all
    probe
    if [ -z "$rss_first" ] && [ $((SECONDS - start)) -ge "$baseline_at" ]; then
        small_board
        rss_first=$(rss_kb)
        rss_first_at=$((SECONDS - start))
    fi
    note "burst $bursts done: $actions actions, RSS $(rss_kb) kB"
    if [ "$bursts" -le 2 ] || [ $((bursts % 15)) -eq 0 ]; then
        shots=$((shots + 1))
        xs_screen "burst-$(printf '%03d' "$bursts")"
    fi
done

small_board
[ -n "$rss_first" ] || { rss_first=$(rss_kb); rss_first_at=$((SECONDS - start)); }
rss_end=$(rss_kb)
hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
xs_screen end
slowest=0
for s in "${probe_seconds[@]}"; do [ "$s" -gt "$slowest" ] && slowest=$s; done

xs_key_to "$main" alt+x
note "Alt+X"
for _ in $(seq 1 $((answer_bound * 10))); do
    xs_alive || break
    sleep 0.1
done
xs_alive && give_up "Alt+X did not end the program within $answer_bound s"
wait "$pid"
status=$?
pid=""
cp "$xs_stderr" "$out/stderr.txt"

growth=$((rss_end - rss_first))
echo "monkey: seed $seed, $((SECONDS - start)) s, $bursts bursts, $actions actions," \
    "$boxes_answered message boxes answered, $options_changed options dialogs"
echo "monkey: RSS $rss_first kB after ${rss_first_at} s, $rss_end kB at the end" \
    "(growth $growth kB), peak $hwm kB; slowest answer ${slowest} s; exit status $status"
note "end: RSS $rss_first -> $rss_end kB, peak $hwm kB, exit $status"
[ "$status" -eq 0 ] || give_up "Alt+X ended the program with status $status"
[ "$growth" -le "$max_growth_kb" ] ||
    give_up "resident memory grew by $growth kB, more than $max_growth_kb kB"
xs_finish monkey
