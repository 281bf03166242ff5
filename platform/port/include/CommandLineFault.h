// How the saver ends when its command line asks for nothing it does. On Linux it is a
// command-line program like any other: one line on standard error and a failure status,
// so that scripts and desktop launchers see the mistake.
#pragma once

enum class CommandLineFault {
    UnknownSwitch,    // the first argument names no mode
    NoPreviewWindow,  // the preview's window handle is missing or names no window
    ExtraArguments    // words follow the mode (and the preview's window)
};

// A word the saver does not take is a mistake here too, be it after a mode: the user who
// typed it meant something the saver will not do.
constexpr bool kRefuseExtraArguments = true;

// Tells the user and returns the process's exit status.
int ReportCommandLineFault(CommandLineFault fault, const char* lpszMessage);
