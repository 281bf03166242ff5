// How dense the screen under a window is, and so how much the framework enlarges what the
// window draws. The port's windows are in logical pixels already: the backend shows them
// enlarged by whole pixels on a dense screen. To the framework every window is at the
// standard density.
#pragma once

#include "DisplayScale.h"
#include "Win32Api.h"

inline UINT WindowDpi(HWND) {
    return static_cast<UINT>(display_scale::kStandardDpi);
}

inline int WindowDisplayScale(HWND) {
    return 1;
}

// Never called with a scale above 1 here; the port's StretchBlt copies without enlarging.
inline void SetWholePixelStretching(HDC) {}

// Never called here either: the port's windows are never enlarged by the framework.
inline void StartDrawnBounds(HDC) {}

inline BOOL GetDrawnBounds(HDC, RECT* prcDrawn, const RECT& rcWhole) {
    *prcDrawn = rcWhole;
    return TRUE;
}
