#!/usr/bin/env bash
# Keyboard and screen reader: the real program under Xvfb with the accessibility bus, played with
# key presses alone (xdotool; no pointer event after the start) and read over AT-SPI as a screen
# reader reads it. One person (seat 0) plays a computer (seat 2): New Game, then ten of the
# person's turns with a keyboard pick, each roll and pick seen on the board and heard, the
# computer's moves heard as they are made, and at the end the help read as a document.
# usage: keyboard_session.sh <tarko program> <screenshot folder>
# Exit status 77 (skipped) only when Xvfb, xdotool, ImageMagick, the accessibility bus or Debian's
# pyatspi is missing.
set -u

program=$1
shots=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_screen_reader_session "$shots"
finish() { xs_finish "keyboard and screen reader"; }

# What a screen reader hears, as it comes, and what it reads when it looks (tree.txt).
heard="$shots/heard.txt"
: >"$heard"
xs_listen "$heard" "$shots/listener-errors.txt"
xs_wait_for 20 grep -q '^listening' "$heard" || { fail "the listener did not start"; finish; }

read_window() { xs_reader dump >"$shots/tree.txt" 2>/dev/null; }
# reads LINE-PATTERN: the window read afresh holds a line matching the extended regex.
reads() { read_window && grep -qE "$1" "$shots/tree.txt"; }
# heard_since N PATTERN: a line after the first N of what was heard matches.
# shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
heard_since() { tail -n +"$(($1 + 1))" "$heard" | grep -qE "$2"; }
heard_count() { wc -l <"$heard"; }

# board_changed NAME REFERENCE: takes shot NAME and succeeds when its board differs.
# shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
board_changed() { xs_shot "$1" && [ "$(xs_board "$1")" != "$(xs_board "$2")" ]; }
# ringed NAME X,Y,W,H: shot NAME shows the pick's white ring round the marble at X,Y (screen
# coordinates) of size W x H, just outside it on at least three of its four sides: with a 1 on the
# die the destination's dashed ring, one hole away, may cover the fourth.
# shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
ringed() {
    local x y w h side white=0
    IFS=, read -r x y w h <<<"$2"
    xs_geometry
    x=$((x - wx)) y=$((y - wy))
    for side in "$((x - 2))+$((y + h / 2))" "$((x + w + 1))+$((y + h / 2))" \
        "$((x + w / 2))+$((y - 2))" "$((x + w / 2))+$((y + h + 1))"; do
        [ "$(convert "$shots/$1.png" -crop "1x1+$side" +repage \
            -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)" = "255,255,255" ] &&
            white=$((white + 1))
    done
    [ "$white" -ge 3 ]
}
# shot_ringed NAME X,Y,W,H: takes shot NAME and says whether it shows that ring.
# shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
shot_ringed() { xs_shot "$1" && ringed "$1" "$2"; }
key() { xs_key_to "$main" "$1"; }

xs_launch "$(xs_settings "nump=2
hum0=1
hum2=0
name1=Ann
sound=0")" "$program" || { fail "no window appeared"; finish; }
xs_wait_for 30 reads '\| push button \| Roll Die \|' || { fail "the window is not on the bus"; finish; }

# --- The window read at start: six buttons, the status line, the seats, the board --------------
for name in "New Game" "Options" "Help" "Exit" "Roll Die" "Minimise"; do
    grep -qE "^2 \| push button \| $name \|" "$shots/tree.txt" || fail "no button named $name"
done
grep -qE '\| push button \| Roll Die \|[^|]*\| focusable,showing \|' "$shots/tree.txt" ||
    fail "Roll Die does not read as disabled at start"
grep -qE '\| status bar \| Welcome to Tarko \|.*\| Welcome to Tarko \|' "$shots/tree.txt" ||
    fail "the status line does not read Welcome to Tarko"
for seat in Ann Ozzo Tavin Nubbs; do
    grep -qE "\| label \| $seat \| seat" "$shots/tree.txt" || fail "no seat label $seat"
done
[ "$(grep -cE '^3 \| list item \| (Ann|Tavin), [a-z]+ marble [1-4], waiting in the start area' \
    "$shots/tree.txt")" -eq 8 ] || fail "the board does not list the eight waiting marbles"
grep -qE 'focused' "$shots/tree.txt" && grep -E '\| push button \|.*focused' "$shots/tree.txt" &&
    fail "a button holds the focus at start"

# --- Space right after start does nothing -----------------------------------------------------
xs_shot start
key space
sleep 1
reads '\| push button \| Roll Die \|[^|]*\| focusable,showing \|' ||
    fail "Space after start enabled Roll Die: a game began"
grep -qE "Ann's turn" "$shots/tree.txt" && fail "Space after start began a game"

