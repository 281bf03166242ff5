#!/usr/bin/env bash
# Proves the Xorg harness on one layout: the server shows what was asked for, the desktop
# takes the colour painted on it, and the server goes without leaving its display taken.
#   xorg_harness.sh LAYOUT
set -uo pipefail
case_name=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xorg.sh"

# What each layout must look like, in layout_fingerprint's words.
case "$case_name" in
randr-two)
    expected="screen 2304x1024 610x271mm
dpi 96x96
xft.dpi none
monitor 0 1280x1024+0+0 primary
monitor 1 1024x768+1280+0
output DUMMY0 1280x1024@60.02 +0+0 339x271mm
output DUMMY1 1024x768@60.00 +1280+0 271x203mm" ;;
xinerama-two)
    expected="screen 2304x1024 610x271mm
dpi 96x96
xft.dpi none
monitor 0 1280x1024+0+0
monitor 1 1024x768+1280+0
randr none" ;;
hidpi | hidpi-physical)
    xft=192
    [ "$case_name" = hidpi-physical ] && xft=none
    expected="screen 3840x2160 508x286mm
dpi 192x192
xft.dpi $xft
monitor 0 3840x2160+0+0 primary
output DUMMY0 3840x2160@60.00 +0+0 508x286mm" ;;
one)
    expected="screen 1920x1080 508x286mm
dpi 96x96
xft.dpi none
monitor 0 1920x1080+0+0 primary
output DUMMY0 1920x1080@60.00 +0+0 508x286mm" ;;
*) fail "unknown layout" ;;
esac

start_xorg "$case_name"
before=$(layout_fingerprint)
[ "$before" = "$expected" ] || fail "the layout is not as asked:
$before
expected:
$expected
$(xorg_errors)"

colour='#1f8a4c'
screenshot "$work/unpainted.png"
paint_desktop "$colour"
screenshot "$work/painted.png"
n=0
while geometry=$(layout_fingerprint | awk -v n="$n" '$1 == "monitor" && $2 == n { print $3 }') && [ -n "$geometry" ]; do
    [ "$(monitor_geometry "$n")" = "$geometry" ] || fail "monitor_geometry $n is not $geometry"
    size=${geometry%%+*}
    area=$((${size%x*} * ${size#*x}))
    [ "$(count_colour "$work/unpainted.png" "$colour" "$geometry")" -eq 0 ] ||
        fail "monitor $n had the colour before it was painted"
    found=$(count_colour "$work/painted.png" "$colour" "$geometry")
    [ "$found" -eq "$area" ] || fail "monitor $n ($geometry) shows the colour on $found of $area pixels"
    screenshot "$work/monitor$n.png" "$geometry"
    [ "$(identify -format %wx%h "$work/monitor$n.png")" = "$size" ] || fail "the screenshot of monitor $n is not $size"
    [ "$(count_colour "$work/monitor$n.png" "$colour")" -eq "$area" ] ||
        fail "the screenshot of monitor $n is not all the desktop's colour"
    n=$((n + 1))
done
[ "$(layout_fingerprint)" = "$before" ] || fail "the layout changed while the desktop was painted"
stop_xorg
echo "PASS: $case_name"
