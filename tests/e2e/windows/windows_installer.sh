#!/usr/bin/env bash
# The Windows installer that cpack makes in the cross build, run silently under Wine and
# judged by the files and the registry it leaves (never by wine's status, which says
# nothing about a 64-bit program that could not run): it puts the saver into the system
# folder and makes it the current screen saver, the show starts from that setting, and
# its uninstaller takes both away again and puts back the saver chosen before.
#   windows_installer.sh WINDOWS_BUILD VERSION WINEPREFIX
set -uo pipefail
case_name=windows-installer
windows_build=$1 version=$2
export WINEPREFIX=$3
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cleanup_more() {
    wineserver -k 2>/dev/null
    rm -rf "$WINEPREFIX/drive_c/windows/system32/Varno Screen Saver.scr" "$WINEPREFIX/drive_c/Program Files/Varno Screen Saver"
}

desktop='HKCU\Control Panel\Desktop'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnoScreenSaver'
system_saver="$WINEPREFIX/drive_c/windows/system32/Varno Screen Saver.scr"

# The data of one registry value, empty when there is none.
value_of() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '
        $1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'
}

setup=$work/varno-$version-windows-x64-setup.exe
cpack --config "$windows_build/CPackConfig.cmake" -G NSIS -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$setup" ] || fail "no $(basename "$setup"): $(ls "$work")"
file "$setup" | grep -q 'PE32+' || fail "the installer is not a 64-bit program: $(file "$setup")"

start_display
wineserver -k 2>/dev/null
# Another saver chosen before, and the screen saver off.
wine reg add "$desktop" /v SCRNSAVE.EXE /d 'C:\windows\system32\previous.scr' /f >/dev/null 2>&1
wine reg add "$desktop" /v ScreenSaveActive /d 0 /f >/dev/null 2>&1

wine "$setup" /S >"$work/setup.out" 2>&1
wineserver -w
[ -f "$system_saver" ] || fail "the saver is not in the system folder"
cmp -s "$system_saver" "$work/_CPack_Packages/win64/NSIS/varno-$version-windows-x64-setup/Varno Screen Saver.scr" ||
    fail "the installed saver is not the one packed"
saver_value=$(value_of "$desktop" SCRNSAVE.EXE)
[ "$saver_value" = 'C:\windows\system32\Varno Screen Saver.scr' ] || fail "the current screen saver is '$saver_value'"
[ "$(value_of "$desktop" ScreenSaveActive)" = 1 ] || fail "the screen saver is not turned on"
[ "$(value_of "$uninstall_key" DisplayName)" = "Varno Screen Saver" ] || fail "not listed among installed programs"
[ "$(value_of "$uninstall_key" DisplayVersion)" = "$version" ] || fail "listed without its version"
uninstaller=$(value_of "$uninstall_key" UninstallString)
[ -n "$uninstaller" ] || fail "no uninstaller registered"

# The show, started from the setting as the system would start it.
wineserver -k 2>/dev/null
"$(dirname "${BASH_SOURCE[0]}")/wine_saver.sh" fullscreen-click "$saver_value" none "$WINEPREFIX" >"$work/show.out" 2>&1 ||
    fail "the installed saver did not run full screen: $(cat "$work/show.out")"

# The uninstaller copies itself elsewhere and ends at once; the prefix's server waits for it.
wine "${uninstaller//\"/}" /S >"$work/uninstall.out" 2>&1
wineserver -w
[ ! -e "$system_saver" ] || fail "the uninstaller left the saver in the system folder"
[ ! -e "$WINEPREFIX/drive_c/Program Files/Varno Screen Saver" ] || fail "the uninstaller left its folder"
[ -z "$(value_of "$uninstall_key" DisplayName)" ] || fail "still listed among installed programs"
[ "$(value_of "$desktop" SCRNSAVE.EXE)" = 'C:\windows\system32\previous.scr' ] ||
    fail "the saver chosen before was not put back: '$(value_of "$desktop" SCRNSAVE.EXE)'"
[ "$(value_of "$desktop" ScreenSaveActive)" = 0 ] || fail "the screen saver was not turned off again as before"
echo "PASS: $case_name"
