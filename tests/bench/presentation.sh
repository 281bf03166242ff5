#!/usr/bin/env bash
# One full-screen saver on a fresh Xvfb of the given size, sound off, measured as a user
# would see it: after a warm-up, the CPU time of the program and of the X server (under Wine
# also of the wineserver and every other process of the prefix) over SECONDS, how often the
# program's threads woke, and the program's own resident memory at the end. Prints one line:
#   program=% x=% wineserver=% wine=% strict=% total=% rss_mb=N wakeups=W ended_after=S
#   load=L1,L5,L15 busiest=NAME:% x_idle=%
# CPU in percent of one core. strict counts what a Windows machine would run too: the program,
# the X server and (under Wine) the wineserver, which stands in for the system's kernel
# services; total adds the prefix's other processes (wine=), such as Wine's device service,
# which are Wine's own overhead. x_idle is the X server's share over IDLE seconds (BENCH_IDLE,
# default 10) before the saver starts: what it takes with nothing to show. wakeups is per second, summed over the program's threads
# (voluntary and involuntary context switches). ended_after is empty while the saver ran the
# whole window; busiest names the hungriest of Wine's other processes.
#   presentation.sh linux WxH SECONDS WARMUP VARNO
#   presentation.sh wine  WxH SECONDS WARMUP SCR WINEPREFIX
set -uo pipefail
kind=$1 size=$2 seconds=$3 warmup=$4 program=$5 prefix=${6:-}
case_name="$kind at $size"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# WINEPREFIX is handed to Wine's commands only, never exported: it is how the processes of
# this run are told from everybody else's (and from this script's own helpers).
# The next run must not overlap this one's ending: wait for the wineserver to go.
cleanup_more() {
    [ -n "$prefix" ] || return 0
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    WINEPREFIX=$prefix wineserver -w 2>/dev/null
}

# Sound off through the settings file the port keeps in place of the registry.
start_linux() {
    export XDG_CONFIG_HOME=$work/config
    mkdir -p "$XDG_CONFIG_HOME/Talbek Reredivid"
    printf '[Config]\nUse Sound=dword:00000000\n' >"$XDG_CONFIG_HOME/Talbek Reredivid/varno.conf"
    "$program" s >"$work/saver.out" 2>"$work/saver.err" &
    saver=$!
    pids+=("$saver")
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --class '^varno$' 2>/dev/null | head -n1)
    [ -n "$window" ] || fail "no full-screen window: $(cat "$work/saver.err")"
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "${WIDTH}x${HEIGHT}" = "$size" ] || fail "the saver's window is ${WIDTH}x${HEIGHT}, not the screen"
}

start_wine() {
    if [ ! -e "$prefix/system.reg" ]; then
        echo "Creating the Wine prefix (once)..." >&2
        WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
    fi
    WINEPREFIX=$prefix wine reg add 'HKCU\Software\Talbek Reredivid\Varno Screen Saver\Config' \
        /v "Use Sound" /t REG_DWORD /d 0 /f >/dev/null 2>&1 || fail "cannot turn the sound off"
    WINEPREFIX=$prefix wineserver -w   # the measured run starts a wineserver of its own
    WINEPREFIX=$prefix wine "$program" /s >"$work/saver.out" 2>"$work/saver.err" &
    pids+=($!)
    wait_wine_window || fail "no full-screen window: $(cat "$work/saver.err")"
    saver=$(wine_saver_pid) || fail "the saver's process is not to be found"
}

wait_wine_window() {
    for _ in $(seq 300); do
        xwininfo -root -tree 2>/dev/null | grep -i 'screen saver.scr' | grep -q " ${size}+" && return 0
        sleep 0.1
    done
    return 1
}

# The processes of this run's Wine prefix.
wine_pids() {
    local file
    for file in $(grep -lzxF "WINEPREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null); do
        file=${file#/proc/}
        echo "${file%/environ}"
    done
}

wine_saver_pid() {
    local pid
    for pid in $(wine_pids); do
        tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q 'Varno Screen Saver.scr' && echo "$pid" && return 0
    done
    return 1
}

# The processes whose CPU time counts, "PID ROLE" a line.
members() {
    echo "$xvfb x"
    echo "$saver program"
    if [ "$kind" = wine ]; then
        local pid
        for pid in $(wine_pids); do
            [ "$pid" != "$saver" ] || continue
            # Debian runs it as wineserver64 (or wineserver32) behind a wrapper script.
            case $(cat "/proc/$pid/comm" 2>/dev/null) in
            wineserver*) echo "$pid wineserver" ;;
            *) echo "$pid wine" ;;
            esac
        done
    fi
}

