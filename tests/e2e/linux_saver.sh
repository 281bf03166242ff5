#!/usr/bin/env bash
# End-to-end checks of the Linux saver on its own Xvfb display.
#   linux_saver.sh CASE VARNO X_TEST_WINDOW
set -uo pipefail
case_name=$1 varno=$2 test_window=$3
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export XDG_CONFIG_HOME=$work/config
export SDL_AUDIODRIVER=dummy
settings="$XDG_CONFIG_HOME/Talbek Reredivid/varno.conf"

# Starts varno with the given arguments in the background; its pid is in $saver.
start_saver() {
    "$varno" "$@" >"$work/saver.out" 2>"$work/saver.err" &
    saver=$!
    pids+=("$saver")
}

# Waits until a window with this name is mapped; prints its id.
wait_window() {
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Succeeds when the saver ends within the given seconds with status 0.
expect_exit() { expect_exit_of "$saver" "$1" "$work/saver.err"; }

expect_running() { expect_running_of "$saver" "$1"; }

# The full-screen window: find it, wait for the show's first paint.
start_fullscreen() {
    start_saver s
    # The saver's own window (its class is the program's name), mapped and viewable.
    window=$(timeout 10 xdotool search --sync --onlyvisible --class '^varno$' 2>/dev/null | head -n1)
    [ -n "$window" ] || fail "no full-screen window: $(cat "$work/saver.err")"
    sleep 0.5
    kill -0 "$saver" 2>/dev/null || fail "full screen ended at once: $(cat "$work/saver.err")"
}

case "$case_name" in
depth-*) start_display 800x600 "${case_name#depth-}" ;;
*) start_display ;;
esac
case "$case_name" in
depth-16 | depth-30)
    # Screens whose pixels are not 8 bits a channel: the show converted as it is presented.
    start_fullscreen
    sleep 1
    capture root "$case_name"
    # The screen's own depth is captured at 16 bits a channel; the census counts 8-bit colours.
    convert "$work/$case_name.png" -depth 8 "$work/$case_name.png"
    expect_spotlights "$work/$case_name.png"
    kill -TERM "$saver"
    wait "$saver" 2>/dev/null
    ;;
depth-8)
    # A screen with a colour map: one line that says so, and a failure status.
    start_saver s
    for _ in $(seq 50); do kill -0 "$saver" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$saver" 2>/dev/null && fail "the saver runs on an 8-bit screen it cannot draw on"
    wait "$saver"
    status=$?
    [ "$status" -ne 0 ] || fail "the saver ended with status 0 on a screen it cannot draw on"
    grep -q "8-bit PseudoColor visual" "$work/saver.err" || fail "no reason given: $(cat "$work/saver.err")"
    ;;
fullscreen-key)
    start_fullscreen
    xdotool key shift
    expect_exit 5
    ;;
idle-timer)
    # The show lets the machine rest: the server's own idle time keeps growing while it runs
    # (past the 30 s at which a program that holds the screen awake resets it), so that the
    # server's blanking and the monitor's power saving still come.
    command -v xprintidle >/dev/null || skip "xprintidle is missing"
    start_fullscreen
    sleep 36
    kill -0 "$saver" 2>/dev/null || fail "the show ended by itself: $(cat "$work/saver.err")"
    idle=$(xprintidle) || fail "xprintidle cannot read the server's idle time"
    [ "$idle" -ge 34000 ] || fail "the server's idle time is $idle ms after 36 s of the show"
    kill -TERM "$saver"
    wait "$saver" 2>/dev/null
    ;;
wakeups)
    # The show ticks 20 times a second and should wake once a tick, whatever thread the
    # libraries start: not again for the display's answer to each frame, nor for a sound
    # device while the sound is off. Counted over every thread, after a warm-up.
    mkdir -p "$(dirname "$settings")"
    printf '[Config]\nUse Sound=dword:00000000\n' >"$settings"
    start_fullscreen
    sleep 3
    before=$(wakeups_so_far "$saver") started=$EPOCHREALTIME
    sleep 10
    after=$(wakeups_so_far "$saver")
    kill -0 "$saver" 2>/dev/null || fail "the show ended by itself: $(cat "$work/saver.err")"
    rate=$(LC_ALL=C awk -v n=$((after - before)) -v from="$started" -v to="$EPOCHREALTIME" \
        'BEGIN { printf "%.1f", n / (to - from) }')
    echo "wakeups per second: $rate"
    awk -v r="$rate" 'BEGIN { exit !(r <= 30) }' || fail "the show woke $rate times a second (at most 30)"
    kill -TERM "$saver"
    wait "$saver" 2>/dev/null
    ;;
fullscreen-mouse)
    # The first position seen may be where the pointer rests when the window appears, or
    # the first move; either way a second, different position ends the show.
    xdotool mousemove 100 100
    start_fullscreen
    # On a busy machine the display may drop a motion event; keep moving until it ends.
    for x in 101 102 103 104 105 106; do
        xdotool mousemove "$x" 100
        sleep 0.3
        kill -0 "$saver" 2>/dev/null || break
    done
    expect_exit 5
    ;;
