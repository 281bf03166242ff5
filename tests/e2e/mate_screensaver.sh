#!/usr/bin/env bash
# MATE's screen saver with the project installed below a scratch prefix: asked for the
# theme "screensavers-varno", it finds our theme entry and, activated, runs the XScreenSaver
# display mode in its own full-screen window, which then shows the show; deactivated, it
# ends the display mode.
#   mate_screensaver.sh BUILD_DIR
# MATE runs display modes only from XScreenSaver's folder: the installed one is put there
# in a mount namespace of this test's own, leaving the machine's folder alone, so the test
# needs root. It runs itself again inside that namespace and on a session bus of its own
# (dbus-run-session), where the saver takes its commands. Without root, the saver or the
# bus it ends with 77 (skipped).
set -uo pipefail
build=$1
modes=/usr/libexec/xscreensaver

if [ "${2:-}" != --inside ]; then
    why=""
    for program in mate-screensaver mate-screensaver-command gsettings dbus-run-session unshare; do
        command -v "$program" >/dev/null || why="$program is not installed"
    done
    [ -n "$why" ] || [ "$(id -u)" -eq 0 ] || why="needs root for a private mount namespace"
    [ -n "$why" ] || [ -d "$modes" ] || why="there is no $modes to put the display mode in"
    if [ -n "$why" ]; then
        echo "SKIP: mate-screensaver: $why"
        exit 77
    fi
    exec unshare --mount --propagation private dbus-run-session -- "$0" "$build" --inside
fi

case_name=mate-screensaver
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -5 "$work/install.log")"
hack=$prefix/libexec/xscreensaver/varno
mkdir -p "$work/modes"
ln -s "$hack" "$work/modes/varno"
mount --bind "$work/modes" "$modes" || fail "cannot put the display mode in $modes"

# The saver's settings in a key file of this test's own; its themes are the desktop
# entries in the data folders' themes folder, the installed prefix's first.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_DATA_DIRS=$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
export GSETTINGS_BACKEND=keyfile
export NO_AT_BRIDGE=1 SDL_AUDIODRIVER=dummy
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
for setting in "mode single" "themes ['screensavers-varno']" "lock-enabled false" \
               "idle-activation-enabled false"; do
    # shellcheck disable=SC2086 # key and value are two words
    gsettings set org.mate.screensaver $setting || fail "cannot set $setting"
done

start_display 800x600
mate-screensaver --no-daemon --debug >"$work/saver.log" 2>&1 &
saver=$!
pids+=("$saver")
started=0
for _ in $(seq 100); do
    mate-screensaver-command --query >/dev/null 2>&1 && started=1 && break
    kill -0 "$saver" 2>/dev/null || break
    sleep 0.1
done
[ "$started" = 1 ] || skip "mate-screensaver cannot be started here: $(grep -v '^\[' "$work/saver.log" | tail -3)"

mate-screensaver-command --activate >/dev/null || fail "the saver did not take --activate"
pid=$(wait_program_below "$saver" "$hack") ||
    fail "the saver ran no varno: $(grep -m1 'Setting command for job' "$work/saver.log")"
args=$(tr '\0' ' ' <"/proc/$pid/cmdline")
[ "$args" = "$modes/varno --root " ] || fail "the saver ran \"$args\", not the theme entry's command"
tr '\0' '\n' <"/proc/$pid/environ" | grep -q '^XSCREENSAVER_WINDOW=' || fail "the saver named no window"
expect_running_of "$pid" 3
capture root mate
expect_spotlights "$work/mate.png"

mate-screensaver-command --deactivate >/dev/null || fail "the saver did not take --deactivate"
expect_gone "$pid" 5
[ -z "$(ls -A "$TMPDIR")" ] || fail "left behind: $(ls -A "$TMPDIR")"
mate-screensaver-command --exit >/dev/null
expect_gone "$saver" 5
echo "PASS: $case_name"
