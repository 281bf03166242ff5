/*
 * Decides which focus reports reach the program by remembering the window last given the keyboard
 * and the windows heard gaining it.
 */
#include "FocusFilter.h"

namespace port::sdl2 {

void FocusFilter::Forget(NativeWindow window) {
    if (m_pending == window)
        m_pending = 0;
    m_held.erase(window);
}

NativeWindow FocusFilter::TakeRequest() {
    const NativeWindow window = m_pending;
    m_pending = 0;
    if (window != 0)
        m_given = window;
    return window;
}

bool FocusFilter::Heeds(NativeWindow window, Change change, bool unmanaged, bool supersededByQueued) {
    if (supersededByQueued || (unmanaged && window != m_given))
        return false;
    if (change == Change::Gained) {
        m_held.insert(window);
        return true;
    }
    // A loss is heard only from a window that was heard gaining focus, and LostToNobody is never
    // heard.
    return change == Change::Lost && m_held.count(window) != 0;
}

}  // namespace port::sdl2
