#include "XErrorTrap.h"

#include <unistd.h>

#include <cstdio>

namespace port::x11 {
namespace {

int g_trapping = 0;
bool g_caught = false;

int OnProtocolError(Display*, XErrorEvent*) {
    if (g_trapping > 0)
        g_caught = true;
    return 0;
}

int OnConnectionLost(Display*) {
    static const char message[] = "varno: the display went away\n";
    // Only what is safe with a dead connection: no exit handlers, no flushing of Xlib's buffers.
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

}  // namespace

void InstallXErrorHandlers() {
    XSetErrorHandler(OnProtocolError);
    XSetIOErrorHandler(OnConnectionLost);
}

XErrorTrap::XErrorTrap(Display* display) : m_display(display) {
    XSync(m_display, False);
    ++g_trapping;
    g_caught = false;
}

XErrorTrap::~XErrorTrap() {
    --g_trapping;
}

bool XErrorTrap::Caught() {
    XSync(m_display, False);
    return g_caught;
}

}  // namespace port::x11
