#!/usr/bin/env bash
# A test program built for Windows, run under Wine on its own Xvfb display, one suite at a
# time, each in a Wine process of its own so that a crash names its suite. The suites are
# those the program itself lists, parameterised and typed ones included. Fails when the
# program lists nothing, when a suite fails, and when a listed suite runs no test.
#   wine_unit.sh TESTS_EXE WINEPREFIX
set -uo pipefail
tests_exe=$1
case_name=$(basename "$tests_exe" .exe)
export WINEPREFIX=$2
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cleanup_more() { wineserver -k 2>/dev/null; }

[ -f "$tests_exe" ] || fail "no test program at $tests_exe"
start_display

wine "$tests_exe" --gtest_list_tests 2>&1 | tr -d '\r' >"$work/list"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "listing the tests ended with status $status: $(cat "$work/list")"
# A suite's line starts in the first column and ends its name with '.'; a typed or
# parameterised suite may add a comment after it. The test names below it are indented.
mapfile -t suites < <(awk '/^[^ ]/ && $1 ~ /\.$/ { sub(/\.$/, "", $1); print $1 }' "$work/list")
[ ${#suites[@]} -gt 0 ] || fail "the program lists no suite: $(cat "$work/list")"

failed=()
for suite in "${suites[@]}"; do
    wine "$tests_exe" --gtest_filter="$suite.*" --gtest_color=no 2>&1 | tr -d '\r' >"$work/out"
    status=${PIPESTATUS[0]}
    cat "$work/out"
    if [ "$status" -ne 0 ]; then
        failed+=("$suite (status $status)")
    elif ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?' "$work/out"; then
        failed+=("$suite (no test ran)")
    fi
done

echo "${#suites[@]} suites: ${suites[*]}"
[ ${#failed[@]} -eq 0 ] || fail "failed: ${failed[*]}"
echo "PASS: $case_name"
