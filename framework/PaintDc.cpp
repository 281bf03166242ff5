/*
 * Brackets a WM_PAINT handler with BeginPaint and EndPaint. When the window has a scaled surface,
 * drawing goes to that surface's logical image instead of the paint DC. On destruction, the
 * covered area is enlarged onto the window before painting ends.
 */
#include "PaintDc.h"

#include "ScaledSurface.h"
#include "WindowDensity.h"
#include "Wnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd), m_pSurface(pWnd->GetScaledSurface()) {
    HDC hdcPaint = ::BeginPaint(m_hWnd, &m_ps);
    SetLayoutDpi(static_cast<int>(display_scale::kStandardDpi));
    if (m_pSurface == nullptr) {
        Attach(hdcPaint);
        return;
    }
    // Rounds the invalid screen rectangle outward to whole logical pixels, so a block only partly
    // inside the region is still redrawn.
    m_rcLogical = m_pSurface->CoveringLogicalRect(m_ps.rcPaint);
    Attach(m_pSurface->BeginDrawing());
    ::IntersectClipRect(m_hDC, m_rcLogical.left, m_rcLogical.top, m_rcLogical.right, m_rcLogical.bottom);
}

CPaintDC::~CPaintDC() {
    HDC hDC = Detach();
    if (m_pSurface != nullptr) {
        // The paint context keeps the blocks to the invalid region.
        m_pSurface->EndDrawing(hDC, m_ps.hdc, &m_rcLogical);
        m_pSurface->PaintMargins(m_ps.hdc);
    }
    ::EndPaint(m_hWnd, &m_ps);
}
