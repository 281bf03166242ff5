#!/usr/bin/env bash
# The Linux saver on a real X server (Xorg, dummy driver): several monitors, RandR video
# modes, Xinerama, high DPI; and on Xvfb what needs only a display that can die.
#   real_desktop.sh CASE SAVER HACK X_TEST_WINDOW PRESENTATION_CHECK
set -uo pipefail
case_name=$1 saver=$2 hack=$3 test_window=$4 presentation_check=$5

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xorg.sh"

export XDG_CONFIG_HOME=$work/config
export SDL_AUDIODRIVER=dummy
# The sound is off: these cases are about pixels, and the dummy driver would only spin.
mkdir -p "$XDG_CONFIG_HOME/Talbek Reredivid"
printf '[Config]\nUse Sound=dword:00000000\n' >"$XDG_CONFIG_HOME/Talbek Reredivid/varno.conf"
desktop=magenta

start_saver() {
    "$saver" "$@" >"$work/saver.out" 2>"$work/saver.err" &
    saver_pid=$!
    pids+=("$saver_pid")
}

# Waits until the saver's windows are drawn (the desktop colour gone from the primary monitor).
wait_covered() {
    for _ in $(seq 100); do
        screenshot "$work/wait.png" "$(monitor_geometry 0)"
        [ "$(count_colour "$work/wait.png" "$desktop")" -eq 0 ] && return 0
        kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"
        sleep 0.1
    done
    fail "the saver never covered the primary monitor"
}

# No desktop pixel on any monitor; the show's pixels on the primary only, every other monitor black.
expect_every_monitor_covered() {
    local count n geometry
    screenshot "$work/screen.png"
    [ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/screen.png" "$SCREENSHOT_DIR/$case_name.png"
    count=$(layout_fingerprint | grep -c '^monitor ')
    for ((n = 0; n < count; n++)); do
        [ "$(count_colour "$work/screen.png" "$desktop" "$(monitor_geometry "$n")")" -eq 0 ] ||
            fail "desktop pixels show on monitor $n while the saver runs"
    done
    geometry=$(monitor_geometry 0)
    local primary_pixels=$((${geometry%%x*} * $(echo "$geometry" | sed 's/^[0-9]*x\([0-9]*\)+.*/\1/')))
    [ "$(count_colour "$work/screen.png" black "$geometry")" -lt "$primary_pixels" ] ||
        fail "the primary monitor is all black: no show on it"
    for ((n = 1; n < count; n++)); do
        geometry=$(monitor_geometry "$n")
        local pixels=$((${geometry%%x*} * $(echo "$geometry" | sed 's/^[0-9]*x\([0-9]*\)+.*/\1/')))
        [ "$(count_colour "$work/screen.png" black "$geometry")" -eq "$pixels" ] ||
            fail "monitor $n ($geometry) is not all black"
    done
}

# Moves the pointer about inside monitor N (0 is the primary) until the saver ends (the first position it sees
# is where the pointer stands, not a movement).
expect_ended_by_moving_on() {
    local geometry x y
    geometry=$(monitor_geometry "$1")
    x=$(echo "$geometry" | sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/')
    y=$(echo "$geometry" | sed 's/^.*+\([0-9]*\)$/\1/')
    for i in $(seq 40); do
        kill -0 "$saver_pid" 2>/dev/null || break
        xdotool mousemove $((x + 100 + i * 7)) $((y + 100 + i * 5))
        sleep 0.1
    done
    expect_exit_of "$saver_pid" 5 "$work/saver.err"
}

# The saver's windows exactly over the monitors: one window per monitor, each of its size and place.
expect_windows_on_monitors() {
    local windows monitors
    windows=$(xwininfo -root -children | awk '$0 ~ /\("varno" "varno"\)/ { print $(NF - 1) }' | sort)
    monitors=$(layout_fingerprint | awk '$1 == "monitor" { print $3 }' | sort)
    [ "$windows" = "$monitors" ] || fail "the saver's windows
$windows
are not over the monitors
$monitors"
}

# Changes the layout with xrandr ARGS while the show runs; a second later every monitor is
# covered, by the saver's windows alone, and the saver runs on.
change_layout_under_show() {
    xrandr "$@" || fail "xrandr $* failed"
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended when the layout changed: $(cat "$work/saver.err")"
    expect_windows_on_monitors
    expect_every_monitor_covered
}

full_screen_over_monitors() {
    start_xorg "$1"
    paint_desktop "$desktop"
    xdotool mousemove "$2" 300
    layout_fingerprint >"$work/before"
    start_saver s
    wait_covered
    sleep 1
    layout_fingerprint | diff "$work/before" - || fail "the layout changed while the saver runs"
    expect_every_monitor_covered
    expect_ended_by_moving_on 1
    layout_fingerprint | diff "$work/before" - || fail "the layout changed after the saver ended"
}

case $case_name in
two-monitors)
    # RandR outputs of different sizes; the pointer starts on the second monitor.
    full_screen_over_monitors randr-two 1500
    ;;
xinerama-two)
    full_screen_over_monitors xinerama-two 1500
    ;;
