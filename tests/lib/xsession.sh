# shellcheck shell=bash
# The one harness for every script that drives the real program in a virtual X display: sourced,
# never run. It starts an Xvfb of its own, launches the program there (again, logged, when the
# program cannot connect to the fresh server, which a Qt program here sometimes cannot), finds its
# window, sends keys, and at the end stops only the processes it started itself.
#
#   xs_require TOOL...          exits 77 (skipped) when a tool is missing
#   xs_checks FOLDER            a test's screenshot folder, emptied, and its failure count; then
#                               fail MESSAGE counts a failed check and xs_finish NAME ends the test
#   xs_give_up NAME MESSAGE     fail MESSAGE, failure.png of the whole screen, then xs_finish NAME
#   xs_start_server [WxHxD [WxHxD]]  an Xvfb of its own (default 1600x1200x24); sets DISPLAY.
#                               A second size adds a second screen right of the first, the two
#                               joined by Xinerama into one desktop
#   xs_stop_server              ends that Xvfb, so that xs_start_server can start another
#   xs_scale FACTOR             launches the program with QT_SCALE_FACTOR=FACTOR (1: none)
#   xs_geometry [WINDOW]        sets wx, wy, ww, wh: the place and size in pixels of WINDOW (the
#                               main window), all 0 when it is gone
#   xs_drag X Y TX TY           presses the left button at screen point (X, Y), moves the pointer
#                               to (TX, TY) in steps and releases it there
#   xs_settings "LINES"         a fresh config folder whose tarko.conf holds [tarko] and LINES;
#                               prints the folder (for XDG_CONFIG_HOME)
#   xs_seat_settings H0 H1 H2 H3  xs_settings with hum0..hum3 (1: a person plays the seat) and
#                               the sound off
#   xs_launch CONFIG CMD...     starts CMD with XDG_CONFIG_HOME=CONFIG until its window appears;
#                               sets pid and main (the window); the program's stderr is $xs_stderr.
#                               Every launch gets a fresh data folder (XDG_DATA_HOME) of its own,
#                               so no launch resumes a game another one left; a script that wants
#                               the same folder again sets XS_DATA_HOME to it. The folder is
#                               $xs_data_home, its saved game $xs_data_home/Vellicor/tarko/game.json
#   xs_alive                    the program still runs
#   xs_stop                     ends the program
#   xs_key_to WINDOW KEY        focuses WINDOW and presses KEY
#   xs_new_game                 Ctrl+N on the main window
#   xs_windows                  the program's visible windows but the main one, "ID NAME" a line
#   xs_await_window SECONDS KEY REGEX  KEY on the main window, then waits for a window of
#                               xs_windows whose name matches REGEX; sets xs_window
#   xs_wait_for SECONDS CMD...  runs CMD every 0.2 s until it succeeds; 1 after SECONDS
#   xs_shot NAME                the main window as NAME.png in the screenshot folder
#   xs_screen NAME              the whole screen as NAME.png in the screenshot folder
#   xs_region NAME X Y W H      a checksum of a region of screenshot NAME
#   xs_board NAME, xs_status NAME  the checksum of the board, of the status line (640 x 480)
#   xs_die                      a checksum of the die, read straight from the main window
#   xs_die_note_blank           the die as it is now (New Game hides it) is the blank die; then
#                               xs_die_blank and xs_die_face tell a blank die from a face
#   xs_require_accessibility    exits 77 when the accessibility bus or Debian's pyatspi is missing
#   xs_start_accessibility_bus  a session D-Bus of its own with the accessibility bus and its
#                               registry, as a desktop has them; the program launched afterwards
#                               talks to screen readers (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
#   xs_screen_reader_session FOLDER  all of the above for a script read over AT-SPI: the tools
#                               or exit 77, an Xvfb of 1600x1200x24, the accessibility bus, and
#                               FOLDER as the screenshot folder of xs_checks
#   xs_reader ARGS...           tests/lib/screen_reader.py with Debian's python3 (dump)
#   xs_listen FILE ERRORS       the screen reader's listener in the background, ended by the clean-up
#
# Everything the harness prints begins with "xsession:"; a retried launch prints
# "xsession: retry".

