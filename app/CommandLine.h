// The saver's command-line switches.
#pragma once

#include <string>

// 1 when the argument names the switch letter: one optional leading '-' or '/', then
// exactly the letter, in either case; 0 otherwise.
int MatchSwitch(const char* lpszArg, const char* lpszSwitch);

// The system's screen-saver settings page starts a saver's settings as "/c:NNNN", with
// the handle of the page's window after the colon. 1 for "c:" followed by one or more
// decimal digits and nothing else (after one optional '-' or '/'), 0 otherwise.
int MatchConfigureWithHandle(const char* lpszArg);

// An argument as a message quotes it: in double quotes, on one line and harmless to a
// terminal. Control bytes and bytes that are no UTF-8 text are written as escapes ("\n",
// "\x1b"), as are quotes and backslashes; after the first 64 bytes the rest is cut to "...".
std::string QuotedArgument(const char* lpszArg);
