# Shared by the scripts that run programs on sway (headless, software rendering), which
# source it after common.sh: a session as an unprivileged user (sway refuses to run as
# root: as root the compositor and its clients run as nobody), the compositor, and a
# keyboard and pointer for its seat.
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

# The session's environment: no X display, only the compositor.
unset DISPLAY VARNO_BACKEND
export XDG_RUNTIME_DIR=$runtime HOME=$work
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1

# Starts sway; `start_compositor enable` gives it an X server for X11 programs (Xwayland).
start_compositor() {
    cat >"$work/sway.conf" <<CONF
output * bg $background solid_color
xwayland ${1:-disable}
CONF
    chmod 644 "$work/sway.conf"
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
}

# A keyboard and a pointer for the seat, held for the whole test, as a desktop has them;
# the pointer comes from the program wayland-test-pointer, whose path is given.
add_seat_devices() {
    spawn_as_user /dev/null /dev/null wtype -k Shift_L -s 600000
    spawn_as_user "$work/pointer.out" "$work/pointer.out" "$1"
    for _ in $(seq 50); do
        grep -q ready "$work/pointer.out" && break
        sleep 0.1
    done
    grep -q ready "$work/pointer.out" || fail "no virtual pointer: $(cat "$work/pointer.out")"
}

sway_command() { as_user swaymsg "$@" >/dev/null || fail "swaymsg $*"; }