# --- The options dialog read, then closed with Escape -----------------------------------------
key ctrl+o
xs_wait_for 20 reads '\| dialog \| Tarko Options \|' || fail "the options dialog is not read"
for s in 1 2 3 4; do
    grep -qE "\| text \| Player $s +Name: \|.*\| Player $s +Name: \|" "$shots/tree.txt" ||
        fail "name field $s has no label"
    grep -qE "\| push button \| Player $s color \| [a-z]+ \| focusable" "$shots/tree.txt" ||
        fail "color marble $s is not read with its color"
    for kind in person computer; do
        grep -qE "\| radio button \| Player $s is a $kind \|" "$shots/tree.txt" ||
            fail "no button says Player $s is a $kind"
    done
    grep -qE "\| combo box \| (Easy|Classic|Strong) \|([^|]*\|){3} Player $s skill \|" \
        "$shots/tree.txt" || fail "skill box $s is not labelled with its player"
done
cp "$shots/tree.txt" "$shots/options-tree.txt"
options=$(xdotool search --onlyvisible --name '^Tarko Options$' | head -1)
xs_key_to "$options" Escape
xs_wait_for 20 sh -c "! xdotool search --onlyvisible --name '^Tarko Options$'" ||
    fail "Escape did not close the options"

# --- The Statistics window read, then closed with Escape --------------------------------------
key ctrl+s
xs_wait_for 20 reads '\| dialog \| Tarko Statistics \|' || fail "the Statistics window is not read"
cp "$shots/tree.txt" "$shots/statistics-tree.txt"
for name in Players 'Computer skills' 'Player shown in the chart' Charts 'Reset...' Close; do
    grep -qF "| $name |" "$shots/tree.txt" || fail "the Statistics window has nothing named $name"
done
statistics=$(xdotool search --onlyvisible --name '^Tarko Statistics$' | head -1)
xs_key_to "$statistics" Escape
xs_wait_for 20 sh -c "! xdotool search --onlyvisible --name '^Tarko Statistics$'" ||
    fail "Escape did not close the Statistics window"

# --- New Game by Tab and Space: the ring, then the game -------------------------------------
xs_shot before-tab
key Tab
xs_wait_for 10 reads '\| push button \| New Game \|[^|]*\|[^|]*focused' ||
    fail "Tab did not put the focus on New Game"
xs_shot tab
[ "$(xs_region tab 47 68 102 42)" != "$(xs_region before-tab 47 68 102 42)" ] ||
    fail "New Game shows no focus ring"
n=$(heard_count)
key space
xs_wait_for 20 heard_since "$n" "^text status bar Ann's turn\.$" ||
    fail "New Game was not heard on the status line"
key shift+Tab # back to the board, where Enter picks
xs_wait_for 10 reads '^2 \| list \| Board' || fail "no board"
xs_die_note_blank # New Game hides the die

