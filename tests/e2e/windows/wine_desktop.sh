#!/usr/bin/env bash
# The Windows saver under Wine on a real X server (Xorg, dummy driver), where monitors are
# what they are on a desktop: RandR outputs of different sizes, the first one primary. The
# layout changes through the system's display settings (DISPLAY_MODE), which tell every
# top-level window: Wine does not pass on changes made behind its back.
#   wine_desktop.sh CASE SAVER WINEPREFIX DISPLAY_MODE
set -uo pipefail
case_name=$1 saver=$2 display_mode=$4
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

# One window over each monitor: the show exactly on the primary, black ones on the others,
# and no desktop pixel anywhere.
expect_one_window_per_monitor() {
    local monitors geometry
    monitors=$(layout_fingerprint | awk '$1 == "monitor" { print $3 }' | sort)
    diff <(echo "$monitors") <(saver_windows) || fail "the saver's windows are not one per monitor"
    screenshot "$work/screen.png"
    [ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/screen.png" "$SCREENSHOT_DIR/wine-$case_name.png"
    for geometry in $monitors; do
        [ "$(count_colour "$work/screen.png" "$desktop" "$geometry")" -eq 0 ] ||
            fail "desktop pixels show on the monitor at $geometry"
    done
    geometry=$(monitor_geometry 0)
    [ "$(count_colour "$work/screen.png" black "$geometry")" -lt "$(pixels_of "$geometry")" ] ||
        fail "the primary monitor is all black: no show on it"
    for geometry in $(echo "$monitors" | grep -vx "$geometry"); do
        [ "$(count_colour "$work/screen.png" black "$geometry")" -eq "$(pixels_of "$geometry")" ] ||
            fail "the monitor at $geometry is not all black"
    done
}

# Moving the pointer about on monitor N ends the saver.
expect_ended_by_moving_on() {
    local geometry x y i
    geometry=$(monitor_geometry "$1")
    x=$(echo "$geometry" | sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/')
    y=$(echo "$geometry" | sed 's/^.*+\([0-9]*\)$/\1/')
    for i in $(seq 40); do
        kill -0 "$saver_pid" 2>/dev/null || break
        xdotool mousemove $((x + 100 + i * 7)) $((y + 200 + i * 5))
        sleep 0.1
    done
    expect_exit_of "$saver_pid" 5 "$work/saver.err"
}

# Gives a display a mode and place (display-mode's DEVICE WIDTH HEIGHT X Y) while the show
# runs; a second later the saver's windows are over the new monitors and the saver runs on.
change_layout_under_show() {
    wine "$display_mode" "$@" 2>"$work/display-mode.err" ||
        fail "display-mode $* failed: $(cat "$work/display-mode.err")"
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended when the layout changed: $(cat "$work/saver.err")"
    expect_one_window_per_monitor
}

case "$case_name" in
two-monitors)
    # The pointer starts on the second monitor: the first position the saver sees is there.
    start_xorg randr-two
    paint_desktop "$desktop"
    xdotool mousemove 1500 300
    start_saver /s
    wait_covered
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"
    expect_one_window_per_monitor
    expect_ended_by_moving_on 1
    ;;
monitor-added)
    # A monitor switched on at the right while the show runs is blanked, and a movement on
    # it ends the show.
    start_xorg randr-two
    xrandr --output DUMMY1 --off || fail "cannot switch the second output off"
    paint_desktop "$desktop"
    xdotool mousemove 600 300
    start_saver /s
    wait_covered
    sleep 1
    expect_one_window_per_monitor
    change_layout_under_show '\\.\DISPLAY2' 1024 768 1280 0
    expect_ended_by_moving_on 1
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
