// A window held by its handle across calls into window procedures and hooks.
//
// Any such call (a message sent, a window activated, shown or destroyed) may destroy the
// window, or any other. So the user layer never keeps a record across one: it keeps a
// WindowRef, and looks the record up again afterwards, finding none once the window is gone.
#pragma once

#include "WindowRecord.h"

#include <vector>

namespace port::user {

class WindowRef {
public:
    explicit WindowRef(HWND hwnd) : m_hwnd(hwnd) {}
    explicit WindowRef(const WindowRecord* window) : m_hwnd(window ? window->handle : nullptr) {}

    HWND Handle() const { return m_hwnd; }
    // The record, looked up again; null once the window is gone.
    WindowRecord* Get() const { return FindWindow(m_hwnd); }
    explicit operator bool() const { return Get() != nullptr; }
    // Sends straight to the window's procedure if the window is still there; 0 if it is not.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    HWND m_hwnd;
};

// Each window of a list (children, top-level windows) held by its handle, for a loop whose
// calls may destroy the windows still to come.
std::vector<WindowRef> RefsOf(const std::vector<WindowRecord*>& windows);

}  // namespace port::user