monitor-added)
    # A monitor switched on at the right while the show runs is blanked, and a movement on
    # it ends the show.
    start_xorg randr-two
    xrandr --output DUMMY1 --off || fail "cannot switch the second output off"
    paint_desktop "$desktop"
    xdotool mousemove 600 300
    start_saver s
    wait_covered
    expect_windows_on_monitors
    change_layout_under_show --output DUMMY1 --mode 1024x768 --right-of DUMMY0
    expect_ended_by_moving_on 1
    ;;
primary-resized)
    # The primary monitor set to a smaller mode, then back: the show fills each new size, and
    # a key ends it.
    start_xorg randr-two
    paint_desktop "$desktop"
    xdotool mousemove 600 300
    start_saver s
    wait_covered
    change_layout_under_show --output DUMMY0 --mode 1024x768
    [ "$(monitor_geometry 0)" = 1024x768+0+0 ] || fail "the primary monitor is $(monitor_geometry 0)"
    change_layout_under_show --output DUMMY0 --mode 1280x1024
    [ "$(monitor_geometry 0)" = 1280x1024+0+0 ] || fail "the primary monitor is $(monitor_geometry 0)"
    # The new show window has the keyboard.
    xdotool key space
    expect_exit_of "$saver_pid" 5 "$work/saver.err"
    ;;
primary-moved)
    # The outputs trade places, then the other one becomes the primary monitor: the show
    # follows the primary each time.
    start_xorg randr-two
    paint_desktop "$desktop"
    xdotool mousemove 600 300
    start_saver s
    wait_covered
    change_layout_under_show --output DUMMY1 --pos 0x0 --output DUMMY0 --pos 1024x0
    [ "$(monitor_geometry 0)" = 1280x1024+1024+0 ] || fail "the primary monitor is $(monitor_geometry 0)"
    change_layout_under_show --output DUMMY1 --primary
    [ "$(monitor_geometry 0)" = 1024x768+0+0 ] || fail "the primary monitor is $(monitor_geometry 0)"
    expect_ended_by_moving_on 1
    ;;
hack-in-full-screen-window)
    # The daemon flags its window full screen; the display mode must take it as a window to
    # draw in, not as a request for a video mode of the window's size.
    start_xorg randr-two
    layout_fingerprint >"$work/before"
    coproc HOST { "$test_window" 640 350; }
    pids+=("$HOST_PID")
    read -r host <&"${HOST[0]}" || fail "no test window"
    xprop -id "$host" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_FULLSCREEN
    "$hack" -window-id "$host" -no-sound >"$work/saver.out" 2>"$work/saver.err" &
    saver_pid=$!
    pids+=("$saver_pid")
    expect_running_of "$saver_pid" 3 "$work/saver.err"
    layout_fingerprint | diff "$work/before" - || fail "the layout changed while the display mode runs"
    kill -TERM "$saver_pid"
    expect_status_of "$saver_pid" 5 143 "$work/saver.err"  # 128 + SIGTERM
    layout_fingerprint | diff "$work/before" - || fail "the layout changed after the display mode ended"
    ;;
presentation)
    # Damage-only presentation: what the screen shows is the port's frame, tick after tick.
    start_display 800x600
    "$presentation_check" 150 1 "$work" >"$work/check.out" 2>&1 || fail "$(cat "$work/check.out")"
    grep -q "sees a 800x600 screen" "$work/check.out" || fail "$(cat "$work/check.out")"
    ;;
presentation-plain-transfers)
    # Where the server shares no memory with us (a remote display), plain image transfers.
    start_display 640x480
    VARNO_NO_SHM=1 "$presentation_check" 60 1 "$work" >"$work/check.out" 2>&1 || fail "$(cat "$work/check.out")"
    ;;
