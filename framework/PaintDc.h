// The device context of a WM_PAINT handler: BeginPaint on construction, EndPaint on
// destruction. Drawing is clipped to the invalid region.
#pragma once

#include "Dc.h"

class CWnd;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};

protected:
    HWND m_hWnd;
};
