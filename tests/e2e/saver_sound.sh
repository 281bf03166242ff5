#!/usr/bin/env bash
# End-to-end check of what the Linux saver plays. The real full-screen saver runs on its
# own Xvfb display with SDL's disk audio driver, which writes every sample that would
# reach the speaker to a file; clip-order-check then finds the spotlight clips and the
# splash's clip in it, in order and at their moments, with silence between and after.
# Last, the checker is handed doctored copies of the recording (two acts swapped, an act
# late, a gap in a clip, sound where none belongs, sound after the end, silence) and must
# turn each one down, for the reason it was made for.
#   saver_sound.sh VARNO CLIP_ORDER_CHECK
set -uo pipefail
case_name=saver-sound varno=$1 check=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export LC_ALL=C  # a decimal point in $EPOCHREALTIME
export XDG_CONFIG_HOME=$work/config  # no settings yet: sound is on
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$work/audio.raw
# The driver sleeps this long between buffers of 512 frames (10.7 ms). By default it
# sleeps 10 ms, and on a busy machine each sleep overruns by a millisecond or two: the
# file then falls behind the wall clock by up to a tenth, and a clip that the show
# replaces on time is cut short in the recording although a real device would play it
# whole. With 8 ms the file stays ahead of the wall clock, as the checker expects.
export SDL_DISKAUDIODELAY=8
recording=$SDL_DISKAUDIOFILE
clock=$work/clock.log
run_seconds=45
tolerance_ms=300
bytes_per_ms=192  # 48 kHz, two 16-bit channels: what the port asks of the device

# When each clip starts, in ms after the first. Act 1 (134) runs 24560 ms, acts 2 to 4
# (137, 138, 139) 4370, 4390 and 4360 ms, each starting its clip as it begins. An act
# ends on the first 50 ms tick past its length and the next begins a tick later, 75 ms
# on average; after act 4 the sound stops and, a tick later, the splash starts 141.
timeline=(134@0 137@24635 138@29080 139@33545 141@38030)

size() { stat -c %s "$recording" 2>/dev/null || echo 0; }
# Ties the driver's file to the wall clock: the driver writes a few per cent faster or
# slower than real time, while the show keeps time by the wall clock.
log_clock() { echo "$EPOCHREALTIME $(size)" >>"$clock"; }
elapsed_since() { awk -v from="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%d", now - from }'; }

# The checker's line for the clip: "clip ID: at MS ms of audio, ..."; prints MS.
audio_ms_of() { awk -v id="clip $1:" '$1 " " $2 == id { print $4 }' "$work/check.out"; }

# The recording's stretches FROM:TO (in ms of audio; no TO: to the end), one after another.
splice() {
    for range in "$@"; do
        local from=$((${range%:*} * bytes_per_ms)) to=${range#*:}
        to=$([ -n "$to" ] && echo $((to * bytes_per_ms)) || size)
        tail -c +$((from + 1)) "$recording" | head -c $((to - from))
    done
}

# The checker must turn the doctored recording down, saying the expected reason.
expect_rejected() {
    local doctored=$1 reason=$2
    if "$check" "$doctored" "$clock" "$tolerance_ms" --ended "$ended" "${timeline[@]}" >"$work/rejected.out" 2>&1
    then
        fail "the checker accepted $(basename "$doctored"): $(cat "$work/rejected.out")"
    fi
    grep -qF "$reason" "$work/rejected.out" ||
        fail "the checker turned $(basename "$doctored") down without \"$reason\": $(cat "$work/rejected.out")"
}

start_display
"$varno" s >"$work/saver.out" 2>"$work/saver.err" &
saver=$!
pids+=("$saver")

# The first clip opens the sound device, and the driver's file with it.
for _ in $(seq 100); do
    [ "$(size)" -gt 0 ] && break
    sleep 0.1
done
[ "$(size)" -gt 0 ] || fail "no sound within 10 s: $(cat "$work/saver.err")"
started=$EPOCHREALTIME
while [ "$(elapsed_since "$started")" -lt "$run_seconds" ]; do
    log_clock
    kill -0 "$saver" 2>/dev/null || fail "the saver ended by itself: $(cat "$work/saver.err")"
    sleep 0.1
done

xdotool key shift
ended=$EPOCHREALTIME
for _ in $(seq 50); do
    log_clock
    kill -0 "$saver" 2>/dev/null || break
    sleep 0.1
done
expect_exit_of "$saver" 1 "$work/saver.err"
written=$(size)
sleep 0.5
[ "$(size)" = "$written" ] || fail "sound still being written after the saver ended"

"$check" "$recording" "$clock" "$tolerance_ms" --ended "$ended" "${timeline[@]}" >"$work/check.out" 2>&1
status=$?
cat "$work/check.out"
[ "$status" -eq 0 ] || fail "the recording is not the show's sound"

# The checker must see through each of these, made from the real recording.
at137=$(audio_ms_of 137) at138=$(audio_ms_of 138) at139=$(audio_ms_of 139) at141=$(audio_ms_of 141)
zeros() { head -c $(($1 * bytes_per_ms)) /dev/zero; }
splice "0:$at137" "$at138:$at139" "$at137:$at138" "$at139:" >"$work/acts-swapped.raw"
expect_rejected "$work/acts-swapped.raw" "clip 138 is heard before clip 137"
{ splice "0:$at139"; zeros 500; splice "$at139:"; } >"$work/act-late.raw"
expect_rejected "$work/act-late.raw" "clip 139 is not heard at its moment"
# 50 ms of act 2's groove lost, as a device buffer gone missing would lose it.
{ splice "0:$((at137 + 2000))"; zeros 50; splice "$((at137 + 2050)):"; } >"$work/clip-gap.raw"
expect_rejected "$work/clip-gap.raw" "silence inside a clip"
# Act 4's clip has fallen silent before the act ends, so nothing sounds between the
# spotlights and the splash; here a stretch of act 4 goes on into that silence.
quiet=$((at139 + 4100)) splash=$((at141 - 30))
splice "0:$quiet" "$((at139 + 1000)):$((at139 + 1000 + splash - quiet))" "$splash:" >"$work/sound-not-stopped.raw"
expect_rejected "$work/sound-not-stopped.raw" "sound where none of the clips plays"
{ splice "0:"; splice "$at137:$((at137 + 2000))"; } >"$work/sound-after-end.raw"
expect_rejected "$work/sound-after-end.raw" "the sound goes on after the saver was asked to end"
zeros $(($(size) / bytes_per_ms)) >"$work/silence.raw"
expect_rejected "$work/silence.raw" "no sound at all"
echo "PASS: $case_name"
