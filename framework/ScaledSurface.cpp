/*
 * Holds a window's picture at logical resolution, where one pixel stands for an m_nScale by
 * m_nScale block of screen pixels, and enlarges it onto the window. BeginDrawing resizes the image
 * to the client area and hands out a memory DC selected into it. Nested calls share that DC
 * through a depth count. Each EndDrawing shows its area scaled up, and the outermost one frees the
 * DC. PaintMargins blacks out the client area that integer scaling leaves uncovered.
 */
#include "ScaledSurface.h"

#include "Diagnostics.h"
#include "WindowDensity.h"

#include <algorithm>

namespace {

int FloorDiv(int nValue, int nDivisor) {
    const int nQuotient = nValue / nDivisor;
    // C++ division truncates toward zero, and this version rounds down instead. For -7 and 2,
    // truncation gives -3, but the remainder is nonzero and the signs differ, so the result is -4.
    return (nValue % nDivisor != 0 && (nValue < 0) != (nDivisor < 0)) ? nQuotient - 1 : nQuotient;
}

int CeilDiv(int nValue, int nDivisor) {
    // ceil(a/b) is -floor(-a/b), so 7 and 2 give -floor(-3.5) = 4.
    return -FloorDiv(-nValue, nDivisor);
}

}  // namespace

ScaledSurface::ScaledSurface(HWND hWnd, int nScale) : m_hWnd(hWnd), m_nScale(nScale) {}

ScaledSurface::~ScaledSurface() {
    if (m_hdcDrawing != nullptr) {
        ::SelectObject(m_hdcDrawing, m_hPreviousBitmap);
        ::DeleteDC(m_hdcDrawing);
    }
    if (m_hImage != nullptr) {
        ::DeleteObject(m_hImage);
    }
}

