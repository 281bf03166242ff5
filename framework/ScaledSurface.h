// What a window draws on a dense screen.
//
// The window's code sees a logical screen: its client area divided by a whole number, the
// scale. It draws into an image of that size, kept between ticks as the window's own pixels
// would be; whatever it drew is shown in the window with each logical pixel as an exact
// block of scale × scale screen pixels, never filtered. The window's code draws through a
// fresh device context each time, as GetDC gives it one with nothing selected.
#pragma once

#include "Win32Api.h"

class ScaledSurface {
public:
    ScaledSurface(HWND hWnd, int nScale);
    ~ScaledSurface();
    ScaledSurface(const ScaledSurface&) = delete;
    ScaledSurface& operator=(const ScaledSurface&) = delete;

    int Scale() const { return m_nScale; }
    // The client rectangle in logical pixels.
    RECT LogicalClientRect() const;
    // The smallest logical rectangle that covers a rectangle of screen pixels.
    RECT CoveringLogicalRect(const RECT& rcScreen) const;
    // A screen coordinate in logical pixels, rounding toward minus infinity.
    int ToLogical(int nScreen) const;

    // A device context on the logical image. Drawing begun while another is open gets the
    // same context back: the image can be selected into only one.
    HDC BeginDrawing();
    // Shows a logical rectangle enlarged through the given window context (the window's own
    // when null): the one given, or without one what was drawn since drawing began. Once the
    // outermost drawing ends, deletes the drawing context.
    void EndDrawing(HDC hdcDrawing, HDC hdcWindow, const RECT* prcLogical = nullptr);
    BOOL IsDrawingContext(HDC hDC) const { return hDC != nullptr && hDC == m_hdcDrawing; }
    // Blacks out the screen pixels right and below the enlarged image, where the client
    // area is no whole multiple of the scale.
    void PaintMargins(HDC hdcWindow) const;

private:
    SIZE ClientSize() const;
    void MatchClientSize();
    RECT AreaToShow(const RECT* prcLogical) const;
    void ShowThrough(HDC hdcWindow, const RECT& rcLogical) const;
    void Show(HDC hdcWindow, const RECT& rcLogical) const;

    HWND m_hWnd;
    int m_nScale;
    SIZE m_size = {0, 0};
    HBITMAP m_hImage = nullptr;
    HDC m_hdcDrawing = nullptr;
    HGDIOBJ m_hPreviousBitmap = nullptr;
    int m_nDrawingDepth = 0;
};
