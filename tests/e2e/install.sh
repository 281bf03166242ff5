#!/usr/bin/env bash
# The installed tree and the Debian package made of it. Both need the whole project built.
#   install.sh install BUILD_DIR SOURCE_DIR X_TEST_WINDOW
#   install.sh package BUILD_DIR SOURCE_DIR X_TEST_WINDOW
# The package is built as it ships, with Debian's hardened build flags, in a build folder
# of its own (BUILD_DIR/deb, kept between runs), so that the tests' own build stays as it
# is. It is installed into a scratch root of its own (dpkg --root), so that the test leaves
# the machine's own package database alone; its programs run from there.
set -uo pipefail
case_name=$1 build=$2 source=$3 test_window=$4
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Everything the project installs, relative to the prefix.
expected_tree="bin/varno
bin/varno-record
libexec/xscreensaver/varno
share/applications/screensavers/varno.desktop
share/doc/varno/README.md
share/doc/varno/changelog.Debian.gz
share/doc/varno/copyright
share/lintian/overrides/varno
share/man/man6/varno-record.6.gz
share/man/man6/varno.6.gz
share/xscreensaver/config/varno.xml"
programs="bin/varno bin/varno-record libexec/xscreensaver/varno"

# The installed files below a prefix, one relative path a line, sorted.
tree_of() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

# The programs, the pages, the theme entry and the documents as they arrive below a prefix.
check_tree() {
    local prefix=$1
    local tree
    tree=$(tree_of "$prefix")
    [ "$tree" = "$(LC_ALL=C sort <<<"$expected_tree")" ] ||
        fail "installed tree differs:$(diff <(LC_ALL=C sort <<<"$expected_tree") <(echo "$tree") | grep '^[<>]')"
    for program in $programs; do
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
    cmp -s "$prefix/share/lintian/overrides/varno" "$source/packaging/debian/lintian-overrides" ||
        fail "the installed lintian overrides are not the source's"
    check_theme_entry "$prefix/share/applications/screensavers/varno.desktop"
    check_copyright "$prefix/share/doc/varno/copyright"
    zcat "$prefix/share/doc/varno/changelog.Debian.gz" >"$work/changelog" || fail "the changelog is no gzip file"
    cmp -s "$work/changelog" "$source/packaging/debian/changelog" || fail "the installed changelog is not the source's"
    dpkg-parsechangelog -l "$work/changelog" >/dev/null 2>"$work/changelog.err" ||
        fail "the changelog is not in Debian's format: $(cat "$work/changelog.err")"
}

# MATE's theme entry: a valid desktop entry in the Screensaver category that runs the
# display mode, in the daemon's window, from the one folder MATE runs display modes from.
check_theme_entry() {
    local entry=$1
    local hack=/usr/libexec/xscreensaver/varno
    desktop-file-validate "$entry" >"$work/validate.log" 2>&1 || fail "theme entry: $(cat "$work/validate.log")"
    grep -qx "Exec=$hack --root" "$entry" || fail "the theme entry does not run $hack --root: $(grep ^Exec "$entry")"
    grep -qx "TryExec=$hack" "$entry" || fail "the theme entry does not try $hack"
    grep -qx "Categories=Screensaver;" "$entry" || fail "the theme entry is not in the Screensaver category"
}

