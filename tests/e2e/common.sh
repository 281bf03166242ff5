# Shared by the end-to-end scripts, which source it after setting $case_name: a scratch
# folder in $work, the processes listed in $pids ended on exit (then cleanup_more, if the
# script defines it), a private Xvfb display, waiting on a program, and a process's CPU time
# and wakeups.
set -uo pipefail

work=$(mktemp -d)
pids=()
# Without a session bus, the first program to ask for one would have libdbus start one for
# the display (where dbus-launch is installed), and that would outlive the program under
# test. A test that wants a bus runs inside its own (dbus-run-session).
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}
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

# Starts Xvfb with a screen of the given size (800x600 unless told) and depth (24 unless
# told) and points DISPLAY at it.
# The server stays as it is when its last client leaves (-noreset): a program that closes
# a first connection and opens the next, with no other client about, would otherwise find
# the server resetting and be turned away.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-800x600}x${2:-24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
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

# Fails unless process PID has ended within SECONDS.
expect_gone() {
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "process $1 still running after $2s"
}

# The process ids below the given process, all generations.
descendants() {
    local children
    children=$(ps -e -o ppid=,pid= | awk -v p="$1" '$1 == p { print $2 }')
    for child in $children; do
        echo "$child"
        descendants "$child"
    done
}

# Prints the pid of the first process below PID that runs the program file PROGRAM,
# waiting up to ten seconds for one; fails (status 1, nothing printed) without.
wait_program_below() {
    local target
    target=$(readlink -f "$2")
    for _ in $(seq 100); do
        for pid in $(descendants "$1"); do
            if [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$target" ]; then
                echo "$pid"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# User plus system time of process $1 so far, in clock ticks; fails once it has gone.
cpu_ticks() {
    local line
    { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
    local -a field=(${line##*) })
    [ "${field[0]}" != Z ] && echo $((field[11] + field[12]))
}

# $1 clock ticks of CPU time over $2 seconds, in percent of one core.
ticks_as_percent() {
    awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# The share of one core, in percent, that process $1 takes over the next $2 seconds.
cpu_share_over() {
    local from to start=$EPOCHREALTIME
    from=$(cpu_ticks "$1") || return 1
    sleep "$2"
    to=$(cpu_ticks "$1") || return 1
    ticks_as_percent $((to - from)) "$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')"
}

# Wakeups so far of every thread of process $1: its voluntary context switches, each a sleep
# that something ended. (The involuntary ones are preemptions, which count the machine's load,
# not the program. Those of threads that have ended are lost, so the count can only come out
# low by them.)
wakeups_so_far() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# Captures the X window ID (or root) into $work/NAME.png.
capture() { import -window "$1" "$work/$2.png" 2>/dev/null || fail "cannot capture window $1"; }

# Pixels of an image by colour: prints "total black lime other".
colour_census() {
    convert "$1" -format %c histogram:info:- |
        awk '{ n = $1 + 0; total += n
               if ($3 == "#000000") black += n; else if ($3 == "#00FF00") lime += n; else other += n }
             END { printf "%d %d %d %d\n", total, black, lime, other }'
}

# The spotlight scene: a mostly black picture, crossed by the green emblem's outline, with
# lit discs of picture (neither black nor emblem green) in it.
expect_spotlights() {
    local total black lime other
    read -r total black lime other < <(colour_census "$1")
    [ "$total" -gt 0 ] || fail "empty capture $1"
    awk -v t="$total" -v b="$black" -v l="$lime" -v o="$other" \
        'BEGIN { exit !(b >= 0.6 * t && l >= 50 && o >= 0.005 * t) }' ||
        fail "no spotlight scene in $(basename "$1"): $total pixels, $black black, $lime emblem green, $other other"
}
