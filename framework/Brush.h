/*
 * Declares CBrush, a CGdiObject that holds a brush handle, converts to HBRUSH and can be created
 * as a solid colour.
 */
#pragma once

#include "GdiObject.h"

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush();
    ~CBrush() override;

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF crColor);

    static CBrush* FromHandle(HBRUSH hBrush);
};
