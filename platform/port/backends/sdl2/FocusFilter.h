// Which changes of keyboard focus the program should hear of.
//
// Nobody manages a full-screen window on X11 (it is placed over its monitor, not handed
// to the window manager), so nobody gives it the keyboard: it asks for it itself. Two
// kinds of report then say nothing about the user:
// - a change of focus with another one queued behind it is already out of date: a window
//   mapped under the pointer may hold the keyboard for a moment before the one that asked
//   for it does;
// - an unmanaged window that gets or loses the keyboard without having asked for it: the
//   server's focus follows the pointer until someone sets it.
// The request itself waits until the program has nothing else to do, so that windows made
// one after another (the blank ones, then the show) do not pass the focus along and report
// each hand-over after the program has moved on.
// Nor is every loss someone taking the keyboard. A window cannot lose what it never had,
// and a server whose focus the compositor decides (an X server inside a Wayland
// compositor) may take it back from a window that gave it to itself and hand it to no
// window at all: no program has it then, and a show that ended on that would end before
// anybody saw it.
#pragma once

#include "backends/Backend.h"

#include <set>

namespace port::sdl2 {

class FocusFilter {
public:
    // `window` asks for the keyboard; the latest request wins.
    void Request(NativeWindow window) { m_pending = window; }
    // `window` is gone: its request, if any, lapses.
    void Forget(NativeWindow window);
    // The window to give the keyboard now (0 for none), taken as the one it was given to.
    NativeWindow TakeRequest();

    enum class Change {
        Gained,
        Lost,          // to another window
        LostToNobody,  // to no window, or to whichever the pointer is over
    };
    // Whether the program hears of `window` gaining or losing the keyboard. `unmanaged`:
    // nobody but the program gives it focus; `supersededByQueued`: another change of focus
    // is already queued behind this one.
    bool Heeds(NativeWindow window, Change change, bool unmanaged, bool supersededByQueued);

private:
    NativeWindow m_pending = 0;
    NativeWindow m_given = 0;
    std::set<NativeWindow> m_held;  // windows the program heard gain the keyboard
};

}  // namespace port::sdl2
