#!/usr/bin/env bash
# The Windows release zip: cpack in the cross build makes it under a name with the version;
# it holds the saver, how to install it (Windows line ends) and the licence; and the saver
# taken from it, copied into the system folder as the text says, runs full screen under Wine.
#   windows_zip.sh WINDOWS_BUILD SAVER VERSION LICENSE WINEPREFIX
set -uo pipefail
case_name=windows-zip
windows_build=$1 saver=$2 version=$3 licence=$4 prefix=$5

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

top=varno-$version-windows-x64
zip=$work/$top.zip
cpack --config "$windows_build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$zip" ] || fail "no $top.zip: $(ls "$work")"

(cd "$work" && cmake -E tar tf "$zip") | sort >"$work/entries"
printf '%s\n' "$top/INSTALL.txt" "$top/LICENSE.txt" "$top/Varno Screen Saver.scr" >"$work/expected"
diff -u "$work/expected" <(grep -v '/$' "$work/entries") || fail "the zip holds other files than those"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
unpacked=$work/unpacked/$top
diff <(tr -d '\r' <"$unpacked/LICENSE.txt") "$licence" >/dev/null || fail "LICENSE.txt is not the project's licence"
for text in INSTALL.txt LICENSE.txt; do
    lines=$(wc -l <"$unpacked/$text")
    crlf=$(grep -c $'\r$' "$unpacked/$text")
    [ "$lines" -gt 0 ] && [ "$lines" -eq "$crlf" ] || fail "$text has lines without Windows line ends"
done
grep -q "Varno Screen Saver $version for Windows" "$unpacked/INSTALL.txt" || fail "INSTALL.txt does not name the version"
grep -q "Right-click \"Varno Screen Saver.scr\" and choose Install" "$unpacked/INSTALL.txt" ||
    fail "INSTALL.txt does not say how to install"
[ "$(stat -c %s "$unpacked/Varno Screen Saver.scr")" -le "$(stat -c %s "$saver")" ] ||
    fail "the saver in the zip is bigger than the one built"

# Installed by copying into the system folder, as the text offers.
system_saver="$prefix/drive_c/windows/system32/Varno Screen Saver.scr"
cp "$unpacked/Varno Screen Saver.scr" "$system_saver" || fail "cannot copy the saver into the system folder"
cleanup_more() { rm -f "$system_saver"; }
"$(dirname "${BASH_SOURCE[0]}")/wine_saver.sh" fullscreen-click "$system_saver" none "$prefix" ||
    fail "the saver from the zip did not run full screen"
echo "PASS: $case_name"
