// The device context of a WM_PAINT handler: BeginPaint on construction, EndPaint on
// destruction. Drawing is clipped to the invalid region. On a dense screen it draws on the
// window's logical image, clipped to the logical pixels the invalid region touches, and
// shows them when it ends.
#pragma once

#include "Dc.h"

class CWnd;
class ScaledSurface;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};

protected:
    HWND m_hWnd;

private:
    ScaledSurface* m_pSurface = nullptr;
    RECT m_rcLogical = {0, 0, 0, 0};
};
