#!/usr/bin/env bash
# The 32-bit tick counter wraps about every 49.7 days. A cycle recorded across the wrap must
# run exactly as one recorded far from it: the same frames tick for tick, and the same events
# at the same ticks, only their clock readings differ.
#   wrap_cycle.sh VARNO_RECORD
set -uo pipefail
recorder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VARNO_BACKEND=headless SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$work/config

# Every frame, at a size small enough to keep the test quick: one whole cycle far from the
# wrap, then as many ticks from each start near it (a show held up by the wrap would never
# finish its cycle).
record() {
    local start=$1 out=$work/$1
    shift
    if ! "$recorder" --size 320x240 --every 1 --start-ms "$start" "$@" "$out" >/dev/null; then
        echo "FAIL: the recording from $start did not complete" >&2
        exit 1
    fi
    sed -E 's/"ms":[0-9]+,//' "$out/events.jsonl" >"$work/events-$start"
    rm "$out/events.jsonl"
}

far=1000
record $far
ticks=$(ls "$work/$far" | wc -l)
failed=0
# The splash starts 40 ms before the wrap; then the wrap falls 10 s into the spotlights.
for start in 4294920306 4294957296; do
    record $start --ticks "$ticks"
    if ! diff -u "$work/events-$far" "$work/events-$start" >"$work/diff"; then
        echo "FAIL: from $start the events differ from a cycle far from the wrap:" >&2
        head -n 20 "$work/diff" >&2
        failed=1
    fi
    if ! diff -rq "$work/$far" "$work/$start" >"$work/diff"; then
        echo "FAIL: from $start $(wc -l <"$work/diff") frames differ from a cycle far from the wrap:" >&2
        head -n 5 "$work/diff" >&2
        failed=1
    fi
done
scenes=$(grep -c '"event":"scene"' "$work/events-$far")
[ $failed -eq 0 ] && echo "the cycle across the wrap ran as far from it: $scenes scene changes, $ticks frames"
exit $failed