SIZE ScaledSurface::ClientSize() const {
    RECT rc = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

RECT ScaledSurface::LogicalClientRect() const {
    const SIZE size = ClientSize();
    // Truncates, so a client 1001 pixels wide at scale 2 has 500 logical columns. PaintMargins
    // blacks out the one screen column left over.
    return RECT{0, 0, size.cx / m_nScale, size.cy / m_nScale};
}

RECT ScaledSurface::CoveringLogicalRect(const RECT& rcScreen) const {
    // Left and top round down, right and bottom round up. The screen span 3..7 at scale 2 becomes
    // logical 1..4, which covers screen 2..8.
    return RECT{FloorDiv(rcScreen.left, m_nScale), FloorDiv(rcScreen.top, m_nScale),
                CeilDiv(rcScreen.right, m_nScale), CeilDiv(rcScreen.bottom, m_nScale)};
}

int ScaledSurface::ToLogical(int nScreen) const {
    return FloorDiv(nScreen, m_nScale);
}

// A new image whenever the client area changes size, keeping what the old one showed.
void ScaledSurface::MatchClientSize() {
    const RECT rcLogical = LogicalClientRect();
    // Kept at least 1 by 1, so a zero-sized client area still gets a bitmap.
    const SIZE size{std::max<LONG>(rcLogical.right, 1), std::max<LONG>(rcLogical.bottom, 1)};
    // An existing image of the right size is kept, so repeated calls cost nothing.
    if (m_hImage != nullptr && size.cx == m_size.cx && size.cy == m_size.cy) {
        return;
    }
    HDC hdcWindow = ::GetDC(m_hWnd);
    HBITMAP hImage = ::CreateCompatibleBitmap(hdcWindow, size.cx, size.cy);
    if (hImage == nullptr) {
        AfxNotSupported("an enlarged window whose image cannot be made (CreateCompatibleBitmap)");
    }
    HDC hdcNew = ::CreateCompatibleDC(hdcWindow);
    HGDIOBJ hOldNew = ::SelectObject(hdcNew, hImage);
    ::PatBlt(hdcNew, 0, 0, size.cx, size.cy, BLACKNESS);
    if (m_hImage != nullptr) {
        HDC hdcOld = ::CreateCompatibleDC(hdcWindow);
        HGDIOBJ hOldOld = ::SelectObject(hdcOld, m_hImage);
        ::BitBlt(hdcNew, 0, 0, std::min(size.cx, m_size.cx), std::min(size.cy, m_size.cy), hdcOld, 0, 0,
                 SRCCOPY);
        ::SelectObject(hdcOld, hOldOld);
        ::DeleteDC(hdcOld);
        ::DeleteObject(m_hImage);
    }
    ::SelectObject(hdcNew, hOldNew);
    ::DeleteDC(hdcNew);
    ::ReleaseDC(m_hWnd, hdcWindow);
    m_hImage = hImage;
    m_size = size;
}

HDC ScaledSurface::BeginDrawing() {
    // Post-increment means only the call at depth 0 creates the DC. Nested calls return the same
    // DC.
    if (m_nDrawingDepth++ > 0) {
        return m_hdcDrawing;
    }
    MatchClientSize();
    m_hdcDrawing = ::CreateCompatibleDC(nullptr);
    m_hPreviousBitmap = ::SelectObject(m_hdcDrawing, m_hImage);
    StartDrawnBounds(m_hdcDrawing);
    return m_hdcDrawing;
}

void ScaledSurface::EndDrawing(HDC hdcDrawing, HDC hdcWindow, const RECT* prcLogical) {
    // Returns without effect when IsDrawingContext rejects the DC or when no BeginDrawing is
    // outstanding, so unmatched calls leave the depth alone.
    if (!IsDrawingContext(hdcDrawing) || m_nDrawingDepth == 0) {
        return;
    }
    // Every nested EndDrawing shows its own area, not only the outermost one.
    const RECT rcShow = AreaToShow(prcLogical);
    if (!::IsRectEmpty(&rcShow)) {
        ShowThrough(hdcWindow, rcShow);
    }
    // The DC is freed only when the depth returns to zero.
    if (--m_nDrawingDepth > 0) {
        return;
    }
    ::SelectObject(m_hdcDrawing, m_hPreviousBitmap);
    ::DeleteDC(m_hdcDrawing);
    m_hdcDrawing = nullptr;
    m_hPreviousBitmap = nullptr;
}

RECT ScaledSurface::AreaToShow(const RECT* prcLogical) const {
    RECT rc = {0, 0, 0, 0};
    if (prcLogical != nullptr) {
        // Without a rectangle, it shows the bounds GetDrawnBounds reports within the image. If
        // that reports nothing, the area stays empty and nothing is shown.
        rc = *prcLogical;
    } else if (!GetDrawnBounds(m_hdcDrawing, &rc, RECT{0, 0, m_size.cx, m_size.cy})) {
        ::SetRectEmpty(&rc);
    }
    return rc;
}

void ScaledSurface::ShowThrough(HDC hdcWindow, const RECT& rcLogical) const {
    // With no window DC given, it borrows the window's own DC and releases it afterwards.
    if (hdcWindow != nullptr) {
        Show(hdcWindow, rcLogical);
        return;
    }
    HDC hdcOwn = ::GetDC(m_hWnd);
    Show(hdcOwn, rcLogical);
    ::ReleaseDC(m_hWnd, hdcOwn);
}

void ScaledSurface::Show(HDC hdcWindow, const RECT& rcLogical) const {
    RECT rc;
    const RECT rcImage{0, 0, m_size.cx, m_size.cy};
    // Clips to the image, and does nothing if the area lies wholly outside it.
    if (!::IntersectRect(&rc, &rcLogical, &rcImage)) {
        return;
    }
    const int nWidth = rc.right - rc.left;
    const int nHeight = rc.bottom - rc.top;
    SetWholePixelStretching(hdcWindow);
    ::StretchBlt(hdcWindow, rc.left * m_nScale, rc.top * m_nScale, nWidth * m_nScale, nHeight * m_nScale,
                 m_hdcDrawing, rc.left, rc.top, nWidth, nHeight, SRCCOPY);
}

void ScaledSurface::PaintMargins(HDC hdcWindow) const {
    const SIZE client = ClientSize();
    // Screen edges of the enlarged image. Everything right of or below them is margin.
    const int nRight = m_size.cx * m_nScale;
    const int nBottom = m_size.cy * m_nScale;
    ::PatBlt(hdcWindow, nRight, 0, client.cx - nRight, client.cy, BLACKNESS);
    ::PatBlt(hdcWindow, 0, nBottom, nRight, client.cy - nBottom, BLACKNESS);
}
