# A real X server for the end-to-end scripts that need what Xvfb cannot show: RandR outputs
# with their own CRTCs and video modes, several screens joined by Xinerama, a given DPI.
# Sourced after common.sh; Xorg runs as root with the dummy video driver, on a free display,
# its configuration and log in $work, and ends with the other processes in $pids.
#
# Layouts for start_xorg (monitors side by side, left to right, the first one primary):
#   randr-two       one screen, two RandR outputs (DUMMY0 1280x1024, DUMMY1 1024x768), 96 dpi
#   xinerama-two    two screens (1280x1024, 1024x768) joined by Xinerama; RandR is then absent
#   hidpi           one 3840x2160 output measured at 192 dpi, and Xft.dpi 192 in the resources
#   hidpi-physical  the same without Xft.dpi: only the physical size says 192 dpi
#   one             one 1920x1080 output at 96 dpi
#
# Who sees what: the dummy driver gives every output a CRTC of its own, so on randr-two the
# programs that read RandR outputs and CRTCs (xrandr, SDL2, Wine) see two monitors and the
# primary, and Xinerama clients see two heads, which the server derives from the CRTCs. On
# xinerama-two the RandR extension is missing altogether: Xinerama clients see two heads, but
# SDL2 sees one display as large as the root window and Wine sees only the first screen.
# Wine takes its DPI from its own registry (LogPixels), not from the server.

# The dummy driver offers up to sixteen outputs, DUMMY0 to DUMMY15, each with its own CRTC;
# a Monitor section bound to one of them switches it on.
xorg_driver=/usr/lib/xorg/modules/drivers/dummy_drv.so
xorg_pid=
xorg_display=

# Mode lines (pixel clock in MHz, then horizontal and vertical timings) for the sizes the
# layouts use. The driver refuses pixel clocks above the card's DacSpeed (300 MHz unless
# told), so the cards are told 600 MHz: 3840x2160 at 60 Hz takes 533.
declare -A xorg_modelines=(
    [1024x768]="65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync"
    [1280x1024]="108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync"
    [1920x1080]="148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync"
    [3840x2160]="533.25 3840 3888 3920 4000 2160 2163 2168 2222 +hsync -vsync"
)

# Starts Xorg with LAYOUT and points DISPLAY at it; skips when that cannot be done here.
start_xorg() {
    local layout=$1 dpi=96 xft_dpi='' mode sizes
    case "$layout" in
    randr-two) mode=randr sizes=(1280x1024 1024x768) ;;
    xinerama-two) mode=xinerama sizes=(1280x1024 1024x768) ;;
    hidpi) mode=randr sizes=(3840x2160) dpi=192 xft_dpi=192 ;;
    hidpi-physical) mode=randr sizes=(3840x2160) dpi=192 ;;
    one) mode=randr sizes=(1920x1080) ;;
    *) fail "no Xorg layout called '$layout'" ;;
    esac
    [ "$(id -u)" -eq 0 ] || skip "Xorg with the dummy driver needs root"
    command -v Xorg >/dev/null || skip "Xorg is missing (xserver-xorg-core)"
    [ -e "$xorg_driver" ] || skip "the dummy video driver is missing (xserver-xorg-video-dummy)"
    local tool
    for tool in xrandr xrdb xsetroot xdpyinfo import convert; do
        command -v "$tool" >/dev/null || fail "$tool is missing (script/bootstrap test installs it)"
    done

    "xorg_${mode}_config" "$dpi" "${sizes[@]}" >"$work/xorg.conf"
    mkdir -p "$work/xorg.conf.d"
    run_xorg "$dpi"
    set_physical_sizes "$dpi"
    if [ -n "$xft_dpi" ]; then
        echo "Xft.dpi: $xft_dpi" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
    fi
}

