// How the window manager hands windows to GDI.
//
// A window DC draws into the surface of the native window that holds the window, offset by
// the client area's origin and clipped to the client area's visible part (and, for a paint
// DC, to the update region). The user layer describes that target; GDI owns the DC.
#pragma once

#include "WindowTarget.h"

namespace port::gdi {

// A DC on a window's client area (GetDC, BeginPaint). Released with DeleteWindowDC.
HDC CreateWindowDC(HWND window, const WindowTarget& target);
// Hands the DC's gathered damage to its surface and forgets the DC. The surface must still
// exist: release a window's DCs before its surface goes.
void DeleteWindowDC(HDC dc);
// Drawing on a window DC reaches the surface's damage when the DC is released; a DC kept
// across presentations (a class or private DC) hands it over with this before presenting.
void FlushWindowDamage(HDC dc);
// The window a DC from CreateWindowDC draws on, or null for any other DC.
HWND WindowOfDC(HDC dc);

}  // namespace port::gdi
