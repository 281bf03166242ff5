// Windows of other programs as drawing targets (a preview's host, a screen-saver daemon's
// window). They are never handed to SDL: it would take their full-screen state as its own
// and change the video mode to suit. Their owners keep their own events; we hear only that
// one moves, changes size, goes away or needs painting.
#pragma once

union _XEvent;
struct _XDisplay;

namespace port::x11 {

// Starts listening to another program's window and reads its size. False when there is no
// such window (or it went away meanwhile).
bool WatchForeignWindow(_XDisplay* display, unsigned long window, int* width, int* height);
// Stops listening; the window itself stays its owner's.
void UnwatchForeignWindow(_XDisplay* display, unsigned long window);

// What an X event says about a watched window.
struct ForeignWindowChange {
    enum class Kind {
        Other,      // nothing the program hears of
        Destroyed,  // its owner destroyed it
        Resized,    // width, height: its size now (which may be the one it had)
        Exposed,    // the last of a run of exposures: its pixels need showing again
    };
    Kind kind = Kind::Other;
    unsigned long window = 0;
    int width = 0;
    int height = 0;
};
ForeignWindowChange ForeignWindowChangeOf(const _XEvent& event);

}  // namespace port::x11
