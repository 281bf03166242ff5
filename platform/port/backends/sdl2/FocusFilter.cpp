#include "FocusFilter.h"

namespace port::sdl2 {

void FocusFilter::Forget(NativeWindow window) {
    if (m_pending == window)
        m_pending = 0;
}

NativeWindow FocusFilter::TakeRequest() {
    const NativeWindow window = m_pending;
    m_pending = 0;
    if (window != 0)
        m_given = window;
    return window;
}

bool FocusFilter::Heeds(NativeWindow window, bool unmanaged, bool supersededByQueued) const {
    if (supersededByQueued)
        return false;
    return !unmanaged || window == m_given;
}

}  // namespace port::sdl2
