#!/usr/bin/env bash
# End-to-end checks of the Windows saver under Wine, on its own Xvfb display. Wine is a
# black box here: the saver is started as the system would start it, driven with xdotool,
# and judged by its exit status, its windows and the registry.
#   wine_saver.sh CASE SAVER PREVIEW_HOST WINEPREFIX
set -uo pipefail
case_name=$1 saver=$2 preview_host=$3
export WINEPREFIX=$4
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cleanup_more() { wineserver -k 2>/dev/null; }

settings_key='HKCU\Software\Talbek Reredivid\Varno Screen Saver\Config'

# Starts the saver with the given arguments in the background; its pid is in $saver.
start_saver() {
    wine "$saver" "$@" >"$work/saver.out" 2>"$work/saver.err" &
    saver_pid=$!
    pids+=("$saver_pid")
}

# Succeeds when the saver ends within the given seconds with status 0.
expect_exit() { expect_exit_of "$saver_pid" "$1" "$work/saver.err"; }

expect_running() { expect_running_of "$saver_pid" "$1"; }

# Prints the id of the first mapped window of the given X class and size (e.g. 800x600).
wait_window() {
    local size=$1
    for _ in $(seq 150); do
        local id
        id=$(xwininfo -root -tree 2>/dev/null | grep -i 'screen saver.scr' | grep " ${size}+" | awk '{print $1}' | head -n1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# The full-screen window, shown and painted.
start_fullscreen() {
    start_saver /s
    window=$(wait_window 800x600) || fail "no full-screen window: $(cat "$work/saver.err")"
    sleep 1.0
    kill -0 "$saver_pid" 2>/dev/null || fail "full screen ended at once"
}

# The settings dialog, with the keyboard focus.
start_settings() {
    start_saver "$@"
    for _ in $(seq 150); do
        dialog=$(xdotool search --onlyvisible --name "^Varno Screen Saver$" 2>/dev/null | head -n1)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no settings dialog for $*"
    sleep 0.5
    xdotool windowfocus "$dialog"
    sleep 0.3
}

use_sound() {
    wine reg query "$settings_key" /v "Use Sound" 2>/dev/null | tr -d '\r' | awk '$1 == "Use" { print $4 }'
}

forget_settings() { wine reg delete 'HKCU\Software\Talbek Reredivid' /f >/dev/null 2>&1; }

if [ "$case_name" = setup ]; then
    # One prefix for all cases: creating it takes longer than any case.
    start_display
    wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
    wineserver -w
    echo "PASS: $case_name"
    exit 0
fi

start_display
case "$case_name" in
fullscreen-key)
    start_fullscreen
    xdotool windowfocus "$window"
    sleep 0.3
    xdotool key shift
    expect_exit 5
    ;;
fullscreen-alt-f4)
    start_fullscreen
    xdotool windowfocus "$window"
    sleep 0.3
    xdotool key alt+F4
    expect_exit 5
    ;;
fullscreen-mouse)
    # The first position seen may be where the pointer rests when the window appears, or
    # the first move; either way a second, different position ends the show.
    xdotool mousemove 100 100
    start_fullscreen
    xdotool mousemove 101 100
    sleep 0.3
    xdotool mousemove 102 100
    expect_exit 5
    ;;
fullscreen-still-mouse)
    xdotool mousemove 200 200
    start_fullscreen
    for _ in 1 2 3; do
        xdotool mousemove 200 200
        sleep 0.2
    done
    expect_running 1.0
    xdotool click 1
    expect_exit 5
    ;;
fullscreen-click)
    start_fullscreen
    xdotool click 3
    expect_exit 5
    ;;
config-ok)
    forget_settings
    start_settings /c
    xdotool key space     # the check box has the focus: Sound off
    xdotool key Return    # OK
    expect_exit 5
    [ "$(use_sound)" = 0x0 ] || fail "Sound off was not stored (got '$(use_sound)')"
    start_settings -C
    xdotool key space Return
    expect_exit 5
    [ "$(use_sound)" = 0x1 ] || fail "Sound on was not stored (got '$(use_sound)')"
    ;;
config-cancel)
    forget_settings
    start_settings
    xdotool key space Escape
    expect_exit 5
    [ -z "$(use_sound)" ] || fail "Cancel stored '$(use_sound)'"
    ;;
config-colon-handle)
    start_settings /c:1234
    xdotool key Escape
    expect_exit 5
    ;;
preview)
    wine "$preview_host" "$saver" >"$work/host.out" 2>&1 || fail "$(cat "$work/host.out")"
    ;;
preview-bad-handle)
    for args in "/p" "/p 0" "/p junk" "/p 4294967295"; do
        start_saver $args
        expect_exit 10
    done
    ;;
unknown-switch)
    for args in "x" "--s" "/s:" "/cc" "/c:" "/c:12a" "-"; do
        start_saver $args
        expect_exit 10
        [ -z "$(xwininfo -root -tree | grep -i 'screen saver.scr' | grep -v 'Default IME')" ] ||
            fail "\"$args\" opened a window"
    done
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
