// The command line of the XScreenSaver entry program, in the manner of the daemon's other
// display modes: -root draws into the daemon's window, -window-id into a named one,
// -window (or nothing) into a window of the program's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class HackTarget {
    OwnWindow,     // a window of our own
    DaemonWindow,  // the window named by XSCREENSAVER_WINDOW, else the screen's root window
    GivenWindow,   // the window named on the command line
};

struct HackOptions {
    HackTarget target = HackTarget::OwnWindow;
    // The window to draw into; 0 with DaemonWindow means the screen's root window.
    uint64_t windowId = 0;
    // The daemon's "Sound" setting; the saver's own default is on.
    bool sound = true;
    bool help = false;
};

// An X window id in hex ("0x2a00007") or decimal; nothing when the text is not one, or is 0.
std::optional<uint64_t> ParseWindowId(const char* text);

// Parses argv[1..]. `daemonWindow` is the value of XSCREENSAVER_WINDOW, or null when unset.
// On a bad argument returns nothing and sets `error`.
std::optional<HackOptions> ParseHackOptions(int argc, char** argv, const char* daemonWindow,
                                            std::string* error);

extern const char* const kHackUsage;