# Runs the server on the configuration in $work at DPI and waits until it answers. The empty
# configuration folder keeps the machine's own snippets out; -sharevts and -novtswitch let it
# run beside a console, or in a container without one; -dpi sizes the whole screen, which
# would otherwise take the first monitor's DisplaySize however many monitors it spans.
run_xorg() {
    local dpi=$1
    exec 4>"$work/xorg.display"
    Xorg -displayfd 4 -config "$work/xorg.conf" -configdir "$work/xorg.conf.d" -logfile "$work/xorg.log" \
        -nolisten tcp -noreset -sharevts -novtswitch -dpi "$dpi" </dev/null >"$work/xorg.out" 2>&1 &
    xorg_pid=$!
    pids+=("$xorg_pid")
    for _ in $(seq 100); do
        [ -s "$work/xorg.display" ] && break
        kill -0 "$xorg_pid" 2>/dev/null || break
        sleep 0.1
    done
    exec 4>&-
    [ -s "$work/xorg.display" ] || skip "Xorg did not come up: $(xorg_errors)"
    xorg_display=$(head -n1 "$work/xorg.display")
    export DISPLAY=":$xorg_display"
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    skip "Xorg on $DISPLAY does not answer: $(xorg_errors)"
}

# The errors in the server's log, less those of a machine without input devices or D-Bus,
# which it does without.
xorg_errors() {
    grep -h '(EE)' "$work/xorg.log" "$work/xorg.out" 2>/dev/null |
        grep -vE 'dbus|module "(mouse|kbd|libinput)"|No input driver' | head -n5
}

