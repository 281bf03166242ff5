#!/usr/bin/env bash
# One suite of the framework's tests, built for Windows, run under Wine on its own Xvfb
# display. A suite that runs no test at all fails: its name would be wrong.
#   wine_unit.sh SUITE TESTS_EXE WINEPREFIX
set -uo pipefail
case_name=$1 tests_exe=$2
export WINEPREFIX=$3
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cleanup_more() { wineserver -k 2>/dev/null; }

[ -f "$tests_exe" ] || fail "no test program at $tests_exe"
start_display
wine "$tests_exe" --gtest_filter="$case_name.*" --gtest_color=no 2>&1 | tr -d '\r' >"$work/out"
status=${PIPESTATUS[0]}
cat "$work/out"
[ "$status" -eq 0 ] || fail "the tests ended with status $status"
grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?' "$work/out" || fail "no test of this suite ran"
echo "PASS: $case_name"
