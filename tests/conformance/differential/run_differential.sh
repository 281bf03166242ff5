#!/bin/sh
# Runs the drawing script natively and under Wine, then compares the two images.
# Usage: run_differential.sh PORT_PROGRAM WINDOWS_PROGRAM COMPARE WINE XVFB_RUN WINE_PREFIX
# Exits 77 (skipped) when Wine gives no image to compare with.
set -u
port_program=$1 windows_program=$2 compare=$3 wine=$4 xvfb_run=$5 prefix=$6
"$port_program" port.bmp || { echo "the port's drawing script failed"; exit 1; }
rm -f windows.bmp
WINEPREFIX=$prefix WINEDEBUG=-all "$xvfb_run" -a "$wine" "$windows_program" windows.bmp >wine.log 2>&1
if [ ! -s windows.bmp ]; then
    echo "Wine gave no image; see wine.log"
    exit 77
fi
exec "$compare" port.bmp windows.bmp