xs_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
xs_work=$(mktemp -d)
xs_server_pid=""
xs_bus_pids=()
xs_atspi_libexec=/usr/libexec
xs_python=/usr/bin/python3
xs_stderr="$xs_work/stderr"
xs_data_home=""
xs_shots=""
xs_window=""
xs_blank_die=""
failures=0
xs_launch_tries=4
pid=""
main=""

xs_log() { echo "xsession: $*"; }

# xs_checks FOLDER: makes and empties the screenshot folder and sets the failure count to 0;
# `fail MESSAGE` then counts a failed check, and `xs_finish NAME` ends the script, with status 1
# after any failure.
xs_checks() {
    xs_shots=$1
    mkdir -p "$xs_shots"
    rm -f "$xs_shots"/*.png "$xs_shots"/*.txt
    failures=0
}

# fail MESSAGE: prints MESSAGE as a failed check and counts it; the test goes on.
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# xs_finish NAME: ends the test with its summary: status 0, or 1 after any failed check.
xs_finish() {
    echo "screenshots and logs: $xs_shots"
    if [ "$failures" -ne 0 ]; then
        echo "$1: $failures failed"
        exit 1
    fi
    echo "$1: passed"
    exit 0
}

# xs_give_up NAME MESSAGE: a failed check that ends the test at once (status 1), with a screenshot
# of the whole screen as failure.png.
xs_give_up() {
    fail "$2"
    xs_screen failure 2>/dev/null || true
    xs_finish "$1"
}

xs_require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

xs_cleanup() {
    xs_stop
    local bus_pid
    for bus_pid in "${xs_bus_pids[@]}"; do
        kill "$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
    done
    xs_bus_pids=()
    xs_stop_server
    rm -rf "$xs_work"
}

# A script with clean-up of its own sets its trap after sourcing this file and calls xs_cleanup
# from it. The harness works under "set -eu" as well as without it.
trap xs_cleanup EXIT
# A script ended by a signal still cleans up.
trap 'exit 130' INT
trap 'exit 143' TERM

xs_start_server() {
    local geometry=${1:-1600x1200x24} second=${2:-} number=""
    local screens=(-screen 0 "$geometry")
    [ -n "$second" ] && screens+=(+xinerama -screen 1 "$second")
    # The program sees no other display and no other session's files.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
    export XDG_RUNTIME_DIR="$xs_work/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # -displayfd: the server picks a free display number itself and writes it once it listens.
    Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp 3>"$xs_work/display" 2>"$xs_work/xvfb.log" &
    xs_server_pid=$!
    for _ in $(seq 1 300); do
        number=$(head -1 "$xs_work/display" 2>/dev/null || true)
        [ -n "$number" ] && break
        kill -0 "$xs_server_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$number" ]; then
        xs_log "Xvfb did not start"
        cat "$xs_work/xvfb.log"
        exit 1
    fi
    export DISPLAY=":$number"
    xs_wait_for 15 xdpyinfo || { xs_log "Xvfb on $DISPLAY does not answer"; exit 1; }
    xs_log "Xvfb $geometry${second:+ and $second} on $DISPLAY"
    xs_root=$(xdotool search --maxdepth 0 "" 2>/dev/null | head -1 || true)
}

# xs_stop_server: ends the Xvfb of xs_start_server (the program first), so that another can start.
xs_stop_server() {
    xs_stop
    if [ -n "$xs_server_pid" ]; then
        kill "$xs_server_pid" 2>/dev/null || true
        wait "$xs_server_pid" 2>/dev/null || true
        xs_server_pid=""
    fi
}

xs_settings() {
    local config
    config=$(mktemp -d "$xs_work/config-XXXX")
    mkdir -p "$config/Vellicor"
    printf '[tarko]\n%s\n' "$1" >"$config/Vellicor/tarko.conf"
    echo "$config"
}

xs_seat_settings() {
    xs_settings "hum0=$1
hum1=$2
hum2=$3
hum3=$4
sound=0"
}

xs_wait_for() {
    local seconds=$1 t0=$SECONDS
    shift
    while :; do
        "$@" >/dev/null 2>&1 && return 0
        [ $((SECONDS - t0)) -ge "$seconds" ] && return 1
        sleep 0.2
    done
}

xs_alive() {
    local state
    [ -n "$pid" ] || return 1
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || true)
    [ -n "$state" ] && [ "$state" != Z ]
}

# The program's main window: visible and named exactly "Tarko", and none of xs_other_mains (the
# windows of programs launched before, when a script runs several at once).
xs_other_mains=""
xs_find_main() {
    main=$(xdotool search --onlyvisible --name '^Tarko$' 2>/dev/null |
        grep -vxF -e "${xs_other_mains:-none}" | head -1 || true)
    [ -n "$main" ]
}

# xs_launch CONFIG CMD...: XS_WINDOW_SECONDS (default 30) bounds the wait for the window.
xs_launch() {
    local config=$1 try status
    shift
    # Never the user's own ~/.local/share: a saved game there would be read and replaced.
    xs_data_home=${XS_DATA_HOME:-$(mktemp -d "$xs_work/data-XXXX")}
    for try in $(seq 1 "$xs_launch_tries"); do
        XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$xs_data_home" "$@" 2>"$xs_stderr" &
        pid=$!
        main=""
        local t0=$SECONDS
        while [ $((SECONDS - t0)) -lt "${XS_WINDOW_SECONDS:-30}" ]; do
            xs_find_main && return 0
            xs_alive || break
            sleep 0.1
        done
        if xs_alive; then
            xs_log "no window appeared within ${XS_WINDOW_SECONDS:-30} s"
            cat "$xs_stderr"
            return 1
        fi
        status=0
        wait "$pid" || status=$?
        pid=""
        if ! grep -q "could not connect to display" "$xs_stderr"; then
            xs_log "the program ended during start-up with status $status"
            cat "$xs_stderr"
            return 1
        fi
        xs_log "retry $try of $((xs_launch_tries - 1)): the program could not connect to $DISPLAY"
        [ "$try" -lt "$xs_launch_tries" ] && sleep 0.5
    done
    xs_log "the program could not connect to $DISPLAY in $xs_launch_tries launches"
    return 1
}

xs_scale() {
    if [ "$1" = 1 ]; then
        unset QT_SCALE_FACTOR
    else
        export QT_SCALE_FACTOR=$1
    fi
}

# xs_geometry [WINDOW]: sets wx, wy, ww, wh to the place and size of WINDOW (default: the main
# window) in pixels; all 0 when the window is gone.
# shellcheck disable=SC2120  # WINDOW is optional
xs_geometry() {
    # shellcheck disable=SC2034  # eval sets all six: SCREEN and WINDOW are local to stay here
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "${1:-$main}" 2>/dev/null)"
    # shellcheck disable=SC2034  # wx, wy, ww, wh are the harness's answer to the sourcing script
    wx=${X:-0} wy=${Y:-0} ww=${WIDTH:-0} wh=${HEIGHT:-0}
}

xs_drag() {
    local x=$1 y=$2 tx=$3 ty=$4 step
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove $((x + (tx - x) * step / 4)) $((y + (ty - y) * step / 4))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.2
}

xs_stop() {
    if [ -n "$pid" ] && [ -d "/proc/$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=""
}

# Bare Xvfb has no window manager to activate windows: the focus goes to the root window first,
# so that the window always receives a focus-in event (when it already held the X focus after a
# dialog closed, Qt could be left without an active window, and every key would go unheard).
xs_key_to() {
    xdotool windowfocus "$xs_root" 2>/dev/null || true
    xdotool windowfocus "$1" 2>/dev/null || true
    xdotool key "$2"
}

xs_new_game() { xs_key_to "$main" ctrl+n; }

# xs_windows: the program's visible windows other than the main window, "ID NAME" a line.
xs_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" = "$main" ] && continue
        echo "$w $(xdotool getwindowname "$w" 2>/dev/null)"
    done
}

# xs_await_window SECONDS KEY REGEX: presses KEY on the main window and waits for a window of
# xs_windows whose name matches the extended regular expression REGEX (with case); sets xs_window.
# 1 after SECONDS, or at once when the program has ended.
xs_await_window() {
    local seconds=$1 regex=$3 t0 w name
    xs_key_to "$main" "$2"
    t0=$SECONDS
    xs_window=""
    while [ $((SECONDS - t0)) -lt "$seconds" ]; do
        xs_alive || return 1
        while read -r w name; do
            if [ -n "$w" ] && [[ $name =~ $regex ]]; then
                xs_window=$w
            fi
        done < <(xs_windows)
        [ -n "$xs_window" ] && return 0
        sleep 0.2
    done
    return 1
}

# xs_shot NAME: a screenshot of the main window, NAME.png in the screenshot folder of xs_checks.
xs_shot() { import -window "$main" -depth 8 "$xs_shots/$1.png"; }

# xs_screen NAME: a screenshot of the whole screen, NAME.png in the screenshot folder.
xs_screen() { import -window root -depth 8 "$xs_shots/$1.png"; }

# xs_region NAME X Y W H: the checksum of the W x H region at (X, Y) of screenshot NAME.
xs_region() { convert "$xs_shots/$1.png" -crop "$4x$5+$2+$3" +repage -format '%#' info:; }

# xs_board NAME: the checksum of the board (the marbles and holes) of a 640 x 480 screenshot.
xs_board() { xs_region "$1" 150 0 490 448; }

# xs_status NAME: the checksum of the status line of a 640 x 480 screenshot.
xs_status() { xs_region "$1" 224 450 352 26; }

# xs_die: a checksum of the die straight from the main window, in one quick capture, so that the
# second it stays blank while it rolls is never missed.
xs_die() { import -window "$main" -crop 34x34+57+376 -depth 8 rgb:- 2>/dev/null | md5sum; }

# xs_die_note_blank: the die as it shows now (New Game hides it) is the blank die from now on.
xs_die_note_blank() { xs_blank_die=$(xs_die); }

# xs_die_blank: the die is blank (as at xs_die_note_blank); xs_die_face: it shows a face.
xs_die_blank() { [ "$(xs_die)" = "$xs_blank_die" ]; }
xs_die_face() { ! xs_die_blank; }

xs_require_accessibility() {
    xs_require dbus-daemon dbus-send "$xs_atspi_libexec/at-spi-bus-launcher" \
        "$xs_atspi_libexec/at-spi2-registryd" "$xs_python"
    if ! "$xs_python" "$xs_dir/screen_reader.py" check-python 2>/dev/null; then
        echo "skipped: python3-pyatspi is not installed"
        exit 77
    fi
}

xs_reader() { "$xs_python" "$xs_dir/screen_reader.py" "$@"; }

# xs_listen FILE ERRORS: what a screen reader hears, written to FILE as it comes, until the clean-up.
# Python is started directly (not through a function in a subshell), so that the clean-up ends the
# listener itself and no orphan keeps the test's output open.
xs_listen() {
    "$xs_python" "$xs_dir/screen_reader.py" listen "$1" 2>"$2" &
    xs_bus_pids+=($!)
}

# The bus launcher owns org.a11y.Bus and switches accessibility on; the program must see that name
# when it starts, so everything is up before it is launched.
xs_start_accessibility_bus() {
    local address
    dbus-daemon --session --nofork --print-address=3 3>"$xs_work/bus" 2>"$xs_work/dbus.log" &
    xs_bus_pids+=($!)
    xs_wait_for 10 test -s "$xs_work/bus" || { xs_log "no session bus"; exit 1; }
    address=$(head -1 "$xs_work/bus")
    export DBUS_SESSION_BUS_ADDRESS=$address
    "$xs_atspi_libexec/at-spi-bus-launcher" --launch-immediately --a11y=1 2>"$xs_work/a11y.log" &
    xs_bus_pids+=($!)
    xs_wait_for 10 sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
        grep -q "boolean true"' || { xs_log "the accessibility bus did not start"; exit 1; }
    "$xs_atspi_libexec/at-spi2-registryd" 2>>"$xs_work/a11y.log" &
    xs_bus_pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    xs_log "accessibility bus on $DBUS_SESSION_BUS_ADDRESS"
}

# xs_screen_reader_session FOLDER: the display, the accessibility bus and the screenshot folder
# of a script that drives the program and reads it as a screen reader does.
xs_screen_reader_session() {
    xs_require Xvfb xdpyinfo xdotool import convert
    xs_require_accessibility
    xs_start_server 1600x1200x24
    xs_start_accessibility_bus
    xs_checks "$1"
}