fullscreen-still-mouse)
    eval "$(xdotool getmouselocation --shell)"
    start_fullscreen
    for _ in 1 2 3; do
        xdotool mousemove "$X" "$Y"   # the pointer stays where it was first seen
        sleep 0.2
    done
    expect_running 1.0
    xdotool key a
    expect_exit 5
    ;;
fullscreen-click)
    start_fullscreen
    xdotool click 3
    expect_exit 5
    ;;
fullscreen-alt-f4)
    start_fullscreen
    xdotool key alt+F4
    expect_exit 5
    ;;
config-ok)
    start_saver c
    id=$(wait_window "Varno Screen Saver") || fail "no settings dialog"
    xdotool windowfocus --sync "$id"
    xdotool key space      # the check box has the focus: Sound off
    xdotool key Return     # OK
    expect_exit 5
    grep -qx "Use Sound=dword:00000000" "$settings" || fail "Sound off was not stored: $(cat "$settings" 2>&1)"
    # Opened again, the dialog shows the stored value; OK keeps it.
    start_saver -C
    id=$(wait_window "Varno Screen Saver") || fail "no settings dialog the second time"
    xdotool windowfocus --sync "$id"
    xdotool key Tab Tab Tab space   # round the tab order back to the check box: Sound on
    xdotool key Tab space           # OK, pressed with the space bar
    expect_exit 5
    grep -qx "Use Sound=dword:00000001" "$settings" || fail "Sound on was not stored: $(cat "$settings" 2>&1)"
    ;;
config-cancel)
    start_saver
    id=$(wait_window "Varno Screen Saver") || fail "no settings dialog"
    xdotool windowfocus --sync "$id"
    xdotool key space
    eval "$(xdotool getwindowgeometry --shell "$id")"
    # Cancel sits at (209, 25) dialog units, 50 x 14 of them: click its middle.
    xdotool mousemove --window "$id" $((WIDTH * 234 / 262)) $((HEIGHT * 32 / 77))
    sleep 0.3   # let the window see the pointer arrive before the button goes down
    xdotool click 1
    expect_exit 5
    [ ! -e "$settings" ] || fail "Cancel stored something: $(cat "$settings")"
    ;;
config-escape)
    start_saver /c
    id=$(wait_window "Varno Screen Saver") || fail "no settings dialog"
    xdotool windowfocus --sync "$id"
    xdotool key space Escape
    expect_exit 5
    [ ! -e "$settings" ] || fail "Escape stored something: $(cat "$settings")"
    ;;
config-colon-handle)
    start_saver /c:1234
    id=$(wait_window "Varno Screen Saver") || fail "/c:NNNN opened no settings dialog"
    xdotool windowfocus --sync "$id"
    xdotool key Escape
    expect_exit 5
    ;;
preview)
    coproc HOST { "$test_window" 152 112; }
    pids+=("$HOST_PID")
    read -r host <&"${HOST[0]}" || fail "no test window"
    start_saver p "$host"
    expect_running 1.5
    # The preview paints its parent's area black.
    import -window "$host" "$work/preview.png" 2>/dev/null || fail "cannot capture the test window"
    mean=$(convert "$work/preview.png" -format "%[fx:mean]" info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.02) }' || fail "the preview did not paint black (mean $mean)"
    xdotool mousemove --window "$host" 20 20 click 1 key a   # input does not end a preview
    expect_running 1.0
    echo destroy >&"${HOST[1]}"
    expect_exit 5
    ;;
preview-bad-handle)
    for args in "p" "p 0" "p junk" "p 4294967295"; do
        start_saver $args
        expect_status_of "$saver" 3 2 "$work/saver.err"
        [ "$(wc -l <"$work/saver.err")" -eq 1 ] || fail "\"$args\" did not say why in one line"
    done
    ;;
unknown-switch)
    # A mistake on the command line: one line saying so and status 2, without a display.
    for args in "x" "--s" "s:" "cc" "/c:" "/c:12a" "-"; do
        DISPLAY= start_saver $args
        expect_status_of "$saver" 3 2 "$work/saver.err"
        [ "$(wc -l <"$work/saver.err")" -eq 1 ] || fail "\"$args\" printed: $(cat "$work/saver.err")"
    done
    ;;
no-display)
    # Without a display: one line of ours, whether DISPLAY is missing or names no server, and
    # a failure status; nothing from the libraries that looked for one.
    for display in "DISPLAY=" "DISPLAY=:7919" "DISPLAY= WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=" \
        "-u DISPLAY WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=" "-u DISPLAY WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$work"; do
        env $display "$varno" s >"$work/saver.out" 2>"$work/saver.err" &
        saver=$!
        expect_status_of "$saver" 5 1 "$work/saver.err"
        [ "$(wc -l <"$work/saver.err")" -eq 1 ] && grep -q '^varno: ' "$work/saver.err" ||
            fail "$display printed: $(cat "$work/saver.err")"
    done
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
