#include "X11SoundToken.h"

#include <X11/Xlib.h>

#include <string>

namespace port {

X11SoundToken::~X11SoundToken() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11SoundToken::Take() {
    if (m_held)
        return true;
    if (m_display == nullptr && (m_display = XOpenDisplay(nullptr)) == nullptr)
        return false;
    const std::string name = "_VARNO_SOUND_S" + std::to_string(DefaultScreen(m_display));
    const Atom selection = XInternAtom(m_display, name.c_str(), False);
    const Window owner = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    // Looking and taking are one step for the server, so two instances starting together
    // cannot both find the token free.
    XGrabServer(m_display);
    if (XGetSelectionOwner(m_display, selection) == None)
        XSetSelectionOwner(m_display, selection, owner, CurrentTime);
    m_held = XGetSelectionOwner(m_display, selection) == owner;
    XUngrabServer(m_display);
    XFlush(m_display);
    return m_held;
}

}  // namespace port
