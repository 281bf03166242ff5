// Loud failure for framework features this program does not have.
#pragma once

// Prints a line naming the call to standard error and ends the process.
[[noreturn]] void AfxNotSupported(const char* lpszCall);
