// How dense the screen under a window is, and so how much the framework enlarges what the
// window draws. The program declares itself aware of each monitor's density, so Windows
// stretches nothing itself: the framework lays windows out on a logical screen and shows
// each logical pixel as an exact block (display_scale, the rule of every platform).
#pragma once

#include "DisplayScale.h"
#include "Win32Api.h"

// The dots per inch of the monitor the window is on. Windows 7 and 8 know only the
// system's density, which is what a window there is drawn at.
inline UINT WindowDpi(HWND hWnd) {
    using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
    static const auto pfnGetDpiForWindow = reinterpret_cast<GetDpiForWindowProc>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (pfnGetDpiForWindow != nullptr) {
        const UINT dpi = pfnGetDpiForWindow(hWnd);
        if (dpi != 0) {
            return dpi;
        }
    }
    HDC hScreen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    ::ReleaseDC(nullptr, hScreen);
    return dpi > 0 ? static_cast<UINT>(dpi) : static_cast<UINT>(display_scale::kStandardDpi);
}

// The whole number of screen pixels each side of a logical pixel of the window.
inline int WindowDisplayScale(HWND hWnd) {
    return display_scale::ForDpi(WindowDpi(hWnd));
}

// Enlarging copies repeat each pixel into a block, whatever the mode; the mode says so
// anyway, and keeps a copy that shrinks from blending.
inline void SetWholePixelStretching(HDC hDC) {
    ::SetStretchBltMode(hDC, COLORONCOLOR);
}

// GDI adds up the rectangle that drawing on a context touches: an enlarged window shows
// only that, not its whole image every tick.
inline void StartDrawnBounds(HDC hDC) {
    ::SetBoundsRect(hDC, nullptr, DCB_ENABLE | DCB_RESET);
}

// FALSE when nothing was drawn since StartDrawnBounds; the whole context's extent where the
// device cannot tell.
inline BOOL GetDrawnBounds(HDC hDC, RECT* prcDrawn, const RECT& rcWhole) {
    const UINT nState = ::GetBoundsRect(hDC, prcDrawn, DCB_RESET);
    if (nState == 0) {
        *prcDrawn = rcWhole;
        return TRUE;
    }
    return (nState & DCB_SET) == DCB_SET;
}
