# shellcheck shell=bash
# What the network test scripts share, sourced by each: a work folder, processes ended on exit,
# failure with every log shown, and a tarko-sim host on 127.0.0.1 whose port is read from its log.
# A script sets `sim` (the tarko-sim to run) and `work`, then calls net_begin before anything else.

pids=()

# Empties the work folder and ends every process in `pids` when the script exits.
net_begin() {
    rm -rf "${work:?}"
    mkdir -p "$work"
    trap net_cleanup EXIT
}

# shellcheck disable=SC2317  # run by the EXIT trap
net_cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}

# Says what failed, shows every log of the work folder and ends the script.
fail() {
    echo "FAIL: $*" >&2
    for file in "$work"/*.err; do
        [ -e "$file" ] || continue
        echo "--- $file" >&2
        cat "$file" >&2
    done
    exit 1
}

# Starts a tarko-sim host with the arguments given, its output in host.out and host.err; sets
# host_pid and port once the table is open (ten seconds at most).
start_host() {
    "${sim:?}" --host 127.0.0.1:0 "$@" >"$work/host.out" 2>"$work/host.err" &
    host_pid=$!
    pids+=("$host_pid")
    port=""
    for _ in $(seq 100); do
        port=$(sed -n 's/^table open on port \([0-9]*\)$/\1/p' "$work/host.err")
        [ -n "$port" ] && return 0
        sleep 0.1
    done
    fail "the host did not open its table"
}

# Waits until `file` has a line matching `pattern`, for `tenths` tenths of a second at most.
wait_for_line() {
    local file=$1 pattern=$2 tenths=$3
    for _ in $(seq "$tenths"); do
        grep -q "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Waits for every process started but `leaving` (which was stopped on purpose) and fails when one
# of them ended with a status other than 0.
wait_for_the_others() {
    local leaving=$1 pid code statuses=()
    for pid in "${pids[@]}"; do
        [ "$pid" = "$leaving" ] && continue
        code=0
        wait "$pid" || code=$?
        statuses+=("$code")
    done
    pids=()
    for code in "${statuses[@]}"; do
        [ "$code" -eq 0 ] || fail "a machine that stayed ended with status $code"
    done
}

# Fails unless the host printed the summary line of `games` games of four players and every
# machine named (its output in NAME.out) printed the same line; sets `expected` to that line.
same_summary_everywhere() {
    local games=$1 machine
    shift
    expected=$(cat "$work/host.out")
    case "$expected" in
        "games $games players 4 seed 0 wins "*) ;;
        *) fail "the host printed '$expected'" ;;
    esac
    for machine in "$@"; do
        [ "$(cat "$work/$machine.out")" = "$expected" ] ||
            fail "$machine printed '$(cat "$work/$machine.out")', the host '$expected'"
    done
}
