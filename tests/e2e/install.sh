#!/usr/bin/env bash
# The installed tree and the Debian package made of it. Both need the whole project built.
#   install.sh install BUILD_DIR SOURCE_DIR
#   install.sh package BUILD_DIR SOURCE_DIR
# The package is installed into a scratch root of its own (dpkg --root), so that the test
# leaves the machine's own package database alone; its programs run from there.
set -uo pipefail
case_name=$1 build=$2 source=$3

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $case_name: $*"; exit 1; }
skip() { echo "SKIP: $case_name: $*"; exit 77; }

# Everything the project installs, relative to the prefix.
expected_tree="bin/varno
bin/varno-record
libexec/xscreensaver/varno
share/doc/varno/README.md
share/man/man6/varno-record.6.gz
share/man/man6/varno.6.gz
share/xscreensaver/config/varno.xml"

# The installed files below a prefix, one relative path a line, sorted.
tree_of() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

# The programs, the pages and the description as they arrive below a prefix.
check_tree() {
    local prefix=$1
    local tree
    tree=$(tree_of "$prefix")
    [ "$tree" = "$(LC_ALL=C sort <<<"$expected_tree")" ] ||
        fail "installed tree differs:$(diff <(LC_ALL=C sort <<<"$expected_tree") <(echo "$tree") | grep '^[<>]')"
    for program in bin/varno bin/varno-record libexec/xscreensaver/varno; do
        [ -x "$prefix/$program" ] || fail "$program is not executable"
    done
    for page in varno varno-record; do
        local warnings
        warnings=$(zcat "$prefix/share/man/man6/$page.6.gz" | groff -ww -z -man 2>&1)
        [ -z "$warnings" ] || fail "man page $page: $warnings"
        zcat "$prefix/share/man/man6/$page.6.gz" | grep -q '^\.TH [A-Z-]* 6 ' || fail "$page is not in section 6"
    done
    cmp -s "$prefix/share/xscreensaver/config/varno.xml" "$source/tools/xscreensaver/varno.xml" ||
        fail "the installed settings description is not the source's"
    cmp -s "$prefix/share/doc/varno/README.md" "$source/README.md" || fail "the installed README is not the source's"
}

# The programs run from where they were installed, without a display.
check_programs_run() {
    local prefix=$1
    "$prefix/libexec/xscreensaver/varno" --help >"$work/out" 2>&1 || fail "the display mode's --help failed"
    grep -q '^usage: varno' "$work/out" || fail "the display mode printed no usage"
    local status=0
    DISPLAY='' "$prefix/bin/varno" x >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "varno with an unknown switch ended with $status, not 2: $(cat "$work/out")"
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "varno with an unknown switch printed: $(cat "$work/out")"
    "$prefix/bin/varno-record" --ticks 3 --every 0 "$work/recording" >"$work/out" 2>&1 ||
        fail "varno-record failed: $(cat "$work/out")"
    grep -q '"event":"scene"' "$work/recording/events.jsonl" || fail "varno-record recorded no scene"
}

start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# `varno s` from the installed package: the show full screen, ended by a key.
check_full_screen_runs() {
    local varno=$1
    start_display
    XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy "$varno" s >"$work/saver.out" 2>"$work/saver.err" &
    local saver=$!
    pids+=("$saver")
    xdotool search --sync --onlyvisible --class "" >/dev/null 2>&1
    sleep 1.5
    kill -0 "$saver" 2>/dev/null || fail "varno s ended at once: $(cat "$work/saver.err")"
    import -window root "$work/screen.png" 2>/dev/null || fail "cannot capture the screen"
    local mean
    mean=$(convert "$work/screen.png" -format "%[fx:mean]" info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.2) }' || fail "the screen is not the show's (mean $mean)"
    xdotool key a
    for _ in $(seq 50); do
        if ! kill -0 "$saver" 2>/dev/null; then
            wait "$saver" || fail "varno s ended with a failure: $(cat "$work/saver.err")"
            return 0
        fi
        sleep 0.1
    done
    fail "varno s did not end on a key"
}

# Every shared library the installed programs link against must come from a package the
# package depends on (what those libraries need in turn, their packages bring).
check_dependencies_cover_libraries() {
    local root=$1 depends=$2
    local names
    names=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//; s/ //g' | grep .)
    for name in $names; do
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
            fail "depends on $name, which is no installed package here"
    done
    for program in "$root/usr/bin/varno" "$root/usr/bin/varno-record" "$root/usr/libexec/xscreensaver/varno"; do
        local needed libraries=""
        needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
        [ -n "$needed" ] || fail "$program links against no shared library"
        for soname in $needed; do
            local resolved
            resolved=$(ldd "$program" | awk -v so="$soname" '$1 == so && $2 == "=>" { print $3 }')
            [ -n "$resolved" ] || fail "$soname of $program is not found"
            libraries+=" $resolved"
        done
        for library in $libraries; do
            local owner="" path
            for path in "$library" "$(readlink -f "$library")" "/usr$library" "${library#/usr}"; do
                owner=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1) && [ -n "$owner" ] && break
            done
            [ -n "$owner" ] || fail "no package owns $library"
            grep -qx "$owner" <<<"$names" ||
                fail "$(basename "$program") links against $library from $owner, not in Depends"
        done
    done
}

case "$case_name" in
install)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
        fail "cmake --install failed: $(tail -5 "$work/install.log")"
    check_tree "$work/prefix"
    check_programs_run "$work/prefix"
    ;;
package)
    command -v cpack >/dev/null || skip "cpack is missing"
    command -v dpkg >/dev/null || skip "not a Debian system"
    (cd "$work" && cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
        fail "cpack failed: $(tail -5 "$work/cpack.log")"
    debs=("$work"/pkg/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = varno ] || fail "the package is not named varno"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libsdl2-2.0-0 libpixman-1-0 libfreetype6 libfontconfig1 libpng16-16 libx11-6 fonts-liberation2; do
        grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)
    [ "$contents" = "$(LC_ALL=C sort <<<"$expected_tree")" ] || fail "package contents differ: $contents"

    root=$work/root
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless \
        -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i failed: $(tail -5 "$work/dpkg.log")"
    dpkg --root="$root" -s varno 2>/dev/null | grep -q '^Status: install ok installed' || fail "not installed"
    check_tree "$root/usr"
    check_dependencies_cover_libraries "$root" "$depends"
    if command -v apt-get >/dev/null; then
        apt-get install -s "$deb" >"$work/apt.log" 2>&1 || fail "apt cannot satisfy Depends: $(tail -3 "$work/apt.log")"
    fi
    check_programs_run "$root/usr"
    check_full_screen_runs "$root/usr/bin/varno"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
