// How the saver ends when its command line asks for nothing it does: on Windows, silently
// and with status 0, as the system expects of a screen saver that it started wrongly. A
// preview without a window to draw in still leaves its line on standard error.
#pragma once

#include <cstdio>

enum class CommandLineFault {
    UnknownSwitch,    // the first argument names no mode
    NoPreviewWindow,  // the preview's window handle is missing or names no window
    ExtraArguments    // words follow the mode (and the preview's window)
};

// Words after the mode are ignored, as the system's own screen savers ignore them.
constexpr bool kRefuseExtraArguments = false;

// Tells the user (where the platform does) and returns the process's exit status.
inline int ReportCommandLineFault(CommandLineFault fault, const char* lpszMessage) {
    if (fault == CommandLineFault::NoPreviewWindow) {
        std::fprintf(stderr, "varno: %s\n", lpszMessage);
    }
    return 0;
}
