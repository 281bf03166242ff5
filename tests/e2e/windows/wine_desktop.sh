#!/usr/bin/env bash
# The Windows saver under Wine on a real X server (Xorg, dummy driver), where monitors are
# what they are on a desktop: RandR outputs of different sizes, the first one primary.
#   wine_desktop.sh CASE SAVER WINEPREFIX
set -uo pipefail
case_name=$1 saver=$2
export WINEPREFIX=$3
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../xorg.sh"
cleanup_more() { wineserver -k 2>/dev/null; }
desktop=magenta

start_saver() {
    wine "$saver" "$@" >"$work/saver.out" 2>"$work/saver.err" &
    saver_pid=$!
    pids+=("$saver_pid")
}

# WxH+X+Y of each mapped top-level window of the saver, one a line, sorted.
saver_windows() {
    local id
    for id in $(xwininfo -root -children 2>/dev/null | grep -i 'screen saver.scr"' | awk '{ print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | awk '
            $1 == "Absolute" && $3 == "X:" { x = $4 } $1 == "Absolute" && $3 == "Y:" { y = $4 }
            $1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 } $2 == "State:" { state = $3 }
            END { if (state == "IsViewable") print w "x" h "+" x "+" y }'
    done | sort
}

# Waits until the desktop colour is gone from every monitor.
wait_covered() {
    local count n covered
    count=$(layout_fingerprint | grep -c '^monitor ')
    for _ in $(seq 150); do
        kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"
        screenshot "$work/wait.png"
        covered=yes
        for ((n = 0; n < count; n++)); do
            [ "$(count_colour "$work/wait.png" "$desktop" "$(monitor_geometry "$n")")" -eq 0 ] || covered=no
        done
        [ "$covered" = yes ] && return 0
        sleep 0.2
    done
    fail "desktop pixels still show on a monitor while the saver runs"
}

pixels_of() {
    local size=${1%%+*}
    echo $((${size%x*} * ${size#*x}))
}

case "$case_name" in
two-monitors)
    # The pointer starts on the second monitor: the first position the saver sees is there.
    start_xorg randr-two
    paint_desktop "$desktop"
    primary=$(monitor_geometry 0)
    second=$(monitor_geometry 1)
    xdotool mousemove 1500 300
    start_saver /s
    wait_covered
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"

    # One window over each monitor: the show exactly on the primary, the other blank.
    diff <(printf '%s\n' "$primary" "$second" | sort) <(saver_windows) ||
        fail "the saver's windows are not one per monitor"
    screenshot "$work/screen.png"
    [ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/screen.png" "$SCREENSHOT_DIR/wine-$case_name.png"
    for geometry in "$primary" "$second"; do
        [ "$(count_colour "$work/screen.png" "$desktop" "$geometry")" -eq 0 ] ||
            fail "desktop pixels show on the monitor at $geometry"
    done
    [ "$(count_colour "$work/screen.png" black "$primary")" -lt "$(pixels_of "$primary")" ] ||
        fail "the primary monitor is all black: no show on it"
    [ "$(count_colour "$work/screen.png" black "$second")" -eq "$(pixels_of "$second")" ] ||
        fail "the second monitor ($second) is not all black"

    # Moving the pointer about on the second monitor ends the saver.
    x=$(echo "$second" | sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/')
    for i in $(seq 40); do
        kill -0 "$saver_pid" 2>/dev/null || break
        xdotool mousemove $((x + 100 + i * 7)) $((200 + i * 5))
        sleep 0.1
    done
    expect_exit_of "$saver_pid" 5 "$work/saver.err"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
