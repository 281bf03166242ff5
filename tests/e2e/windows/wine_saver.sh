#!/usr/bin/env bash
# End-to-end checks of the Windows saver under Wine, on its own Xvfb display. Wine is a
# black box here: the saver is started as the system would start it, driven with xdotool,
# and judged by its exit status, its windows and the registry.
#   wine_saver.sh CASE SAVER PREVIEW_HOST WINEPREFIX
set -uo pipefail
case_name=$1 saver=$2 preview_host=$3
# The other stand-ins for the system's settings page are built beside the preview host.
settings_host=$(dirname "$preview_host")/settings-host.exe
resource_dump=$(dirname "$preview_host")/resource-dump.exe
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

# Wine names the saver's X windows after its program file.
window_program='screen saver.scr'

# Prints the id of the first mapped window of the saver of the given size (e.g. 800x600).
wait_window() {
    local size=$1
    for _ in $(seq 150); do
        local id
        id=$(xwininfo -root -tree 2>/dev/null | grep -iF "$window_program" | grep " ${size}+" | awk '{print $1}' | head -n1)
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
config-owner)
    wine "$settings_host" "$saver" 2>&1 | tr -d '\r' >"$work/host.out"
    grep -q '^FAIL' "$work/host.out" && fail "$(cat "$work/host.out")"
    grep -q 'ended with the host window' "$work/host.out" || fail "the settings host did not finish: $(cat "$work/host.out")"
    ;;
config-short-name)
    # Older systems start a saver by its short alias; it must use the long name's setting.
    long=$(wine winepath -w "$saver" | tr -d '\r')
    short=$(wine winepath -s "$long" | tr -d '\r')
    [ -n "$short" ] && [ "$short" != "$long" ] || fail "no short name for $long (got '$short')"
    forget_settings
    saver=$short
    start_settings /c
    xdotool key space Return
    expect_exit 5
    [ "$(use_sound)" = 0x0 ] || fail "the short name did not store Sound off under the long name (got '$(use_sound)')"
    # The show started by the short name reads its setting under the long name too: reading
    # under any other would have made a key of that name.
    window_program=$(basename "${short//\\//}")
    start_saver /s
    window=$(wait_window 800x600) || fail "no full-screen window by the short name: $(cat "$work/saver.err")"
    sleep 0.5
    xdotool click 1
    expect_exit 5
    keys=$(wine reg query 'HKCU\Software\Talbek Reredivid' 2>/dev/null | tr -d '\r' | grep -c 'Talbek Reredivid\\')
    [ "$keys" -eq 1 ] || fail "the short name used a key of its own: $(wine reg query 'HKCU\Software\Talbek Reredivid' | tr -d '\r')"
    ;;
manifest)
    # What Windows reads from the program file before it starts it: resource 1 of type 24.
    wine "$resource_dump" "$saver" 24 1 >"$work/manifest.xml" 2>"$work/dump.err" ||
        fail "no application manifest: $(cat "$work/dump.err")"
    xmllint --noout "$work/manifest.xml" 2>"$work/xml.err" || fail "the manifest is no XML: $(cat "$work/xml.err")"
    of() { xmllint --xpath "$1" "$work/manifest.xml" 2>/dev/null | tr -d '\r'; }
    [ "$(of "string(//*[local-name()='dpiAwareness'])")" = "PerMonitorV2, System" ] ||
        fail "not aware of each monitor's density: '$(of "string(//*[local-name()='dpiAwareness'])")'"
    [ "$(of "string(//*[local-name()='dpiAware'])")" = true ] || fail "no density awareness for older systems"
    [ "$(of "string(//*[local-name()='dependentAssembly']/*[local-name()='assemblyIdentity']/@name)")" = \
        Microsoft.Windows.Common-Controls ] || fail "no common controls"
    [ "$(of "string(//*[local-name()='dependentAssembly']/*[local-name()='assemblyIdentity']/@version)")" = 6.0.0.0 ] ||
        fail "not version 6 of the common controls"
    [ "$(of "string(//*[local-name()='requestedExecutionLevel']/@level)")" = asInvoker ] || fail "not run as invoker"
    for id in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
              1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
        [ "$(of "count(//*[local-name()='supportedOS'][@Id='{$id}'])")" = 1 ] || fail "system $id not listed as supported"
    done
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
