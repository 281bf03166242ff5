#!/usr/bin/env bash
# End-to-end checks of the XScreenSaver entry program on its own Xvfb display.
#   xscreensaver.sh CASE HACK X_TEST_WINDOW CONFIG_DIR
# HACK is the entry program as built, CONFIG_DIR the folder of its settings description
# (varno.xml) and of the description format (screensaver-config.rng). Cases that need the
# XScreenSaver package, or root to run it as another user, end with 77 (skipped) without.
set -uo pipefail
case_name=$1 hack=$2 test_window=$3 config_dir=$4

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

chmod 755 "$work"
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
export XDG_CONFIG_HOME=$work/config
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$work/audio.raw
settings="$XDG_CONFIG_HOME/Talbek Reredivid/varno.conf"

# Starts the entry program in a session of its own, so that anything it might leave
# behind can be found by session; its pid is in $saver.
start_hack() {
    setsid "$hack" "$@" >"$work/hack.out" 2>"$work/hack.err" &
    saver=$!
    pids+=("$saver")
    sleep 0.2
    [ "$(ps -o sid= -p "$saver" | tr -d ' ')" = "$saver" ] || fail "the entry program is not a session leader"
}

# A window of "the daemon" of the given size; its id (decimal) is in $host.
start_host() {
    coproc HOST { "$test_window" "$1" "$2"; }
    pids+=("$HOST_PID")
    read -r host <&"${HOST[0]}" || fail "no test window"
}

destroy_host() { echo destroy >&"${HOST[1]}"; }

expect_running() { expect_running_of "$saver" "$1" "$work/hack.err"; }

# Succeeds when the entry program ends within the given seconds with the given status (0
# unless told), leaving no process of its session and no private settings behind.
expect_clean_exit() {
    expect_status_of "$saver" "$1" "${2:-0}" "$work/hack.err"
    local left
    left=$(ps -e -o sid=,pid=,args= | awk -v s="$saver" '$1 == s')
    [ -z "$left" ] || fail "left running: $left"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "left behind: $(ls -A "$TMPDIR")"
}

# Non-zero bytes of what the disk audio driver wrote (signed 16-bit: silence is zero).
sound_bytes() { [ -e "$SDL_DISKAUDIOFILE" ] && tr -d '\000' <"$SDL_DISKAUDIOFILE" | wc -c || echo 0; }

# The settings description's command and the option its unticked Sound box adds, as the
# daemon's settings tool would put them together.
xml_attribute() { xmllint --xpath "string($1)" "$config_dir/varno.xml"; }

# XScreenSaver will not run display modes as root: the daemon and its settings tool run as
# an ordinary user here. The prefix keeps the process id of what it runs.
user_command() {
    as_user=(env HOME="$home" PATH="$home/bin:$PATH" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy
             XDG_CONFIG_HOME="$home/.config" TMPDIR="$home/tmp")
    [ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_user[@]}")
}

# A home with one display mode, ours, found on the PATH as the daemon would find it.
make_xscreensaver_home() {
    command -v xscreensaver >/dev/null || skip "XScreenSaver is not installed"
    home=$work/home
    mkdir -p "$home/bin" "$home/tmp"
    ln -s "$hack" "$home/bin/varno"
    printf 'mode: one\nselected: 0\nlock: False\nsplash: False\nfade: False\nunfade: False\ntimeout: 1:00:00\n' \
        >"$home/.xscreensaver"
    printf 'programs: %s\n' "$1" >>"$home/.xscreensaver"
    [ "$(id -u)" -ne 0 ] || chown -R nobody "$home"
}

case "$case_name" in
daemon-window)
    # A user who turned the sound off in the saver's own dialog: the display mode's own
    # setting (on) counts for its run, and the stored choice stays as it was.
    mkdir -p "$(dirname "$settings")"
    printf '[Config]\nUse Sound=dword:00000000\n' >"$settings"
    stored=$(md5sum <"$settings")
    start_display
    start_host 400 300
    XSCREENSAVER_WINDOW=$(printf '0x%x' "$host") start_hack -root
    expect_running 3.0
    capture "$host" daemon-window
    expect_spotlights "$work/daemon-window.png"
    [ "$(sound_bytes)" -gt 1000 ] || fail "no sound although the display mode's Sound is on"
    [ "$(md5sum <"$settings")" = "$stored" ] || fail "the saver's stored setting changed: $(cat "$settings")"
    kill -TERM "$saver"
    expect_clean_exit 5 143  # 128 + SIGTERM
    written=$(stat -c %s "$SDL_DISKAUDIOFILE")
    sleep 0.5
    [ "$(stat -c %s "$SDL_DISKAUDIOFILE")" = "$written" ] || fail "sound still being written after the end"
    ;;
