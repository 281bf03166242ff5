// How the saver ends when its command line asks for nothing it does. On Linux it is a
// command-line program like any other: one line on standard error and a failure status,
// so that scripts and desktop launchers see the mistake.
#pragma once

enum class CommandLineFault {
    UnknownSwitch,   // the first argument names no mode
    NoPreviewWindow  // the preview's window handle is missing or names no window
};

// Tells the user and returns the process's exit status.
int ReportCommandLineFault(CommandLineFault fault, const char* lpszMessage);