# The machine-readable copyright file says what LICENSE says: its holder and year, and
# its text, one line for one line.
check_copyright() {
    local copyright=$1
    head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    local holder
    holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
    [ -n "$holder" ] || fail "LICENSE names no copyright holder"
    grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file does not name $holder"
    # The last paragraph is the licence itself; its continuation lines carry one leading
    # space, and a lone " ." stands for a blank line.
    awk 'BEGIN { RS = "" } /^License: / { last = $0 } END { print last }' "$copyright" |
        tail -n +2 | sed 's/^ //; s/^\.$//' >"$work/licence-text"
    sed -n '/^Permission/,$p' "$source/LICENSE" | diff - "$work/licence-text" >"$work/licence.diff" ||
        fail "the copyright file's licence is not LICENSE's: $(head -5 "$work/licence.diff")"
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

# `varno s` from the installed package: the show full screen, ended by a key.
check_full_screen_runs() {
    local varno=$1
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
    expect_exit_of "$saver" 5 "$work/saver.err"
}

# The installed XScreenSaver display mode draws the show into a window it is given, and
# ends when told to, as a program ended by SIGTERM does.
check_display_mode_runs() {
    local hack=$1
    coproc HOST { "$test_window" 400 300; }
    pids+=("$HOST_PID")
    local host
    read -r host <&"${HOST[0]}" || fail "no test window"
    XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy "$hack" -window-id "$host" >"$work/hack.out" 2>"$work/hack.err" &
    local mode=$!
    pids+=("$mode")
    expect_running_of "$mode" 3 "$work/hack.err"
    capture "$host" display-mode
    expect_spotlights "$work/display-mode.png"
    kill -TERM "$mode"
    expect_status_of "$mode" 5 143 "$work/hack.err"  # 128 + SIGTERM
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
    for program in $programs; do
        program=$root/usr/$program
        local needed libraries=""
        needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
        [ -n "$needed" ] || fail "$program links against no shared library"
        for soname in $needed; do
            local resolved
            # ldd names the dynamic loader by its path alone.
            resolved=$(ldd "$program" | awk -v so="$soname" '$1 == so && $2 == "=>" { print $3 }
                                                            index($1, "/" so) && $2 ~ /^\(/ { print $1 }')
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

# Each program is stripped as Debian strips (no symbol table, no compiler notes) and was
# built with every hardening feature of Debian's build flags.
check_stripped_and_hardened() {
    local prefix=$1
    for program in $programs; do
        local file=$prefix/$program
        local sections dynamic headers symbols
        sections=$(readelf -SW "$file") dynamic=$(readelf -dW "$file") headers=$(readelf -lW "$file")
        symbols=$(readelf --dyn-syms -W "$file")
        ! grep -qE ' \.(symtab|comment) ' <<<"$sections" || fail "$program is not stripped"
        grep -q 'Type: *DYN' <(readelf -hW "$file") && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
            fail "$program is not position-independent"
        grep -q GNU_RELRO <<<"$headers" || fail "$program has no read-only relocations (RELRO)"
        grep -q 'BIND_NOW' <<<"$dynamic" || fail "$program does not bind now"
        grep -q ' __stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
        grep -qE ' __[a-z]+_chk(@|$)' <<<"$symbols" || fail "$program calls no fortified function"
    done
}

# Configures (once) and brings up to date the package's own build folder, with the
# project's "deb" preset and the main build's compiler launcher, and makes the package
# there; its path is in $deb.
build_package() {
    local deb_build=$build/deb
    local launcher
    launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")
    (cd "$source" && cmake --preset deb -B "$deb_build" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
        ${launcher:+-DCMAKE_C_COMPILER_LAUNCHER="$launcher"}) >"$work/configure.log" 2>&1 ||
        fail "configuring the package build failed: $(tail -5 "$work/configure.log")"
    cmake --build "$deb_build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
        fail "building the package failed: $(grep -m5 -E 'error|FAILED' "$work/build.log")"
    (cd "$work" && cpack -B "$work/pkg" --config "$deb_build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
        fail "cpack failed: $(tail -5 "$work/cpack.log")"
    local debs=("$work"/pkg/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
    deb=${debs[0]}
}

# The tags lintian (pedantic, with information tags) has for the package: no error and no
# warning, and every tag that stays, or that the package answers with an override, is
# named in the README's section on the package, which says why.
check_lintian() {
    local deb=$1
    lintian --display-info --pedantic --show-overrides "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
        fail "lintian failed: $(cat "$work/lintian.log" "$work/lintian.err" | head -10)"
    ! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"
    local section
    section=$(awk '/^### The Debian package/ { on = 1; next } on && /^#/ { exit } on' "$source/README.md")
    [ -n "$section" ] || fail "the README has no section on the Debian package"
    for tag in $(awk '/^[A-Z]: varno/ { print $3 }' "$work/lintian.log" | sort -u); do
        grep -qF "\`$tag\`" <<<"$section" || fail "lintian's $tag is not explained in the README"
    done
}

# What the scratch root holds besides dpkg's own database, one path a line.
files_outside_database() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | grep -vxE 'var|var/lib|var/lib/dpkg(/.*)?'); }

check_package() {
    command -v cpack >/dev/null || skip "cpack is missing"
    command -v dpkg >/dev/null || skip "not a Debian system"
    command -v lintian >/dev/null || fail "lintian is missing (script/bootstrap test installs it)"
    build_package
    [ "$(dpkg-deb -f "$deb" Package)" = varno ] || fail "the package is not named varno"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
    local version
    version=$(dpkg-deb -f "$deb" Version)
    [ "$(dpkg-parsechangelog -l "$source/packaging/debian/changelog" -S Version)" = "$version" ] ||
        fail "the changelog's newest entry is not version $version"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libsdl2-2.0-0 libpixman-1-0 libfreetype6 libfontconfig1 libpng16-16 libx11-6 fonts-liberation2; do
        grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    local contents
    contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)
    [ "$contents" = "$(LC_ALL=C sort <<<"$expected_tree")" ] || fail "package contents differ: $contents"
    check_lintian "$deb"

    local root=$work/root
    local dpkg_root=(dpkg --root="$root" --log=/dev/null --force-not-root --force-script-chrootless)
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    "${dpkg_root[@]}" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i failed: $(tail -5 "$work/dpkg.log")"
    dpkg --root="$root" -s varno 2>/dev/null | grep -q '^Status: install ok installed' || fail "not installed"
    local listed
    listed=$(dpkg --root="$root" -L varno | while read -r path; do
        [ -e "$root$path" ] || echo "missing: $path"
        [ -f "$root$path" ] && echo "${path#/usr/}"
    done | LC_ALL=C sort)
    [ "$listed" = "$(LC_ALL=C sort <<<"$expected_tree")" ] || fail "dpkg -L lists: $listed"
    check_tree "$root/usr"
    check_stripped_and_hardened "$root/usr"
    check_dependencies_cover_libraries "$root" "$depends"
    if command -v apt-get >/dev/null; then
        apt-get install -s "$deb" >"$work/apt.log" 2>&1 || fail "apt cannot satisfy Depends: $(tail -3 "$work/apt.log")"
    fi
    check_programs_run "$root/usr"
    start_display
    check_full_screen_runs "$root/usr/bin/varno"
    check_display_mode_runs "$root/usr/libexec/xscreensaver/varno"

    # Removed, nothing of it is left; installed again and purged, dpkg forgets it too.
    "${dpkg_root[@]}" -r varno >"$work/dpkg.log" 2>&1 || fail "dpkg -r failed: $(tail -5 "$work/dpkg.log")"
    [ -z "$(files_outside_database "$root")" ] || fail "dpkg -r left: $(files_outside_database "$root")"
    "${dpkg_root[@]}" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i again failed"
    "${dpkg_root[@]}" --purge varno >"$work/dpkg.log" 2>&1 || fail "dpkg --purge failed: $(tail -5 "$work/dpkg.log")"
    [ -z "$(files_outside_database "$root")" ] || fail "dpkg --purge left: $(files_outside_database "$root")"
    dpkg --root="$root" -s varno >/dev/null 2>&1 && fail "dpkg still knows varno after the purge"
    local records
    records=$(cd "$root/var/lib/dpkg/info" && ls -d varno.* 2>/dev/null)
    [ -z "$records" ] || fail "the purge left in dpkg's database: $records"
}

case "$case_name" in
install)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
        fail "cmake --install failed: $(tail -5 "$work/install.log")"
    check_tree "$work/prefix"
    check_programs_run "$work/prefix"
    ;;
package)
    check_package
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS: $case_name"
