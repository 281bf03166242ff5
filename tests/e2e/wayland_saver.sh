#!/usr/bin/env bash
# End-to-end checks of the saver on a real Wayland compositor: sway, headless, drawing with
# its software renderer, screenshots by grim, keys by wtype, the pointer by sway's own
# cursor commands (a virtual pointer from wayland-test-pointer gives the seat one).
#   wayland_saver.sh CASE VARNO WAYLAND_TEST_POINTER PRESENTATION_CHECK
set -uo pipefail
case_name=$1 varno=$2 test_pointer=$3 presentation_check=$4
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

for tool in sway swaymsg swayidle grim wtype convert compare; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (script/bootstrap test installs it)"
done

# VARNO_KEEP_SHOTS names a folder to keep the screenshots in, passed or failed.
cleanup_more() {
    if [ -n "${VARNO_KEEP_SHOTS:-}" ]; then cp "$work"/*.png "$work/saver.err" "$VARNO_KEEP_SHOTS/" 2>/dev/null; fi
    return 0
}

source "$(dirname "${BASH_SOURCE[0]}")/wayland_rig.sh"

start_saver() {
    spawn_as_user "$work/saver.out" "$work/saver.err" "$varno" "$@"
    saver=$spawned
}

# How often the main thread of process PID has gone to sleep so far (its voluntary
# context switches): how often it was woken.
wakeups() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/task/$1/status"; }

# Captures one output into $work/NAME.png.
shoot() {
    rm -f "$work/$2.png"
    as_user grim -o "$1" - >"$work/$2.png" 2>"$work/grim.err" || fail "grim -o $1: $(cat "$work/grim.err")"
}

# How many pixels of the image have the desktop's colour.
background_pixels() {
    convert "$1" -fill black +opaque "$background" -fill white -opaque "$background" \
        -precision 16 -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Whether any pixel of the image is other than black.
lit() { [ "$(convert "$1" -format '%[fx:maxima.r+maxima.g+maxima.b > 0]' info:)" = 1 ]; }

# Waits until every named output is covered (no desktop pixel), then until exactly one of
# them shows something; fails after a few seconds. The lit one is in $lit_output.
expect_covered() {
    local covered=0 lit_count
    for _ in $(seq 50); do
        kill -0 "$saver" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"
        covered=1 lit_count=0 lit_output=
        for output in "$@"; do
            shoot "$output" "$output"
            if [ "$(background_pixels "$work/$output.png")" -ne 0 ]; then covered=0; break; fi
            if lit "$work/$output.png"; then lit_count=$((lit_count + 1)) lit_output=$output; fi
        done
        [ "$covered" = 1 ] && [ "$lit_count" = 1 ] && return 0
        sleep 0.1
    done
    [ "$covered" = 1 ] || fail "the desktop still shows on $output (covering $*)"
    fail "the show is lit on $lit_count outputs, not one"
}

if [ "$case_name" = xwayland ]; then
    command -v Xwayland >/dev/null || skip "Xwayland is not installed (script/bootstrap test installs it)"
    start_compositor enable
else
    start_compositor
fi
compositor=$spawned
add_seat_devices "$test_pointer"
sway_command create_output
case $case_name in
    two-outputs)
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        [ "$lit_output" = HEADLESS-1 ] || fail "the show is on $lit_output, not the first output"
        ;;
    no-layer-shell)
        # Without layer-shell each output gets a full-screen window instead, as keen on keys.
        VARNO_NO_LAYER_SHELL=1 start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        [ "$lit_output" = HEADLESS-1 ] || fail "the show is on $lit_output, not the first output"
        as_user wtype x
        expect_exit_of "$saver" 5 "$work/saver.err"
        ;;
    named-output)
        VARNO_OUTPUT=HEADLESS-2 start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        [ "$lit_output" = HEADLESS-2 ] || fail "the show is on $lit_output, not the one VARNO_OUTPUT names"
        ;;
    key)
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        as_user wtype x
        expect_exit_of "$saver" 5 "$work/saver.err"
        ;;
    pointer-move | click)
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        # The pointer starts where it is; the saver notes that place and only then goes
        # when it leaves it.
        expect_running_of "$saver" 1 "$work/saver.err"
        if [ "$case_name" = click ]; then
            sway_command seat - cursor press button1
            sway_command seat - cursor release button1
        else
            sway_command seat - cursor move 40 30
        fi
        expect_exit_of "$saver" 5 "$work/saver.err"
        ;;
    wakeups)
        # The show ticks 20 times a second and should wake once a tick: not again for the
        # compositor's answer to each frame. Counted over every thread, after a warm-up.
        mkdir -p "$XDG_CONFIG_HOME/Talbek Reredivid"
        printf '[Config]\nUse Sound=dword:00000000\n' >"$XDG_CONFIG_HOME/Talbek Reredivid/varno.conf"
        chmod -R a+rX "$XDG_CONFIG_HOME"
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        sleep 2
        before=$(wakeups_so_far "$saver") started=$EPOCHREALTIME
        sleep 10
        after=$(wakeups_so_far "$saver")
        expect_running_of "$saver" 0 "$work/saver.err"
        rate=$(LC_ALL=C awk -v n=$((after - before)) -v from="$started" -v to="$EPOCHREALTIME" \
            'BEGIN { printf "%.1f", n / (to - from) }')
        echo "wakeups per second: $rate"
        awk -v r="$rate" 'BEGIN { exit !(r <= 30) }' || fail "the show woke $rate times a second (at most 30)"
        ;;
    idle-daemon)
        # The Wayland way to a screen saver: an idle daemon starts the show, input ends it.
        # The daemon's command runs as the session's user, who writes only in its own places.
        mkdir -m 777 "$work/idle"
        spawn_as_user "$work/swayidle.log" "$work/swayidle.log" \
            swayidle -w timeout 1 "exec '$varno' s 2>'$work/idle/saver.err'"
        idle=$spawned
        saver=$(wait_program_below "$idle" "$varno") || fail "swayidle did not start the show: $(cat "$work/swayidle.log")"
        expect_covered HEADLESS-1 HEADLESS-2
        as_user wtype x
        expect_gone "$saver" 5
        [ ! -s "$work/idle/saver.err" ] || fail "the show said: $(cat "$work/idle/saver.err")"
        ;;
    output-added)
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        sway_command create_output
        expect_covered HEADLESS-1 HEADLESS-2 HEADLESS-3
        sway_command output HEADLESS-2 disable
        expect_covered HEADLESS-1 HEADLESS-3
        as_user wtype x
        expect_exit_of "$saver" 5 "$work/saver.err"
        ;;
    scale-2 | scale-change)
        [ "$case_name" = scale-2 ] && sway_command output HEADLESS-1 scale 2
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        if [ "$case_name" = scale-change ]; then
            # The show follows its output's new scale, at the output's new logical size.
            sway_command output HEADLESS-1 scale 2
            sleep 0.5
            expect_covered HEADLESS-1 HEADLESS-2
        fi
        [ "$lit_output" = HEADLESS-1 ] || fail "the show is on $lit_output"
        # Halving by sampling and doubling again changes nothing only where every 2x2
        # block is one colour.
        convert "$work/HEADLESS-1.png" -sample 50% -sample 200% "$work/blocks.png"
        differing=$(compare -metric AE "$work/HEADLESS-1.png" "$work/blocks.png" null: 2>&1)
        [ "$differing" = 0 ] || fail "$differing pixels break the 2x2 blocks"
        ;;
    scale-fractional)
        # At 1.5 the whole-number scale is 1: the show's pixels are the output's, one to one,
        # not resampled by the compositor into colours the show never drew.
        sway_command output HEADLESS-1 mode 1920x1080 scale 1.5
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        [ "$lit_output" = HEADLESS-1 ] || fail "the show is on $lit_output"
        # The emblem's lines are pure green: resampling would leave darker greens beside them.
        read -r lime dim < <(convert "$work/HEADLESS-1.png" -alpha off -format %c histogram:info:- |
            awk '{ n = $1 + 0; c = $3 }
                 c == "#00FF00" { lime += n }
                 c ~ /^#00[0-9A-F][0-9A-F]00$/ && c != "#00FF00" && c != "#000000" { dim += n }
                 END { printf "%d %d\n", lime, dim }')
        [ "$lime" -gt 0 ] || fail "no emblem on the show's output"
        [ "$dim" = 0 ] || fail "$dim pixels of the emblem's green were resampled"
        ;;
    unseen)
        # A compositor that no longer shows our surfaces (monitors asleep, surfaces covered)
        # stops answering their frame requests, and the show rests, asleep, until it answers
        # again; then it goes on where it was. The headless outputs cannot be powered off
        # (sway refuses to commit them off), so here the compositor stops answering by being
        # stopped. The sound is off: what is measured is the show's own waking.
        mkdir -m 777 "$work/config/Talbek Reredivid"
        printf '[Config]\nUse Sound=dword:00000000\n' >"$work/config/Talbek Reredivid/varno.conf"
        chmod 666 "$work/config/Talbek Reredivid/varno.conf"
        start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        kill -STOP "$compositor"
        sleep 1  # it notices within a moment; then it should not stir
        before=$(cpu_ticks "$saver") || fail "the saver ended: $(cat "$work/saver.err")"
        woken_before=$(wakeups "$saver")
        sleep 10
        after=$(cpu_ticks "$saver") || fail "the saver ended: $(cat "$work/saver.err")"
        spent=$((after - before)) woken=$(($(wakeups "$saver") - woken_before))
        kill -CONT "$compositor"
        echo "over 10 s unseen: $spent CPU ticks of $(getconf CLK_TCK) a second, $woken wakeups"
        [ "$spent" -le 5 ] || fail "the saver spent $spent clock ticks while nobody could see it"
        # A show that still ticked would wake 20 times a second, cheap as each tick may be.
        [ "$woken" -le 10 ] || fail "the saver woke $woken times while nobody could see it"
        expect_covered HEADLESS-1 HEADLESS-2
        [ "$lit_output" = HEADLESS-1 ] || fail "the show came back on $lit_output"
        cp "$work/HEADLESS-1.png" "$work/woken.png"
        for _ in $(seq 50); do
            shoot HEADLESS-1 later
            ! compare -metric AE "$work/woken.png" "$work/later.png" null: 2>/dev/null && break
            sleep 0.1
        done
        compare -metric AE "$work/woken.png" "$work/later.png" null: 2>/dev/null && fail "the show stands still"
        as_user wtype x
        expect_exit_of "$saver" 5 "$work/saver.err"
        ;;
    settings | message-box)
        # A setting that cannot be stored (the settings folder is a file) is reported in a
        # message box, a second window.
        [ "$case_name" = message-box ] && : >"$work/config/Talbek Reredivid" && chmod 444 "$work/config/Talbek Reredivid"
        start_saver c
        dialog_shown() { [ "$(background_pixels "$work/$1.png")" -lt $((1280 * 720 - 5000)) ]; }
        for _ in $(seq 50); do
            shoot HEADLESS-1 settings
            dialog_shown settings && break
            sleep 0.1
        done
        dialog_shown settings || fail "no dialog on the desktop: $(cat "$work/saver.err")"
        # The dialog (116 pixels tall) has a title bar, which the compositor draws for it.
        tall=$(convert "$work/settings.png" -alpha off -crop 1x720+640+0 +repage txt:- |
            grep -v '^#' | grep -vic "$background")
        [ "$tall" -gt 126 ] || fail "the dialog is $tall pixels tall: no title bar"
        as_user wtype -k space -k Return  # the check box has the keyboard: Sound off, then OK
        if [ "$case_name" = settings ]; then
            expect_exit_of "$saver" 5 "$work/saver.err"
            grep -qx "Use Sound=dword:00000000" "$work/config/Talbek Reredivid/varno.conf" ||
                fail "Sound off was not stored"
        else
            # The dialog goes and the message box comes: a window, and not the same picture.
            message_box_shown() {
                dialog_shown message-box && ! compare -metric AE "$work/settings.png" "$work/message-box.png" null: 2>/dev/null
            }
            for _ in $(seq 50); do
                shoot HEADLESS-1 message-box
                message_box_shown && break
                sleep 0.1
            done
            message_box_shown || fail "no message box: $(cat "$work/saver.err")"
            as_user wtype -k Return
            expect_status_of "$saver" 5 1 "$work/saver.err"
        fi
        ;;
    presentation)
        # Damage-only presentation through frame callbacks: what the compositor shows on the
        # show's output is the port's frame, tick after tick.
        mkdir -m 777 "$work/check"
        as_user env PRIMARY_OUTPUT=HEADLESS-1 "$presentation_check" 70 1 "$work/check" >"$work/check.out" 2>&1 ||
            fail "$(cat "$work/check.out")"
        cat "$work/check.out"
        ;;
    xwayland)
        # The X11 backend under the compositor's X server. Its window manager takes back the
        # keyboard the show gave itself and hands it to no window: nobody took it, and the
        # show stays. Keys reach no window then, so the pointer ends it.
        mkdir -m 777 "$work/x"
        sway_command exec "echo \$DISPLAY >$work/x/display"
        for _ in $(seq 50); do
            [ -s "$work/x/display" ] && break
            sleep 0.1
        done
        [ -s "$work/x/display" ] || fail "sway names no X display"
        DISPLAY=$(cat "$work/x/display") VARNO_BACKEND=x11 start_saver s
        expect_covered HEADLESS-1 HEADLESS-2
        expect_running_of "$saver" 2 "$work/saver.err"
        sway_command seat - cursor move 40 30
        expect_exit_of "$saver" 5 "$work/saver.err"
        ;;
    preview)
        start_saver p 12345
        expect_status_of "$saver" 5 2 "$work/saver.err"
        [ "$(wc -l <"$work/saver.err")" = 1 ] || fail "not one line: $(cat "$work/saver.err")"
        ;;
    *)
        fail "unknown case"
        ;;
esac
echo "PASS: $case_name"