sound-off)
    # The command exactly as the settings tool makes it with the Sound box unticked.
    command_arg=$(xml_attribute "/screensaver/command/@arg")
    sound_unset=$(xml_attribute "/screensaver/boolean[@id='sound']/@arg-unset")
    [ -n "$command_arg" ] && [ -n "$sound_unset" ] || fail "varno.xml has no command or no Sound box"
    start_display
    start_host 320 240
    # shellcheck disable=SC2086 # the description's arguments are words
    XSCREENSAVER_WINDOW=$host start_hack $command_arg $sound_unset
    expect_running 3.0
    capture "$host" sound-off
    expect_spotlights "$work/sound-off.png"
    [ "$(sound_bytes)" -eq 0 ] || fail "sound played although Sound is off"
    [ ! -e "$settings" ] || fail "the saver's settings were written: $(cat "$settings")"
    kill -TERM "$saver"
    expect_clean_exit 5 143  # 128 + SIGTERM
    ;;
window-destroyed)
    start_display
    start_host 320 240
    start_hack -window-id "$host"
    expect_running 2.0
    destroy_host
    expect_clean_exit 5
    ;;
resize)
    # The show lays itself out once; in a window that has grown, the program starts over in
    # the same process and fills the new size.
    start_display
    start_host 300 200
    start_hack --window-id "$(printf '0x%x' "$host")"
    expect_running 1.5
    xdotool windowsize "$host" 600 450
    expect_running 1.5
    # Laid out for the old size, the show would keep to the left 300 columns; laid out
    # anew, its spotlights and emblem reach into the right half of the window.
    reached=0
    for _ in 1 2 3 4 5 6; do
        capture "$host" resized
        convert "$work/resized.png" -crop 300x450+300+0 +repage "$work/outside.png"
        read -r total black _ _ < <(colour_census "$work/outside.png")
        [ $((total - black)) -gt 200 ] && reached=1 && break
        sleep 0.5
    done
    [ "$reached" = 1 ] || fail "the show did not take the new size"
    kill -0 "$saver" 2>/dev/null || fail "the program ended while starting over"
    expect_spotlights "$work/resized.png"
    kill -TERM "$saver"
    expect_clean_exit 5 143  # 128 + SIGTERM
    ;;
own-window)
    start_display
    start_hack -window
    id=$(xdotool search --sync --onlyvisible --name '^Varno$' 2>/dev/null | head -n1)
    [ -n "$id" ] || fail "no window of its own"
    expect_running 3.0
    capture "$id" own-window
    expect_spotlights "$work/own-window.png"
    kill -TERM "$saver"
    expect_clean_exit 5 143  # 128 + SIGTERM
    ;;
two-instances)
    # The daemon runs one instance per monitor, each in its own window: one sound between them.
    start_display
    start_host 300 200
    first_host=$host
    start_host 300 200
    SDL_DISKAUDIOFILE=$work/first.raw start_hack -window-id "$first_host"
    first=$saver
    SDL_DISKAUDIOFILE=$work/second.raw start_hack -window-id "$host"
    expect_running 3.0
    kill -0 "$first" 2>/dev/null || fail "the first instance ended: $(cat "$work/hack.err")"
    heard=0
    for file in first second; do
        bytes=$(SDL_DISKAUDIOFILE=$work/$file.raw sound_bytes)
        [ "$bytes" -gt 1000 ] && heard=$((heard + 1))
    done
    [ "$heard" -eq 1 ] || fail "$heard of the two instances play sound, not one"
    kill -TERM "$first" "$saver"
    expect_clean_exit 5 143  # 128 + SIGTERM
    ;;
root-window)
    # -root without the daemon: the screen's root window, as display modes always did.
    start_display 640x480
    start_hack -root
    expect_running 3.0
    capture root root-window
    expect_spotlights "$work/root-window.png"
    kill -TERM "$saver"
    expect_clean_exit 5 143  # 128 + SIGTERM
    ;;
bad-options)
    for args in "-fps" "s" "--" "-window-id" "-window-id 0" "-window-id junk" "-root extra"; do
        # shellcheck disable=SC2086
        DISPLAY='' "$hack" $args >"$work/out" 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "\"$args\" ended with status $status"
        grep -q "^usage: varno" "$work/err" || fail "\"$args\" printed no usage: $(cat "$work/err")"
    done
    # An id that parses but names no window, from the daemon or the command line.
    start_display
    for how in "env XSCREENSAVER_WINDOW=0x3fffff0 $hack -root" "$hack -window-id 4194287"; do
        $how >"$work/out" 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "\"$how\" ended with status $status"
        grep -q "no window" "$work/err" || fail "\"$how\" did not say why: $(cat "$work/err")"
    done
    "$hack" --help >"$work/out" 2>&1 || fail "--help failed"
    grep -q "^usage: varno" "$work/out" || fail "--help printed no usage"
    ;;
