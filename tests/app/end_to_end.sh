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
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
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

shot() { import -window root -depth 8 "$shots/$1.png"; }

# The checksum of a region of a screenshot: region <name> <x> <y> <w> <h> in window pixels.
region() {
    convert "$shots/$1.png" -crop "$4x$5+$((wx + $2))+$((wy + $3))" +repage -format '%#' info:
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
        shot "style${style}-size${size}"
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

# --- A person's turn: New Game, Roll Die, a marble clicked ------------------------------------
if start ""; then
    shot welcome
    click 98 89  # New Game
    sleep 0.5
    shot new-game
    turn=$(status new-game)
    [ "$turn" != "$(status welcome)" ] || fail "New Game did not change the status line"
    picked=""
    for try in 1 2 3 4 5 6; do
        # Wait for the person's turn to come round again.
        for _ in $(seq 1 60); do
            shot waiting
            [ "$(status waiting)" = "$turn" ] && break
            sleep 0.5
        done
        shot "before-roll-$try"
        click 98 392  # Roll Die
        sleep 1.6
        shot "rolled-$try"
        [ "$(region "rolled-$try" 57 376 34 34)" != "$(region "before-roll-$try" 57 376 34 34)" ] ||
            fail "roll $try: the die did not change"
        if [ "$(status "rolled-$try")" = "$turn" ]; then
            # A 1 or a 6: the pick is awaited. Click the marble on start hole 0.
            click 511 351
            sleep 1.5
            shot "picked-$try"
            [ "$(region "picked-$try" 499 339 25 25)" != "$(region "rolled-$try" 499 339 25 25)" ] ||
                fail "the clicked marble did not leave its start hole"
            picked=yes
            break
        fi
        echo "roll $try: no move possible, the turn passed"
    done
    [ -n "$picked" ] || echo "note: no roll let the person move; the pick was not tried"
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