alive() { cpu_ticks "$saver" >/dev/null; }

# Prints "TID SWITCHES" for each thread of the saver: its wakeups so far, the voluntary
# context switches (the involuntary ones are preemptions: they count the machine's load).
switches() {
    local task
    for task in /proc/"$saver"/task/*; do
        awk -v tid="${task##*/}" '/^voluntary_ctxt_switches/ { n += $2 } END { if (NR) print tid, n }' \
            "$task/status" 2>/dev/null
    done
}

declare -A first last role name first_switches last_switches
# Records every member's CPU time and every thread's context switches. A process or thread
# first seen after the window opened was born inside it, so all of its count; one that has
# gone keeps its last reading.
sample() {
    local opening=$1 pid r tid n ticks
    while read -r pid r; do
        ticks=$(cpu_ticks "$pid") || continue
        [ -n "${first[$pid]:-}" ] || first[$pid]=$((opening ? ticks : 0))
        last[$pid]=$ticks role[$pid]=$r
        [ -n "${name[$pid]:-}" ] || name[$pid]=$(tr -c '[:alnum:].\n-' _ <"/proc/$pid/comm")
    done < <(members)
    while read -r tid n; do
        [ -n "${first_switches[$tid]:-}" ] || first_switches[$tid]=$((opening ? n : 0))
        last_switches[$tid]=$n
    done < <(switches)
}

# The saver's wakeups per second over the window, all of its threads together.
wakeups() {
    local sum=0 tid
    for tid in "${!last_switches[@]}"; do sum=$((sum + last_switches[$tid] - first_switches[$tid])); done
    awk -v n="$sum" -v s="$elapsed" 'BEGIN { printf "%.1f", n / s }'
}

# Percent of one core spent over the window by the processes whose role matches $1.
percent() {
    local sum=0 pid
    for pid in "${!role[@]}"; do
        [[ ${role[$pid]} =~ ^($1)$ ]] && sum=$((sum + last[$pid] - first[$pid]))
    done
    ticks_as_percent "$sum" "$elapsed"
}

# NAME:PERCENT of the busiest of Wine's other processes, for telling where its share went.
busiest() {
    local pid most=0 who=
    for pid in "${!role[@]}"; do
        [ "${role[$pid]}" = wine ] && ((last[$pid] - first[$pid] > most)) || continue
        most=$((last[$pid] - first[$pid])) who=${name[$pid]}
    done
    [ -z "$who" ] || echo "$who:$(ticks_as_percent "$most" "$elapsed")"
}

start_display "$size"
xvfb=${pids[-1]}
x_idle=$(cpu_share_over "$xvfb" "${BENCH_IDLE:-10}") || fail "Xvfb ended while idle"
load=$(cut -d' ' -f1-3 /proc/loadavg)
"start_$kind"

for _ in $(seq "$warmup"); do
    sleep 1
    alive || fail "the saver ended during the warm-up: $(cat "$work/saver.err")"
done

opened=$EPOCHREALTIME
sample 1
ended_after=
for ((i = 1; i <= seconds; i++)); do
    sleep 1
    sample 0
    if ! alive; then
        ended_after=$i
        break
    fi
done
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$saver/status" 2>/dev/null)
elapsed=$(awk -v a="$opened" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')

program_pct=$(percent program) x_pct=$(percent x) strict=$(percent 'program|x|wineserver')
total=$(percent 'program|x|wineserver|wine')
server_pct=$([ "$kind" = linux ] || percent wineserver) wine_pct=$([ "$kind" = linux ] || percent wine)
rss_mb=$([ -n "$rss_kb" ] && echo $(((rss_kb + 512) / 1024)))
echo "program=$program_pct x=$x_pct wineserver=$server_pct wine=$wine_pct strict=$strict total=$total" \
    "rss_mb=$rss_mb wakeups=$(wakeups) ended_after=$ended_after load=${load// /,} busiest=$(busiest)" \
    "x_idle=$x_idle"
