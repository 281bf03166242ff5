#!/usr/bin/env bash
# `varno s` full screen on a fresh headless sway (software rendering, one output of the given
# size), sound off, measured as presentation.sh measures it on Xvfb: after a warm-up, the CPU
# time of the program and of the compositor over SECONDS, and the program's own resident
# memory at the end, and how often the program's threads woke (voluntary context switches a
# second). Prints one line of figures in presentation.sh's shape, the compositor's share where
# the X server's stands:
#   program=% x=% total=% rss_mb=N wakeups=W ended_after=S load=L1,L5,L15 x_idle=%
# x_idle is the compositor's share over BENCH_IDLE seconds (default 10) before the saver
# starts. Sway's headless outputs tick at their refresh rate even with nothing to draw, which
# a compositor on a real screen does not do: that much of its share is not the saver's.
#   presentation_wayland.sh WxH SECONDS WARMUP VARNO
set -uo pipefail
size=$1 seconds=$2 warmup=$3 program=$4
case_name="wayland at $size"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"
for tool in sway swaymsg; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (script/bootstrap test installs it)"
done
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/wayland_rig.sh"

start_compositor
compositor=$spawned
sway_command output HEADLESS-1 mode "$size"
mkdir -p "$XDG_CONFIG_HOME/Talbek Reredivid"
printf '[Config]\nUse Sound=dword:00000000\n' >"$XDG_CONFIG_HOME/Talbek Reredivid/varno.conf"
chmod -R a+rwX "$XDG_CONFIG_HOME"
x_idle=$(cpu_share_over "$compositor" "${BENCH_IDLE:-10}") || fail "sway ended while idle: $(tail -n5 "$work/sway.log")"
load=$(cut -d' ' -f1-3 /proc/loadavg)
spawn_as_user "$work/saver.out" "$work/saver.err" "$program" s
saver=$spawned

for _ in $(seq "$warmup"); do
    sleep 1
    cpu_ticks "$saver" >/dev/null || fail "the saver ended during the warm-up: $(cat "$work/saver.err")"
done
opened=$EPOCHREALTIME
switches_first=$(wakeups_so_far "$saver") switches_last=$switches_first
program_first=$(cpu_ticks "$saver") compositor_first=$(cpu_ticks "$compositor")
program_last=$program_first compositor_last=$compositor_first
ended_after=
for ((i = 1; i <= seconds; i++)); do
    sleep 1
    compositor_last=$(cpu_ticks "$compositor") || fail "sway ended: $(tail -n5 "$work/sway.log")"
    if ! now=$(cpu_ticks "$saver"); then
        ended_after=$i
        break
    fi
    program_last=$now
    switches_last=$(wakeups_so_far "$saver")
done
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$saver/status" 2>/dev/null)
elapsed=$(awk -v a="$opened" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')

program_pct=$(ticks_as_percent $((program_last - program_first)) "$elapsed")
compositor_pct=$(ticks_as_percent $((compositor_last - compositor_first)) "$elapsed")
total=$(ticks_as_percent $((program_last - program_first + compositor_last - compositor_first)) "$elapsed")
rss_mb=$([ -n "$rss_kb" ] && echo $(((rss_kb + 512) / 1024)))
wakeups=$(awk -v n=$((switches_last - switches_first)) -v s="$elapsed" 'BEGIN { printf "%.1f", n / s }')
echo "program=$program_pct x=$compositor_pct total=$total rss_mb=$rss_mb wakeups=$wakeups ended_after=$ended_after load=${load// /,} x_idle=$x_idle"
