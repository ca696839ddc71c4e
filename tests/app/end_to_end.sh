#!/usr/bin/env bash
# End to end: the built program in a real X window under Xvfb, driven with xdotool and watched
# through screenshots taken with ImageMagick. The screenshots stay in the given folder.
# usage: end_to_end.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool or ImageMagick is missing.
set -u

program=$1
shots=$2

for tool in xvfb-run Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

if [ -z "${TARKO_E2E_IN_XVFB:-}" ]; then
    export TARKO_E2E_IN_XVFB=1
    # A display number of its own: other test runs on this machine may be using the low ones.
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1600x1200x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$(mktemp -d)
mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d)
pid=""
failures=0

cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Starts the program over a settings file with the given [tarko] lines; sets wid, wx, wy, ww, wh.
start() {
    local config="$work/config-$RANDOM"
    mkdir -p "$config/Vellicor"
    printf '[tarko]\n%s\n' "$1" > "$config/Vellicor/tarko.conf"
    XDG_CONFIG_HOME="$config" "$program" 2>"$work/stderr" &
    pid=$!
    wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --onlyvisible --name '^Tarko$' 2>/dev/null | head -1)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    if [ -z "$wid" ]; then
        fail "no window appeared"
        cat "$work/stderr"
        return 1
    fi
    sleep 0.5  # the first paint
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

# A screenshot of the whole screen, and one of the game's window alone.
screen() { import -window root -depth 8 "$shots/$1.png"; }
shot() { import -window "$wid" -depth 8 "$shots/$1.png"; }

# The checksum of a region of a window screenshot: region <name> <x> <y> <w> <h>.
region() {
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -format '%#' info:
}

click() {
    xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
}

status() { region "$1" 224 450 352 26; }
board() { region "$1" 150 0 490 448; }

# --- Every style at both sizes: size and centring -------------------------------------------
for size in 1 2; do
    for style in 0 1 2; do
        start "board=$style
bsize=$size" || continue
        screen "style${style}-size${size}"
        [ "$ww" -eq $((640 * size)) ] && [ "$wh" -eq $((480 * size)) ] ||
            fail "style $style size $size: window is ${ww}x${wh}"
        [ "$wx" -eq $((800 - 320 * size)) ] && [ "$wy" -eq $((600 - 240 * size)) ] ||
            fail "style $style size $size: window at $wx,$wy, not centred"
        stop
    done
done

# --- Dragging the borderless window by the board ---------------------------------------------
if start ""; then
    x0=$wx y0=$wy
    xdotool mousemove $((wx + 600)) $((wy + 250)) mousedown 1
    sleep 0.2
    xdotool mousemove $((wx + 640)) $((wy + 280))
    sleep 0.2
    xdotool mousemove $((wx + 660)) $((wy + 290)) mouseup 1
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$X" -eq $((x0 + 60)) ] && [ "$Y" -eq $((y0 + 40)) ] ||
        fail "dragged by (60, 40) from $x0,$y0, the window went to $X,$Y"
    stop
fi

# --- People's turns: New Game, Roll Die, a marble clicked -------------------------------------
# Two players, both people, so every roll is made with the mouse: seat 0 (Player, bottom right)
# and seat 2 (Tavin, top left), whose innermost start holes are 0 and 8.
if start "nump=2
hum0=1
hum2=1"; then
    shot welcome
    click 98 89  # New Game
    sleep 0.5
    shot new-game
    [ "$(status new-game)" != "$(status welcome)" ] || fail "New Game did not change the status line"
    seat=0
    picked=""
    for try in $(seq 1 20); do
        shot "before-roll-$try"
        click 98 392  # Roll Die: the face goes blank for a second, then shows the value
        shot "rolling-$try"
        sleep 1.5
        shot "rolled-$try"
        [ "$(region "rolled-$try" 57 376 34 34)" != "$(region "rolling-$try" 57 376 34 34)" ] ||
            fail "roll $try: no die appeared"
        if [ "$(status "rolled-$try")" = "$(status "before-roll-$try")" ]; then
            # A 1 or a 6: the pick is awaited. Click the seat's innermost waiting marble.
            if [ "$seat" -eq 0 ]; then hx=499 hy=339; else hx=275 hy=115; fi
            click $((hx + 12)) $((hy + 12))
            sleep 1.5
            shot "picked-$try"
            [ "$(region "picked-$try" $hx $hy 25 25)" != "$(region "rolled-$try" $hx $hy 25 25)" ] ||
                fail "seat $seat: the clicked marble did not leave its start hole"
            picked=yes
            break
        fi
        seat=$((2 - seat))  # no move possible: the turn passed to the other person
    done
    [ -n "$picked" ] || fail "twenty rolls without a 1 or a 6"
    stop
fi

# --- Four computer seats, watched for a minute ------------------------------------------------
if start "hum0=0"; then
    click 98 89
    boards=()
    statuses=()
    for i in $(seq -w 1 12); do
        sleep 5
        shot "computers-$i"
        boards+=("$(board "computers-$i")")
        statuses+=("$(status "computers-$i")")
    done
    distinct_boards=$(printf '%s\n' "${boards[@]}" | sort -u | wc -l)
    distinct_statuses=$(printf '%s\n' "${statuses[@]}" | sort -u | wc -l)
    echo "computer play: $distinct_boards different boards, $distinct_statuses status lines"
    [ "$distinct_boards" -ge 3 ] || fail "the marbles hardly moved"
    [ "$distinct_statuses" -ge 2 ] || fail "the status line never changed"
    kill -0 "$pid" 2>/dev/null || fail "the program ended during play"
    stop
fi

echo "screenshots: $shots"
if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "end to end: passed"