# The configuration of one screen whose outputs DUMMY0, DUMMY1, ... show the given sizes.
xorg_randr_config() {
    local dpi=$1
    shift
    local width=0 height=0 size i
    for size in "$@"; do
        width=$((width + ${size%x*}))
        height=$((height > ${size#*x} ? height : ${size#*x}))
    done
    xorg_server_flags false
    echo 'Section "Device"'
    echo '    Identifier "card"'
    echo '    Driver "dummy"'
    echo "    VideoRam $(xorg_video_ram "$width" "$height")"
    echo '    DacSpeed 600'
    for i in $(seq 0 $(($# - 1))); do echo "    Option \"Monitor-DUMMY$i\" \"monitor$i\""; done
    echo 'EndSection'
    xorg_monitor monitor0 "$1" "$dpi" Primary true
    for i in $(seq 1 $(($# - 1))); do
        xorg_monitor "monitor$i" "${@:i+1:1}" "$dpi" Enable true RightOf "monitor$((i - 1))"
    done
    xorg_screen screen card monitor0
}

# The configuration of one dummy card and screen per size, joined left to right by Xinerama.
xorg_xinerama_config() {
    local dpi=$1
    shift
    local size i=0
    xorg_server_flags true
    for size in "$@"; do
        echo 'Section "Device"'
        echo "    Identifier \"card$i\""
        echo '    Driver "dummy"'
        echo "    VideoRam $(xorg_video_ram "${size%x*}" "${size#*x}")"
        echo '    DacSpeed 600'
        echo 'EndSection'
        xorg_monitor "monitor$i" "$size" "$dpi"
        xorg_screen "screen$i" "card$i" "monitor$i" "$size"
        i=$((i + 1))
    done
    echo 'Section "ServerLayout"'
    echo '    Identifier "layout"'
    echo '    Screen 0 "screen0" 0 0'
    for i in $(seq 1 $(($# - 1))); do echo "    Screen $i \"screen$i\" RightOf \"screen$((i - 1))\""; done
    echo 'EndSection'
}

# No input devices (the tests type through XTEST) and no VT switching; XINERAMA is true or false.
xorg_server_flags() {
    echo 'Section "ServerFlags"'
    echo '    Option "AutoAddDevices" "false"'
    echo '    Option "AutoEnableDevices" "false"'
    echo '    Option "DontVTSwitch" "true"'
    echo "    Option \"Xinerama\" \"$1\""
    echo 'EndSection'
}

# A Monitor section for a display of SIZE pixels at DPI, preferring that size, with the given
# further options (name and value in turn).
xorg_monitor() {
    local id=$1 size=$2 dpi=$3
    shift 3
    [ -n "${xorg_modelines[$size]:-}" ] || fail "no mode line for $size"
    echo 'Section "Monitor"'
    echo "    Identifier \"$id\""
    echo '    HorizSync 5-200'
    # The driver's own modes of the same size include faster ones, which the preferred size
    # would otherwise pick.
    echo '    VertRefresh 5-61'
    echo "    Modeline \"$size\" ${xorg_modelines[$size]}"
    echo "    Option \"PreferredMode\" \"$size\""
    while [ $# -ge 2 ]; do
        echo "    Option \"$1\" \"$2\""
        shift 2
    done
    echo "    DisplaySize $(millimetres "${size%x*}" "$dpi") $(millimetres "${size#*x}" "$dpi")"
    echo 'EndSection'
}

# A Screen section in true colour on CARD and MONITOR, in MODE if given (else the monitor's
# preferred one).
xorg_screen() {
    echo 'Section "Screen"'
    echo "    Identifier \"$1\""
    echo "    Device \"$2\""
    echo "    Monitor \"$3\""
    echo '    DefaultDepth 24'
    echo '    SubSection "Display"'
    echo '        Depth 24'
    [ -z "${4:-}" ] || echo "        Modes \"$4\""
    echo '    EndSubSection'
    echo 'EndSection'
}

# Kilobytes of video memory for a WIDTHxHEIGHT framebuffer of 32-bit pixels, with room to spare.
xorg_video_ram() { echo $((($1 * $2 * 4 + 1023) / 1024 + 4096)); }

# PIXELS at DPI in whole millimetres.
millimetres() { echo $((($1 * 254 + $2 * 5) / ($2 * 10))); }

# The dummy driver leaves an output's physical size at 0 mm whatever DisplaySize says, yet
# programs compute a monitor's DPI from it; set it on every output that shows a picture. The
# screen's size in millimetres, which -dpi truncated, is rounded instead, lest 192 dpi read
# as 193.
set_physical_sizes() {
    local dpi=$1 name size
    xrandr --current >/dev/null 2>&1 || return 0 # no RandR under Xinerama
    while read -r name size; do
        xrandr --output "$name" --set WIDTH_MM "$(millimetres "${size%x*}" "$dpi")" \
            --set HEIGHT_MM "$(millimetres "${size#*x}" "$dpi")" ||
            fail "could not set the physical size of $name"
    done < <(xrandr --current | awk '$2 == "connected" {
        for (i = 3; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { sub(/\+.*/, "", $i); print $1, $i } }')
    size=$(xrandr --current | awk '$1 == "Screen" { print $8 "x" $10 }' | tr -d ,)
    xrandr --fbmm "$(millimetres "${size%x*}" "$dpi")x$(millimetres "${size#*x}" "$dpi")" ||
        fail "could not set the screen's physical size"
}

# Stops the server and fails if it leaves its lock file or socket behind (which would keep
# the display number taken).
stop_xorg() {
    [ -n "$xorg_pid" ] || fail "no Xorg to stop"
    kill "$xorg_pid" 2>/dev/null
    wait "$xorg_pid"
    local status=$? pid kept=()
    for pid in "${pids[@]}"; do [ "$pid" = "$xorg_pid" ] || kept+=("$pid"); done
    pids=("${kept[@]}")
    xorg_pid=
    [ "$status" -eq 0 ] || fail "Xorg ended with status $status: $(xorg_errors)"
    [ ! -e "/tmp/.X$xorg_display-lock" ] || fail "Xorg left /tmp/.X$xorg_display-lock behind"
    [ ! -e "/tmp/.X11-unix/X$xorg_display" ] || fail "Xorg left /tmp/.X11-unix/X$xorg_display behind"
}

# Fills the root window, that is the desktop, with COLOUR (a name or #rrggbb).
paint_desktop() { xsetroot -solid "$1" || fail "could not paint the desktop $1"; }

# The layout as a program would see it, one fact a line, to compare before, during and after:
#   screen WxH WMMxHMMmm          the root window and its physical size
#   dpi XxY                       what that size gives
#   xft.dpi N|none                the resource database's DPI
#   monitor N WxH+X+Y [primary]   RandR's monitors, or Xinerama's heads without RandR
#   output NAME WxH@HZ +X+Y WMMxHMMmm   each RandR output that shows a picture: its mode
#   randr none                    instead of outputs, when the server has no RandR
layout_fingerprint() {
    xdpyinfo | awk '$1 == "dimensions:" { gsub(/[()]/, ""); print "screen", $2, $4 "mm" }
                    $1 == "resolution:" { print "dpi", $2 }'
    local xft
    xft=$(xrdb -query | awk '$1 == "Xft.dpi:" { print $2 }')
    echo "xft.dpi ${xft:-none}"
    if ! xrandr --current >/dev/null 2>&1; then
        xdpyinfo -ext XINERAMA | awk '$1 == "head" { sub(/#/, "", $2); sub(/:/, "", $2); sub(/,/, "+", $5)
                                                    print "monitor", $2, $3 "+" $5 }'
        echo "randr none"
        return
    fi
    # " 0: +*DUMMY0 1280/339x1024/271+0+0  DUMMY0": the star marks the primary.
    xrandr --listmonitors | awk 'NR > 1 { n = $1; sub(/:/, "", n); g = $3; gsub(/\/[0-9]+/, "", g)
                                          print "monitor", n, g ($2 ~ /\*/ ? " primary" : "") }'
    xrandr --current | awk '
        /^[^ ]/ { shown = 0 }
        $2 == "connected" {
            for (i = 3; i <= NF; i++) {
                if ($i ~ /^[0-9]+x[0-9]+\+/) { shown = 1; at = $i; sub(/^[0-9]+x[0-9]+/, "", at) }
                if ($(i + 1) == "x" && $i ~ /mm$/) mm = $i "x" $(i + 2)
            }
            name = $1; sub(/mm$/, "", mm); mm = mm "mm"; sub(/mmx/, "x", mm); next
        }
        shown && /\*/ { for (i = 2; i <= NF; i++) if ($i ~ /\*/) { hz = $i; gsub(/[*+]/, "", hz) }
                        print "output", name, $1 "@" hz, at, mm }'
}

# The Nth monitor's WxH+X+Y, counting from 0 as layout_fingerprint lists them.
monitor_geometry() {
    local geometry
    geometry=$(layout_fingerprint | awk -v n="$1" '$1 == "monitor" && $2 == n { print $3 }')
    [ -n "$geometry" ] || fail "there is no monitor $1"
    echo "$geometry"
}

# A PNG of the root window in FILE, or of its part GEOMETRY (WxH+X+Y).
screenshot() {
    local file=$1 geometry=${2:-}
    import -window root "$file" || fail "could not take a screenshot"
    [ -z "$geometry" ] || convert "$file" -crop "$geometry" +repage "$file" || fail "could not crop $file"
}

# How many pixels of FILE, or of its part GEOMETRY, are exactly COLOUR.
count_colour() {
    local file=$1 colour=$2 geometry=${3:-} hex
    hex=$(convert xc:"$colour" -depth 8 -format '%[hex:u.p{0,0}]' info:) || fail "unknown colour $colour"
    convert "$file" ${geometry:+-crop "$geometry" +repage} -alpha off -depth 8 -format %c histogram:info:- |
        awk -v hex="#$hex" '{ for (i = 2; i <= NF; i++) if (toupper($i) == hex) n += $1 } END { print n + 0 }'
}
