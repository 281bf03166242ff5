#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the saver on a real display, in every mode, promptly:
# through its message loop while the X server answers, and through the grace time when the
# server has stopped answering.
#   saver_signals.sh CASE VARNO X_TEST_WINDOW
set -uo pipefail
case_name=$1 varno=$2 test_window=$3
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export XDG_CONFIG_HOME=$work/config
export SDL_AUDIODRIVER=dummy

# Starts the saver with SIGINT at its default (a background job of a script would ignore
# it), and waits until its own window is up (a preview has none); its pid is in $saver.
start_saver() {
    env --default-signal=INT "$varno" "$@" >"$work/saver.out" 2>"$work/saver.err" &
    saver=$!
    pids+=("$saver")
    if [ "$1" != p ]; then
        timeout 10 xdotool search --sync --onlyvisible --pid "$saver" >/dev/null 2>&1 ||
            fail "varno $* showed no window: $(cat "$work/saver.err")"
    fi
    expect_running_of "$saver" 0.5 "$work/saver.err"
}

start_display
xvfb=${pids[0]}
case "$case_name" in
each-mode)
    coproc HOST { "$test_window" 152 112; }
    pids+=("$HOST_PID")
    read -r host <&"${HOST[0]}" || fail "no test window"
    for mode in "s" "c" "p $host"; do
        for signal in TERM INT HUP; do
            start_saver $mode
            kill -s "$signal" "$saver"
            expect_status_of "$saver" 2 $((128 + $(kill -l "$signal"))) "$work/saver.err"
        done
    done
    ;;
stopped-server)
    # A server that stops answering leaves the saver waiting on it; the signal still ends
    # the saver, within the grace time.
    start_saver s
    kill -STOP "$xvfb"
    kill -TERM "$saver"
    gone=yes
    for _ in $(seq 20); do
        kill -0 "$saver" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$saver" 2>/dev/null && gone=no
    kill -CONT "$xvfb"
    [ "$gone" = yes ] || fail "still running 2 s after SIGTERM"
    wait "$saver"
    status=$?
    [ "$status" -eq 143 ] || fail "ended with status $status, not 143"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
