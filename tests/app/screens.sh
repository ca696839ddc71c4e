#!/usr/bin/env bash
# Screens as players have them, under Xvfb: Qt's scale factors of 1, 1.25, 1.5 and 2 with a
# screenshot of each board style at each size that fits, a stored large size on screens it does
# not fit, the window kept on the screen through drags to every corner, and two screens side by
# side. The screenshots stay in the given folder.
# usage: screens.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool or ImageMagick is missing.
set -u

program=$1
shots=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require Xvfb xdpyinfo xdotool import convert

xs_checks "$shots"

# start CONFIG_LINES: launches the program and waits for its first paint; sets wx wy ww wh.
start() {
    config=$(xs_settings "$1
sound=0")
    xs_launch "$config" "$program" || {
        fail "no window appeared ($1)"
        return 1
    }
    sleep 0.7
    xs_geometry
}

# on_screen LEFT TOP RIGHT BOTTOM WHAT: the window lies wholly within the rectangle.
on_screen() {
    xs_geometry
    if [ "$wx" -lt "$1" ] || [ "$wy" -lt "$2" ] || [ $((wx + ww)) -gt "$3" ] ||
        [ $((wy + wh)) -gt "$4" ]; then
        fail "$5: the window at ${wx},${wy} ${ww}x${wh} is not within $1,$2 - $3,$4"
    fi
}

# The colour of a pixel of a screenshot as "r g b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }

# Of the 2 x 2 blocks of a region of a screenshot: the share whose four pixels are one colour, in
# per cent, and the number of the others: uniform PNG X Y W H.
uniform() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | awk -F'[ ,:]+' '
        NR > 1 { c[$1 "," $2] = $NF }
        END {
            for (k in c) { split(k, p, ","); if (p[1] % 2 == 0 && p[2] % 2 == 0) {
                x = p[1]; y = p[2]
                if ((x + 1 "," y) in c && (x "," y + 1) in c && (x + 1 "," y + 1) in c) {
                    n++; if (c[k] == c[x + 1 "," y] && c[k] == c[x "," y + 1] && c[k] == c[x + 1 "," y + 1]) u++
                }
            } }
            print int(100 * u / n), n - u
        }'
}

# 1. Scale factors on a 2560 x 1600 screen: each style at each size whose window fits.
xs_start_server 2560x1600x24
for factor in 1 1.25 1.5 2; do
    xs_scale "$factor"
    for style in 0 1 2; do
        for size in 1 2; do
            need=$(awk -v f="$factor" -v s="$size" 'BEGIN { print (480 * s * f <= 1600) ? 1 : 0 }')
            [ "$need" = 1 ] || continue
            start "board=$style
bsize=$size" || continue
            name="factor$factor-style$style-size$size"
            xs_shot "$name"
            expected=$(awk -v f="$factor" -v s="$size" 'BEGIN { printf "%dx%d", int(640 * s * f + 0.5), int(480 * s * f + 0.5) }')
            [ "${ww}x${wh}" = "$expected" ] || fail "$name: the window is ${ww}x${wh}, not $expected"
            # The four marbles of the first seat wait in holes 0 to 3: their middles, at the
            # layout's place times the size and the factor, are red.
            for hole in "499 339" "527 367" "555 395" "583 423"; do
                read -r left top <<<"$hole"
                px=$(awk -v l="$left" -v f="$factor" -v s="$size" 'BEGIN { print int((l + 12.5) * s * f) }')
                py=$(awk -v t="$top" -v f="$factor" -v s="$size" 'BEGIN { print int((t + 12.5) * s * f) }')
                read -r r g b <<<"$(pixel "$shots/$name.png" "$px" "$py")"
                if [ "$r" -lt 120 ] || [ "$g" -gt 90 ] || [ "$b" -gt 90 ]; then
                    fail "$name: no red marble at $px,$py ($r $g $b)"
                fi
            done
            # A window coordinate in pixels of the screenshot.
            scaled() { awk -v v="$1" -v f="$factor" -v s="$size" 'BEGIN { print int(v * s * f) }'; }
            if [ "$factor" = 2 ] || [ "$size" = 2 ]; then
                # Drawn at twice the density, not doubled: few 2 x 2 blocks of the grain are of one
                # colour, and the status line's letters have many edges that split a block (the
                # plate around them is flat).
                read -r share _ <<<"$(uniform "$shots/$name.png" "$(scaled 200)" "$(scaled 350)" 200 200)"
                [ "$share" -lt 60 ] || fail "$name: $share % of the grain's 2 x 2 blocks are of one colour"
                read -r _ mixed <<<"$(uniform "$shots/$name.png" "$(scaled 224)" "$(scaled 454)" 704 44)"
                [ "$mixed" -ge 150 ] || fail "$name: only $mixed 2 x 2 blocks of the status line are split"
            fi
            xs_stop
        done
    done
done

# 2. A stored large size on screens it does not fit: 640 x 480 for the run, wholly on the screen
# at start and after a drag to each corner, and the stored size kept.
for setup in "2560x1600x24 2 2560 1600" "1366x768x24 1 1366 768"; do
    read -r geometry factor width height <<<"$setup"
    xs_stop_server
    xs_start_server "$geometry"
    xs_scale "$factor"
    start "bsize=2" || continue
    if [ "$ww" -gt "$width" ] || [ "$wh" -gt "$height" ]; then
        fail "$geometry at $factor: the window is ${ww}x${wh}"
    fi
    on_screen 0 0 "$width" "$height" "$geometry at $factor, at start"
    for corner in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))"; do
        read -r to_x to_y <<<"$corner"
        xs_geometry
        # A press on bare board between the top labels begins a drag.
        from_x=$((wx + ww * 400 / 640)) from_y=$((wy + wh * 15 / 480))
        xs_drag "$from_x" "$from_y" "$to_x" "$to_y"
        on_screen 0 0 "$width" "$height" "$geometry at $factor, after a drag to $corner"
    done
    xs_stop
    grep -qx "bsize=2" "$config/Vellicor/tarko.conf" || fail "$geometry at $factor: the stored size changed"
done

# 3. Two screens side by side: the window starts centred on the first and follows the pointer
# onto the second, kept within it.
xs_stop_server
xs_start_server 1366x768x24 1920x1080x24
xs_scale 1
if ! xdpyinfo -ext XINERAMA | grep -q '^  head #1: 1920x1080 @ 1366,0'; then
    # Xvfb 21 lays both heads at (0, 0), and Qt then sees one screen: the unit tests of the
    # placement (tests/game/placement_test.cpp) cover two screens side by side.
    echo "two screens: Xvfb does not put its two heads side by side here; skipped"
elif start ""; then
    [ "$wx,$wy" = "$((1366 / 2 - 320)),$((768 / 2 - 240))" ] ||
        fail "two screens: the window starts at $wx,$wy, not centred on the first screen"
    from_x=$((wx + 400)) from_y=$((wy + 15))
    xs_drag "$from_x" "$from_y" 2300 500
    on_screen 1366 0 3286 1080 "two screens, dragged onto the second"
    xs_geometry
    if [ "$wx" -gt 2300 ] || [ $((wx + ww)) -le 2300 ] ||
        [ "$wy" -gt 500 ] || [ $((wy + wh)) -le 500 ]; then
        fail "two screens: the window at $wx,$wy is not under the pointer at 2300,500"
    fi
    xs_drag 2300 500 3285 1079
    on_screen 1366 0 3286 1080 "two screens, dragged to the second's bottom right"
    xs_drag 3000 1000 100 100
    on_screen 0 0 1366 768 "two screens, dragged back onto the first"
    xs_stop
fi

xs_finish screens
