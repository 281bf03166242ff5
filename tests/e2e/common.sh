# Shared by the end-to-end scripts, which source it after setting $case_name: a scratch
# folder in $work, the processes listed in $pids ended on exit (then cleanup_more, if the
# script defines it), a private Xvfb display, and waiting on a program.
set -uo pipefail

work=$(mktemp -d)
pids=()
# Processes end newest first, so that a program goes before the display it draws on. One
# that ignores SIGTERM (or hangs on its way out) is killed after a grace period, lest it
# hold the test up; only this shell's own children, so that no recycled process id is hit.
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    for _ in $(seq 30); do
        [ -z "$(own_children_among "${pids[@]}")" ] && break
        sleep 0.1
    done
    for pid in $(own_children_among "${pids[@]}"); do kill -KILL "$pid"; done
    if declare -F cleanup_more >/dev/null; then cleanup_more; fi
    wait 2>/dev/null
    rm -rf "$work"
}

# Those of the given processes that are still running children of this shell.
own_children_among() {
    for pid in "$@"; do
        [ "$(ps -o ppid=,stat= -p "$pid" 2>/dev/null | awk '$2 !~ /^Z/ { print $1 }')" = "$$" ] && echo "$pid"
    done
}
trap cleanup EXIT

fail() { echo "FAIL: $case_name: $*"; exit 1; }
skip() { echo "SKIP: $case_name: $*"; exit 77; }

# Starts Xvfb with a screen of the given size (800x600 unless told) and points DISPLAY at it.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Succeeds when process PID ends within SECONDS with status 0; otherwise fails, quoting
# the program's standard error from ERRFILE.
expect_exit_of() {
    local pid=$1 seconds=$2 errfile=$3
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local status=$?
            [ "$status" -eq 0 ] || fail "ended with status $status: $(cat "$errfile")"
            return 0
        fi
        sleep 0.1
    done
    fail "still running after ${seconds}s"
}

# Succeeds when process PID ends within SECONDS with exit status STATUS; otherwise fails,
# quoting ERRFILE.
expect_status_of() {
    local pid=$1 seconds=$2 expected=$3 errfile=$4
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local status=$?
            [ "$status" -eq "$expected" ] || fail "ended with status $status, not $expected: $(cat "$errfile")"
            return 0
        fi
        sleep 0.1
    done
    fail "still running after ${seconds}s"
}

# Fails unless process PID is still running after SECONDS, quoting ERRFILE if given.
expect_running_of() {
    local pid=$1 seconds=$2 errfile=${3:-}
    sleep "$seconds"
    kill -0 "$pid" 2>/dev/null && return 0
    fail "ended although it should still run${errfile:+: $(cat "$errfile")}"
}
