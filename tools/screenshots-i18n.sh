#!/usr/bin/env bash
# Screenshots of Tarko in other languages, for a translator or a reviewer to look at: for each
# language and each window size (640 x 480 and 1280 x 960), the window during a computer game, the
# options dialog and the help viewer at its first page, taken from the program itself in a virtual
# display. Needs a built program (./run play builds it) and Xvfb, xdotool and ImageMagick's import.
# usage: tools/screenshots-i18n.sh [-o FOLDER] [LANGUAGE...]
#   FOLDER    where the PNGs go (default docs/screenshots/i18n), named LANGUAGE-sizeN-WHAT.png
#   LANGUAGE  a catalogue's code: de fr es it pt_BR nl pl ru ja zh_CN, or en for the game's own
#             English (default de ja ru)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${TARKO:-$here/build/bin/tarko}
out=$here/docs/screenshots/i18n
if [ "${1:-}" = "-o" ]; then
    [ $# -ge 2 ] || { echo "usage: $0 [-o FOLDER] [LANGUAGE...]" >&2; exit 2; }
    out=$2
    shift 2
fi
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de ja ru)
[ -x "$program" ] || { echo "no program at $program: run ./run play first" >&2; exit 1; }
for language in "${languages[@]}"; do
    [ "$language" = en ] || [ -f "$here/translations/tarko_$language.ts" ] || {
        echo "no catalogue for $language (translations/tarko_$language.ts)" >&2
        exit 2
    }
done

# shellcheck source=../tests/lib/xsession.sh
source "$here/tests/lib/xsession.sh"
xs_require Xvfb xdpyinfo xdotool import convert
mkdir -p "$out"

# grab WINDOW NAME: the window as NAME.png in the output folder, as small as PNG allows.
grab() {
    import -window "$1" -depth 8 "$out/$2.png"
    convert "$out/$2.png" -strip -define png:compression-level=9 "$out/$2.png"
    echo "$out/$2.png"
}

# dialog KEY REGEX NAME: opens a window with KEY, grabs it as NAME once it is painted, closes it.
dialog() {
    if ! xs_await_window 20 "$1" "$2"; then
        echo "$3: no window opened with $1" >&2
        return 1
    fi
    sleep 1.5
    grab "$xs_window" "$3"
    xs_key_to "$xs_window" Escape
    xs_wait_for 10 sh -c "! xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -qx $xs_window"
}

xs_start_server 1600x1200x24
for language in "${languages[@]}"; do
    for size in 1 2; do
        name=$language-size$size
        # Four computers at the pace as designed: the board fills and the status line speaks,
        # and the options show every setting at its default but the seats.
        xs_launch "$(xs_settings "language=${language#en}
bsize=$size
nump=4
hum0=0
hum1=0
hum2=0
hum3=0
sound=0")" "$program" || {
            echo "$name: no window appeared" >&2
            exit 1
        }
        sleep 1
        xs_new_game
        sleep 20
        grab "$main" "$name-game"
        # Any window but the main one: their titles are in the language.
        dialog ctrl+o . "$name-options"
        dialog F1 . "$name-help"
        xs_stop
    done
done
