/*
 * Turns the program's arguments into HackOptions, with one or two leading dashes stripped from
 * each name. A later target option replaces both the target and the window id set by an earlier
 * one. Window ids from -window-id and from XSCREENSAVER_WINDOW (under -root) both go through
 * ParseWindowId. Any unknown argument or bad id stops parsing, sets the error text and returns
 * nothing.
 */
#include "HackOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char* const kHackUsage =
    "usage: varno [-root | -window-id ID | -window] [-sound | -no-sound]\n"
    "  The Varno show as an XScreenSaver display mode.\n"
    "  -root          draw into the window named by $XSCREENSAVER_WINDOW (else the root window)\n"
    "  -window-id ID  draw into the window ID (hex 0x... or decimal)\n"
    "  -window        draw into a window of its own (the default)\n"
    "  -sound         play the show's sound (the default); -no-sound keeps it silent\n"
    "  Options may also be written with two dashes. The saver's stored settings are not changed.\n";

namespace {

// The daemon and its settings tool write options with one dash or two.
std::string WithoutDashes(const char* arg) {
    // An argument without a dash yields an empty name, which matches no option and is reported as
    // unknown.
    if (arg[0] != '-')
        return {};
    return std::string(arg[1] == '-' ? arg + 2 : arg + 1);
}

}  // namespace

std::optional<uint64_t> ParseWindowId(const char* text) {
    if (text == nullptr)
        return std::nullopt;
    while (*text == ' ' || *text == '\t')
        ++text;
    // strtoull would take a sign, and with it a "negative" id.
    if (*text < '0' || *text > '9')
        return std::nullopt;
    // Cleared so that an ERANGE from an overlong number is not confused with a stale value.
    errno = 0;
    char* end = nullptr;
    // Base 0 reads "0x2a00007" as hex and "42" as decimal, but a leading zero means octal, so
    // "017" gives 15.
    const unsigned long long value = std::strtoull(text, &end, 0);
    // Trailing blanks and a newline are allowed; any other leftover character fails the check
    // below.
    while (*end == ' ' || *end == '\t' || *end == '\n')
        ++end;
    // X window ids are 29-bit numbers; anything wider names no window.
    if (errno != 0 || *end != 0 || value == 0 || value > 0xFFFFFFFFull)
        return std::nullopt;
    return value;
}

std::optional<HackOptions> ParseHackOptions(int argc, char** argv, const char* daemonWindow,
                                            std::string* error) {
    HackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = WithoutDashes(argv[i]);
        if (name == "root") {
            options.target = HackTarget::DaemonWindow;
            options.windowId = 0;
            // A variable that is set but unreadable fails the whole parse instead of falling back
            // to the root window.
            if (daemonWindow != nullptr) {
                auto id = ParseWindowId(daemonWindow);
                if (!id) {
                    *error = std::string("XSCREENSAVER_WINDOW names no window: \"") + daemonWindow + "\"";
                    return std::nullopt;
                }
                options.windowId = *id;
            }
        } else if (name == "window-id") {
            // Past the end of argv, null is passed, which ParseWindowId refuses, so the "needs an
            // id" message is chosen.
            auto id = ParseWindowId(i + 1 < argc ? argv[i + 1] : nullptr);
            if (!id) {
                *error = i + 1 < argc ? std::string("bad window id \"") + argv[i + 1] + "\""
                                      : "-window-id needs an id";
                return std::nullopt;
            }
            options.target = HackTarget::GivenWindow;
            options.windowId = *id;
            // Consumes the id so it is not read as an option.
            ++i;
        } else if (name == "window") {
            options.target = HackTarget::OwnWindow;
            options.windowId = 0;
        } else if (name == "sound" || name == "no-sound") {
            // Of -sound and -no-sound, the last one given wins.
            options.sound = name == "sound";
        } else if (name == "help" || name == "h") {
            options.help = true;
        } else {
            *error = std::string("unknown option \"") + argv[i] + "\"";
            return std::nullopt;
        }
    }
    return options;
}
