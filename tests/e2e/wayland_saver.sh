#!/usr/bin/env bash
# End-to-end checks of the saver on a real Wayland compositor: sway, headless, drawing with
# its software renderer, screenshots by grim, keys by wtype, the pointer by sway's own
# cursor commands (a virtual pointer from wayland-test-pointer gives the seat one).
#   wayland_saver.sh CASE VARNO WAYLAND_TEST_POINTER
# sway refuses to run as root: as root the compositor and its clients run as nobody.
set -uo pipefail
case_name=$1 varno=$2 test_pointer=$3
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

for tool in sway swaymsg swayidle grim wtype convert compare; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (script/bootstrap test installs it)"
done

# VARNO_KEEP_SHOTS names a folder to keep the screenshots in, passed or failed.
cleanup_more() {
    if [ -n "${VARNO_KEEP_SHOTS:-}" ]; then cp "$work"/*.png "$work/saver.err" "$VARNO_KEEP_SHOTS/" 2>/dev/null; fi
    return 0
}

background='#336699'
chmod 755 "$work"
runtime=$work/runtime
mkdir -m 700 "$runtime"
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$runtime"
    user_prefix=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    user_prefix=()
fi
as_user() { "${user_prefix[@]}" "$@"; }
# Runs a program as the session's user in the background, its pid in $spawned and in $pids.
# Started directly, not through a function, so that the pid is the program's own (setpriv
# becomes it) and ending it at the test's end ends the program.
spawn_as_user() {
    local out=$1 err=$2
    shift 2
    if [ "$out" = "$err" ]; then
        "${user_prefix[@]}" "$@" >"$out" 2>&1 &
    else
        "${user_prefix[@]}" "$@" >"$out" 2>"$err" &
    fi
    spawned=$!
    pids+=("$spawned")
}
# Where the saver keeps its setting, writable by the user it runs as.
mkdir -m 777 "$work/config"

cat >"$work/sway.conf" <<CONF
output * bg $background solid_color
xwayland disable
CONF
chmod 644 "$work/sway.conf"

# The session's environment: no X display, only the compositor.
unset DISPLAY VARNO_BACKEND
export XDG_RUNTIME_DIR=$runtime HOME=$work
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1

start_compositor() {
    spawn_as_user "$work/sway.log" "$work/sway.log" sway -c "$work/sway.conf"
    # sway names its own socket; its IPC socket comes once the display's is there.
    local socket=
    for _ in $(seq 100); do
        SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
        socket=$(cd "$runtime" && ls wayland-? 2>/dev/null | head -n1)
        [ -n "$SWAYSOCK" ] && [ -n "$socket" ] && break
        sleep 0.1
    done
    [ -n "$SWAYSOCK" ] && [ -n "$socket" ] || fail "sway did not start: $(tail -n5 "$work/sway.log")"
    export SWAYSOCK WAYLAND_DISPLAY=$socket
    # A keyboard and a pointer for the seat, held for the whole test, as a desktop has them.
    spawn_as_user /dev/null /dev/null wtype -k Shift_L -s 600000
    spawn_as_user "$work/pointer.out" "$work/pointer.out" "$test_pointer"
    for _ in $(seq 50); do
        grep -q ready "$work/pointer.out" && break
        sleep 0.1
    done
    grep -q ready "$work/pointer.out" || fail "no virtual pointer: $(cat "$work/pointer.out")"
}

sway_command() { as_user swaymsg "$@" >/dev/null || fail "swaymsg $*"; }

start_saver() {
    spawn_as_user "$work/saver.out" "$work/saver.err" "$varno" "$@"
    saver=$spawned
}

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

start_compositor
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
