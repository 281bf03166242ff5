// Default processing: what Win32 does with a message a window procedure passes on.
#include "UserInternal.h"

#include <algorithm>
#include <cstring>

using namespace port;
using namespace port::user;

namespace {

// Returns the class background brush, turning small values into system-colour brushes. For
// example, a stored value of 6 gives GetSysColorBrush(5). Values above 31 are used as real brush
// handles.
HBRUSH ClassBrush(const WindowRecord* window) {
    HBRUSH brush = window->windowClass ? window->windowClass->wc.hbrBackground : nullptr;
    uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    // A system colour index plus one stands for that colour's brush.
    if (value != 0 && value <= 31)
        return GetSysColorBrush(static_cast<int>(value - 1));
    return brush;
}

// With no class brush, it returns 0 and leaves the background unerased. Otherwise it fills the
// whole client area and returns 1.
LRESULT EraseBackground(WindowRecord* window, HDC dc) {
    HBRUSH brush = ClassBrush(window);
    if (brush == nullptr)
        return 0;
    RECT client{0, 0, window->Width(), window->Height()};
    FillRect(dc, &client, brush);
    return 1;
}

// The parent gets the first chance to set the cursor. The WindowRef notices if the parent's
// handler destroyed this window, and then the message counts as handled.
LRESULT SetCursorDefault(WindowRecord* window, WPARAM wParam, LPARAM lParam) {
    if (window->parent && !window->parent->foreign) {
        const WindowRef ref(window);
        if (SendTo(window->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if ((window = ref.Get()) == nullptr)
            return TRUE;
    }
    // Only the client area takes the class cursor. Every other hit-test code returns FALSE and
    // leaves the pointer as it is.
    if (LOWORD(lParam) == HTCLIENT && window->windowClass) {
        SetCursor(window->windowClass->wc.hCursor);
        return TRUE;
    }
    return FALSE;
}

// max is the buffer size including the terminator. For example, text "Hello" with max 4 copies
// "Hel" plus a zero and returns 3.
LRESULT GetText(WindowRecord* window, WPARAM max, LPSTR buffer) {
    if (buffer == nullptr || max == 0)
        return 0;
    size_t n = std::min(window->text.size(), size_t(max) - 1);
    std::memcpy(buffer, window->text.data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

// A null text clears the title. Only a top-level window with its own native window sends the title
// to the backend. Every window is invalidated with erase so the new text gets drawn.
LRESULT SetText(WindowRecord* window, LPCSTR text) {
    window->text = text ? text : "";
    if (window->parent == nullptr && window->native && !window->foreign)
        CurrentBackend().SetWindowTitle(window->native, window->text);
    Invalidate(window, nullptr, true);
    return TRUE;
}

}  // namespace

namespace port::user {

// A window with no procedure still gets the default processing.
LRESULT SendTo(WindowRecord* window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window->proc == nullptr)
        return DefWindowProcA(window->handle, message, wParam, lParam);
    return window->proc(window->handle, message, wParam, lParam);
}

}  // namespace port::user

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = FindWindow(hwnd);
    if (window == nullptr)
        return 0;
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are masked off before comparing with SC_CLOSE.
            if ((wParam & 0xFFF0) == SC_CLOSE)
                SendTo(window, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 asks the top-level window to close.
            if (wParam == VK_F4 && (lParam & (LPARAM(1) << 29)))
                if (WindowRecord* top = TopLevelOf(window); top && !top->foreign)
                    SendTo(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        case WM_NCACTIVATE:
            return TRUE;
        case WM_ACTIVATE:
            // Any activation, by click or otherwise, puts the keyboard focus on the window.
            if (LOWORD(wParam) != WA_INACTIVE)
                SetFocus(hwnd);
            return 0;
        case WM_MOUSEACTIVATE:
            return 1;  // MA_ACTIVATE
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_SETCURSOR:
            return SetCursorDefault(window, wParam, lParam);
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return EraseBackground(window, reinterpret_cast<HDC>(wParam));
        case WM_GETTEXT:
            return GetText(window, wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(window->text.size());
        case WM_SETTEXT:
            return SetText(window, reinterpret_cast<LPCSTR>(lParam));
        case WM_CTLCOLORDLG:
        // Dialogs and statics get button-text on button-face colours, and the button-face brush is
        // returned to paint their background.
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        default:
            return 0;
    }
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure gives 0 instead of being called.
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

}  // extern "C"