presentation-second-output)
    # The primary monitor is not always at the screen's origin.
    start_xorg randr-two
    xrandr --output DUMMY1 --primary || fail "cannot make the second output primary"
    PRIMARY_ORIGIN=1280,0 "$presentation_check" 100 1 "$work" >"$work/check.out" 2>&1 ||
        fail "$(cat "$work/check.out")"
    grep -q "sees a 1024x768 screen" "$work/check.out" || fail "$(cat "$work/check.out")"
    ;;
hidpi | hidpi-physical)
    # 192 dpi, from Xft.dpi or from the physical size alone: a 1920x1080 show doubled.
    start_xorg "$case_name"
    layout_fingerprint >"$work/before"
    "$presentation_check" 60 2 "$work" >"$work/check.out" 2>&1 || fail "$(cat "$work/check.out")"
    grep -q "sees a 1920x1080 screen" "$work/check.out" || fail "$(cat "$work/check.out")"
    layout_fingerprint | diff "$work/before" - || fail "the layout changed"
    ;;
scale-override)
    start_xorg hidpi
    VARNO_SCALE=1 "$presentation_check" 30 1 "$work" >"$work/check.out" 2>&1 || fail "$(cat "$work/check.out")"
    grep -q "sees a 3840x2160 screen" "$work/check.out" || fail "$(cat "$work/check.out")"
    ;;
server-blanks)
    # The server's own screen saver takes the screen: nobody sees the show, so it does no work
    # until the server shows the screen again, and then it goes on.
    start_xorg one
    paint_desktop "$desktop"
    start_saver s
    wait_covered
    xset s 3600 0 && xset s activate || fail "cannot turn the server's screen saver on"
    sleep 1
    cpu_before=$(awk '{ print $14 + $15 }' "/proc/$saver_pid/stat")
    sleep 20
    cpu_after=$(awk '{ print $14 + $15 }' "/proc/$saver_pid/stat")
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended while the screen was blanked"
    echo "CPU ticks while blanked for 20 s: $((cpu_after - cpu_before))"
    [ $((cpu_after - cpu_before)) -le 1 ] ||
        fail "the saver took $((cpu_after - cpu_before)) CPU ticks while nobody could see it"
    xset s reset
    sleep 1
    screenshot "$work/resumed-1.png" "$(monitor_geometry 0)"
    sleep 1
    screenshot "$work/resumed-2.png" "$(monitor_geometry 0)"
    [ "$(compare -metric AE "$work/resumed-1.png" "$work/resumed-2.png" null: 2>&1)" != 0 ] ||
        fail "the show does not move on once the screen is shown again"
    kill -TERM "$saver_pid"
    ;;
started-by-blanking)
    # A locker started on the server's screen-saver event (xss-lock) runs the show while the
    # server's screen saver is on: the show goes above it and runs.
    start_xorg one
    paint_desktop "$desktop"
    xset s 3600 0 && xset s activate || fail "cannot turn the server's screen saver on"
    start_saver s
    wait_covered
    sleep 1
    screenshot "$work/running-1.png" "$(monitor_geometry 0)"
    sleep 1
    screenshot "$work/running-2.png" "$(monitor_geometry 0)"
    [ "$(compare -metric AE "$work/running-1.png" "$work/running-2.png" null: 2>&1)" != 0 ] ||
        fail "the show stands still when started over the server's screen saver"
    kill -TERM "$saver_pid"
    ;;
display-dies)
    # The X server goes away under the full-screen saver: it ends, promptly and saying why.
    start_display 640x480
    start_saver s
    expect_running_of "$saver_pid" 1.5 "$work/saver.err"
    kill -KILL "${pids[0]}"
    for _ in $(seq 20); do
        kill -0 "$saver_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$saver_pid" 2>/dev/null && fail "still running 2 s after the display died"
    wait "$saver_pid"
    status=$?
    [ "$status" -eq 1 ] || fail "ended with status $status, not 1"
    [ "$(wc -l <"$work/saver.err")" -eq 1 ] && grep -q "display went away" "$work/saver.err" ||
        fail "not one line saying why: $(cat "$work/saver.err")"
    ;;
*) fail "unknown case" ;;
esac
echo "PASS: $case_name"
