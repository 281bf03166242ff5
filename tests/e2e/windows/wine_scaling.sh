#!/usr/bin/env bash
# The Windows saver on dense screens under Wine, which reads the screen's density from
# LogPixels. From 192 dpi the show is laid out on a logical screen of half the size and
# shown in exact 2 x 2 blocks; below that it is 1:1. The settings dialog's picture grows
# with its controls.
#   wine_scaling.sh CASE SAVER WINEPREFIX
set -uo pipefail
case_name=$1 saver=$2
export WINEPREFIX=$3
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
desktop_key='HKCU\Control Panel\Desktop'
# The prefix is shared: the next case finds the standard density again.
cleanup_more() {
    wineserver -k 2>/dev/null
    wine reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1
    wineserver -w
}

# Sets the density every program of the prefix starts with from now on.
set_dpi() {
    wineserver -k 2>/dev/null
    wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || fail "cannot set LogPixels"
    wineserver -w
}

# Runs the show full screen on a fresh display of the given size and captures the screen
# into $work/NAME.png while the spotlights play.
capture_show() {
    local size=$1 name=$2
    start_display "$size"
    wine "$saver" /s >"$work/saver.out" 2>"$work/saver.err" &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 150); do
        xwininfo -root -tree 2>/dev/null | grep -i 'screen saver.scr' | grep -q " ${size}+" && break
        sleep 0.1
    done
    sleep 2
    kill -0 "$pid" 2>/dev/null || fail "the show ended at once: $(cat "$work/saver.err")"
    import -window root "$work/$name.png" 2>/dev/null || fail "cannot capture the screen"
    [ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/$name.png" "$SCREENSHOT_DIR/wine-$case_name-$name.png"
    kill "$pid" 2>/dev/null
    wineserver -k 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Pixels that differ from the image with each 2 x 2 block made of one of its pixels.
off_block_pixels() {
    convert "$1" -sample 50% -sample 200% "$work/blocks.png"
    compare -metric AE "$1" "$work/blocks.png" null: 2>&1 | awk '{ print int($1) }'
}

# Where the spotlights' lit picture is, as fractions of the screen: "left top right bottom"
# of everything neither black nor the emblem's green.
lit_extent() {
    local geometry
    geometry=$(convert "$1" -fill black -opaque '#00FF00' -format '%@ %w %h' info:)
    awk -v g="$geometry" 'BEGIN {
        split(g, f, " "); split(f[1], a, /[x+]/); w = f[2]; h = f[3]
        printf "%.4f %.4f %.4f %.4f\n", a[3] / w, a[4] / h, (a[3] + a[1]) / w, (a[4] + a[2]) / h }'
}

# Fails unless the lit picture lies inside the picture's place on a logical screen of the
# given size: 408 x 412 pixels, centred.
expect_lit_inside_picture() {
    local image=$1 width=$2 height=$3 extent
    expect_spotlights "$image"
    extent=$(lit_extent "$image")
    awk -v e="$extent" -v w="$width" -v h="$height" 'BEGIN {
        split(e, x, " ")
        l = (int(w / 2) - 204) / w; t = (int(h / 2) - 206) / h; r = (int(w / 2) + 204) / w; b = (int(h / 2) + 206) / h
        exit !(x[1] >= l - 0.001 && x[2] >= t - 0.001 && x[3] <= r + 0.001 && x[4] <= b + 0.001) }' ||
        fail "the lit picture ($extent of the screen) is outside the picture's place on a ${width}x${height} screen"
}

case "$case_name" in
dpi-192)
    set_dpi 192
    capture_show 1920x1080 dense
    set_dpi 96
    capture_show 960x540 standard
    off=$(off_block_pixels "$work/dense.png")
    [ "$off" -eq 0 ] || fail "$off pixels break the 2 x 2 blocks at 192 dpi"
    expect_lit_inside_picture "$work/dense.png" 960 540
    expect_lit_inside_picture "$work/standard.png" 960 540
    ;;
dpi-144)
    set_dpi 144
    capture_show 1920x1080 moderate
    off=$(off_block_pixels "$work/moderate.png")
    [ "$off" -gt 0 ] || fail "the show is in 2 x 2 blocks at 144 dpi, where it should be 1:1"
    expect_lit_inside_picture "$work/moderate.png" 1920 1080
    ;;
dpi-192-input)
    # Mouse positions reach the show in logical pixels: the pointer resting where it was
    # (the system repeats its position) keeps the show, a move to another block ends it.
    set_dpi 192
    start_display 1920x1080
    xdotool mousemove 400 300
    wine "$saver" /s >"$work/saver.out" 2>"$work/saver.err" &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 150); do
        xwininfo -root -tree 2>/dev/null | grep -i 'screen saver.scr' | grep -q " 1920x1080+" && break
        sleep 0.1
    done
    sleep 1.5
    for _ in 1 2 3; do
        xdotool mousemove 400 300
        sleep 0.2
    done
    expect_running_of "$pid" 1.0 "$work/saver.err"
    xdotool mousemove 404 300
    expect_exit_of "$pid" 5 "$work/saver.err"
    ;;
settings-192)
    # The picture fills its place above "Sound": about twice its 118 x 96 pixels.
    set_dpi 192
    start_display 1920x1080
    wine "$saver" /c >"$work/saver.out" 2>"$work/saver.err" &
    pids+=($!)
    for _ in $(seq 150); do
        dialog=$(xdotool search --onlyvisible --name "^Varno Screen Saver$" 2>/dev/null | head -n1)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no settings dialog"
    sleep 1
    capture "$dialog" dialog
    [ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/dialog.png" "$SCREENSHOT_DIR/wine-$case_name.png"
    # The picture's red, top left: its extent in the dialog.
    read -r width height < <(convert "$work/dialog.png" -fx '(r > 0.4 && g < 0.3 && b < 0.3) ? 1 : 0' \
        -threshold 50% -format '%@' info: | awk -F'[x+]' '{ print $1, $2 }')
    [ "$width" -ge 200 ] && [ "$height" -ge 160 ] ||
        fail "the dialog's picture is ${width}x${height}: it did not grow with the controls"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
