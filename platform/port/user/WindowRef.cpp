/*
 * Sends through a handle looked up again at each call, and turns a list of records into handles so
 * loops survive windows destroyed midway.
 */
#include "WindowRef.h"

#include "UserInternal.h"

namespace port::user {

LRESULT WindowRef::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    WindowRecord* window = Get();
    return window ? SendTo(window, message, wParam, lParam) : 0;
}

std::vector<WindowRef> RefsOf(const std::vector<WindowRecord*>& windows) {
    std::vector<WindowRef> refs;
    refs.reserve(windows.size());
    for (const WindowRecord* window : windows)
        refs.emplace_back(window);
    return refs;
}

}  // namespace port::user
