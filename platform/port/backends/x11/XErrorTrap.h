// How the saver meets X errors.
//
// Protocol errors about windows that vanished under us (a window of another program,
// destroyed by its owner) are expected and ignored; Xlib's default reaction would end the
// process. A lost connection (the X server died) ends the process at once with one line
// and status 1: nothing can be shown any more, and waiting on the dead connection on the
// way out would only spin.
#pragma once

#include <X11/Xlib.h>

namespace port::x11 {

// Installs both handlers for every connection of the process (Xlib's handlers are global).
void InstallXErrorHandlers();

// Notes the protocol errors of the requests made while it lives, e.g. to learn whether
// the server accepted a shared-memory segment.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits for the server's answer to everything sent so far, then tells.
    bool Caught();

private:
    Display* m_display;
};

}  // namespace port::x11