# --- Ten of the person's turns with a keyboard pick -------------------------------------------
turns=0 rolls=0
while [ "$turns" -lt 10 ] && [ "$rolls" -lt 40 ] && xs_alive; do
    xs_wait_for 60 reads '\| push button \| Roll Die \|[^|]*\| [a-z,]*enabled' ||
        { fail "Roll Die never came back to the person"; break; }
    rolls=$((rolls + 1))
    n_roll=$(heard_count)
    key ctrl+r
    # The die goes blank for a second, then shows the face: seen on the window, read on Roll Die.
    xs_wait_for 20 xs_die_blank || fail "roll $rolls: the die never went blank"
    xs_wait_for 20 xs_die_face || fail "roll $rolls: no die appeared"
    xs_wait_for 20 reads '\| push button \| Roll Die \| the die shows [1-6] \|' ||
        { fail "roll $rolls: no die was read"; continue; }
    xs_shot "rolled-$rolls"
    face=$(grep -oE 'Roll Die \| the die shows [1-6]' "$shots/tree.txt" | grep -oE '[1-6]$')
    if ! grep -qE '^2 \| list \| Board \| Left and Right' "$shots/tree.txt"; then
        echo "roll $rolls: $face, no move"
        continue
    fi
    # Once the keys have picked, the first movable marble is offered as the die shows (give it a
    # moment to be read); before that, Right offers one.
    n=$((n_roll))
    xs_wait_for 3 reads '^3 \| list item \|[^|]*\|[^|]*\| [a-z,]*selected' || key Right
    xs_wait_for 20 reads '^3 \| list item \| Ann, red marble [1-4], [^|]*\|[^|]*\| [a-z,]*focused' ||
        fail "roll $rolls: no marble of the person's was offered"
    offered=$(grep -E '^3 \| list item \|[^|]*\|[^|]*\| [a-z,]*focused' "$shots/tree.txt" | head -1)
    echo "$offered" | grep -qE '^3 \| list item \| [^|]*, moves (to the track, [0-9]+ holes? from home|to the center hole|home, to hole [1-4] of 4)' ||
        fail "roll $rolls: the offered marble does not say where it would go"
    # The ring is painted a moment after the offer is read: look again for a few seconds.
    extents=$(echo "$offered" | awk -F' [|] ' '{print $8}')
    xs_wait_for 5 shot_ringed "offered-$rolls" "$extents" ||
        fail "roll $rolls: the offered marble shows no ring"
    xs_wait_for 20 heard_since "$n" "^focus list item $(echo "$offered" | awk -F' [|] ' '{print $3}')\$" ||
        fail "roll $rolls: the offered marble was not heard"
    offered=$(echo "$offered" | awk -F' [|] ' '{print $3}')
    n=$(heard_count)
    key Return
    # From the gate the marble may drop into the center hole: the question is read, and Enter
    # answers Yes. Otherwise the move ends with the marble's new place heard: a name of Ann's
    # marbles other than the offered one's place, which is heard again as the offer is withdrawn.
    # shellcheck disable=SC2317  # run by xs_wait_for, which shellcheck does not follow
    question_or_moved() {
        tail -n +"$((n + 1))" "$heard" | grep -E '^name list item Ann, red marble' |
            grep -vxF "name list item ${offered%%, moves*}" | grep -q . ||
            reads '\| label \| This marble can go to the center hole'
    }
    xs_wait_for 30 question_or_moved || fail "roll $rolls: the move never ended"
    if grep -qE '\| label \| This marble can go to the center hole' "$shots/tree.txt"; then
        # The box is the program's other window (titles are matched without regard to case).
        question=$(xdotool search --onlyvisible --name '^tarko$' | grep -vx "$main" | head -1)
        echo "roll $rolls: the center hole question read, answered Yes"
        xs_key_to "$question" Return
    fi
    xs_wait_for 30 board_changed "moved-$rolls" "offered-$rolls" ||
        fail "roll $rolls: Enter moved nothing on the board"
    # After the move: the next turn (or, after a 6, the same seat's roll) and the new place.
    xs_wait_for 30 heard_since "$n" '^name list item Ann, red marble' ||
        fail "roll $rolls: the marble's new place was not heard"
    if [ "$face" != 6 ]; then
        xs_wait_for 30 heard_since "$n" "^text status bar Tavin's turn\.$" ||
            fail "roll $rolls: the next turn was not heard"
    fi
    turns=$((turns + 1))
    echo "roll $rolls: $face, picked $offered"
done
[ "$turns" -eq 10 ] || fail "only $turns of the person's turns with a pick in $rolls rolls"

# The board read after the turns: every marble in play with its place, the computer's on the
# track also from the person's nearest marble there.
read_window
# The computer's moves are told as they are made: once one of its marbles is out, one was heard.
if grep -qE '^3 \| list item \| Tavin, green marble [1-4], (on the track|in the center|home)' \
    "$shots/tree.txt"; then
    grep -qE '^text notification Tavin moves green marble [1-4] (out of the start area|[1-6] holes?) (to the track, [0-9]+ holes? from home|to the center hole|home, to hole [1-4] of 4)' \
        "$heard" || fail "no move of the computer's was heard"
fi
[ "$(grep -cE '^3 \| list item \| (Ann|Tavin), [a-z]+ marble [1-4], (waiting in the start area|on the track, [0-9]+ holes? from home(, [0-9]+ holes? (ahead of|behind) your nearest marble)?|in the center hole|home, hole [1-4] of 4) \|' \
    "$shots/tree.txt")" -eq 8 ] || fail "the board does not read eight marbles with their places"
if grep -qE '^3 \| list item \| Ann, red marble [1-4], on the track' "$shots/tree.txt"; then
    grep -E '^3 \| list item \| Tavin, [^|]*, on the track' "$shots/tree.txt" |
        grep -vqE ', [0-9]+ holes? (ahead of|behind) your nearest marble \|' &&
        fail "a computer's marble on the track is not read from the person's nearest marble"
fi
grep -qE '^3 \| list item \| Ann, red marble [1-4], (on the track|in the center|home)' \
    "$shots/tree.txt" || fail "none of the person's marbles reads as out on the board"
xs_alive || fail "the program ended during play"

# --- The help read as a document ----------------------------------------------------------------
key F1
xs_wait_for 20 reads '\| document frame \| How to play Tarko \|' ||
    fail "the help page is not read as a document"
grep -qE '\| tree( table)? \| Contents \|' "$shots/tree.txt" || fail "the help's contents are not named"
grep -qE '\| document frame \| How to play Tarko \|.*picture: The Tarko window during a game' \
    "$shots/tree.txt" || fail "the help's pictures are not read"
cp "$shots/tree.txt" "$shots/help-tree.txt"
finish
