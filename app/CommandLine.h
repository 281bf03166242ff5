// The saver's command-line switches.
#pragma once

// 1 when the argument names the switch letter: one optional leading '-' or '/', then
// exactly the letter, in either case; 0 otherwise.
int MatchSwitch(const char* lpszArg, const char* lpszSwitch);

// The system's screen-saver settings page starts a saver's settings as "/c:NNNN", with
// the handle of the page's window after the colon. 1 for "c:" followed by one or more
// decimal digits and nothing else (after one optional '-' or '/'), 0 otherwise.
int MatchConfigureWithHandle(const char* lpszArg);