config-format)
    # No schema ships with XScreenSaver; ours is written from the format of its display
    # modes' descriptions, and must accept all of those that are installed.
    command -v xmllint >/dev/null || fail "xmllint is missing (libxml2-utils)"
    xmllint --noout --relaxng "$config_dir/screensaver-config.rng" "$config_dir/varno.xml" ||
        fail "varno.xml does not follow the format"
    [ "$(xml_attribute "/screensaver/@name")" = varno ] || fail "the description is not named after the program"
    [ "$(xml_attribute "/screensaver/boolean[@id='sound']/@_label")" = Sound ] || fail "no Sound box"
    installed=(/usr/share/xscreensaver/config/*.xml)
    if [ -e "${installed[0]}" ]; then
        xmllint --noout --relaxng "$config_dir/screensaver-config.rng" "${installed[@]}" 2>"$work/err" ||
            fail "the format rejects installed descriptions: $(grep -v validates "$work/err" | head -5)"
    fi
    ;;
daemon)
    # The real daemon: activated, it runs us in its window; deactivated, it ends us.
    make_xscreensaver_home "varno --root"
    start_display
    user_command
    "${as_user[@]}" xscreensaver -no-splash -verbose >"$work/daemon.log" 2>&1 &
    daemon=$!
    pids+=("$daemon")
    sleep 1.5
    "${as_user[@]}" xscreensaver-command -activate >/dev/null 2>&1 || fail "the daemon did not take the command"
    pid=$(wait_program_below "$daemon" "$hack") || fail "the daemon ran no varno: $(tail -5 "$work/daemon.log")"
    tr '\0' '\n' <"/proc/$pid/environ" | grep -q '^XSCREENSAVER_WINDOW=' ||
        fail "the daemon named no window"
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "varno ended under the daemon: $(tail -5 "$work/daemon.log")"
    capture root daemon
    expect_spotlights "$work/daemon.png"
    "${as_user[@]}" xscreensaver-command -deactivate >/dev/null 2>&1
    expect_gone "$pid" 5
    ;;
settings-preview)
    # The daemon's settings tool lists us, reads our description, matches the command line
    # against it and runs the preview in its pane. The description is put where the tool
    # looks for it in a mount namespace of this test's own, leaving the machine's alone.
    [ "$(id -u)" -eq 0 ] || skip "needs root for a private mount namespace"
    make_xscreensaver_home "varno --root $(xml_attribute "/screensaver/boolean[@id='sound']/@arg-unset")"
    mkdir -p "$work/descriptions"
    cp /usr/share/xscreensaver/config/*.xml "$config_dir/varno.xml" "$work/descriptions/"
    start_display 1024x768
    user_command
    unshare -m sh -c 'mount --bind "$1" /usr/share/xscreensaver/config && shift && exec "$@"' sh \
        "$work/descriptions" "${as_user[@]}" xscreensaver-settings --debug >"$work/settings.log" 2>&1 &
    tool=$!
    pids+=("$tool")
    pid=$(wait_program_below "$tool" "$hack") || fail "no preview ran: $(grep -v 'pref changed' "$work/settings.log" | tail -5)"
    grep -q 'reading /usr/share/xscreensaver/config/varno.xml' "$work/settings.log" ||
        fail "the settings tool did not read varno.xml"
    if grep -E 'WARNING|parser error|error :' "$work/settings.log" | grep -v 'gl-visual'; then
        fail "the settings tool complained about the description"
    fi
    args=$(tr '\0' ' ' <"/proc/$pid/cmdline")
    [[ "$args" == *--no-sound* ]] || fail "the preview runs without the Sound option: $args"
    pane=$(grep -o 'window-id 0x[0-9A-Fa-f]*' <<<"$args" | cut -d' ' -f2)
    [ -n "$pane" ] || fail "the preview names no pane: $args"
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "the preview ended"
    # The pane may be resized while the tool lays itself out; the program follows.
    pid=$(wait_program_below "$tool" "$hack") || fail "the preview is gone"
    capture "$pane" preview
    expect_spotlights "$work/preview.png"
    kill -TERM "$tool"
    expect_gone "$pid" 5
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
