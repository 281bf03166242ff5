#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end a headless run promptly and cleanly: the saver on the
# headless backend once its sound output is open, and the recorder, which keeps the events
# it logged and leaves no temporary file behind. The status tells which signal ended the
# program.
#   headless_signals.sh CASE VARNO VARNO_RECORD
set -uo pipefail
case_name=$1 varno=$2 recorder=$3
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export VARNO_BACKEND=headless
export SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME=$work/config
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"

# Starts a program with SIGINT at its default (a background job of a script would ignore
# it); its pid is in $program.
start() {
    env --default-signal=INT "$@" >"$work/out" 2>"$work/err" &
    program=$!
    pids+=("$program")
}

# Sends the signal once the program has run a while, and expects it gone with 128 + signal.
end_with() {
    local signal=$1 number
    number=$(kill -l "$signal")
    expect_running_of "$program" 2 "$work/err"
    kill -s "$signal" "$program"
    expect_status_of "$program" 5 $((128 + number)) "$work/err"
}

case "$case_name" in
saver)
    for signal in TERM INT HUP; do
        start "$varno" s
        end_with "$signal"
    done
    ;;
recorder)
    for signal in TERM INT HUP; do
        rm -rf "$work/recording"
        start "$recorder" --ticks 100000000 --every 1 "$work/recording"
        end_with "$signal"
        [ -z "$(ls -A "$TMPDIR")" ] || fail "SIG$signal left $(ls -A "$TMPDIR") behind"
        [ -s "$work/recording/events.jsonl" ] || fail "the events recorded so far are gone"
        partial=$(find "$work/recording" -name '*.part')
        [ -z "$partial" ] || fail "SIG$signal left a partial frame: $partial"
    done
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
