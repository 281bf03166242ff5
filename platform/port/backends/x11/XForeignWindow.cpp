/*
 * Listens to another program's window and turns X events about it into ForeignWindowChange values.
 * WatchForeignWindow reads the size and selects input under one error trap, so a window destroyed
 * between the two requests makes it return false instead of ending the process.
 */
#include "XForeignWindow.h"

#include "XErrorTrap.h"

#include <X11/Xlib.h>

namespace port::x11 {

bool WatchForeignWindow(Display* display, unsigned long window, int* width, int* height) {
    XErrorTrap trap(display);
    XWindowAttributes attributes;
    // Caught waits for the server, so an error from this request is counted before the size is
    // trusted.
    if (!XGetWindowAttributes(display, static_cast<Window>(window), &attributes) || trap.Caught())
        return false;
    XSelectInput(display, static_cast<Window>(window), StructureNotifyMask | ExposureMask);
    if (trap.Caught())
        return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

void UnwatchForeignWindow(Display* display, unsigned long window) {
    XSelectInput(display, static_cast<Window>(window), NoEventMask);
}

ForeignWindowChange ForeignWindowChangeOf(const XEvent& event) {
    ForeignWindowChange change;
    switch (event.type) {
        case DestroyNotify:
            change.kind = ForeignWindowChange::Kind::Destroyed;
            change.window = event.xdestroywindow.window;
            break;
        case ConfigureNotify:
            change.kind = ForeignWindowChange::Kind::Resized;
            change.window = event.xconfigure.window;
            change.width = event.xconfigure.width;
            change.height = event.xconfigure.height;
            break;
        case Expose:
            // Earlier exposures of a run stay Other, so one run of rectangles asks for a single
            // repaint.
            if (event.xexpose.count == 0) {
                change.kind = ForeignWindowChange::Kind::Exposed;
                change.window = event.xexpose.window;
            }
            break;
        default:
            break;
    }
    return change;
}

}  // namespace port::x11
