/*
 * Declares the region wrapper, a GDI object holding an HRGN.
 */
#pragma once

#include "GdiObject.h"

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn();
    ~CRgn() override;

    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    int OffsetRgn(int x, int y);
    int GetRgnBox(LPRECT lpRect) const;

    static CRgn* FromHandle(HRGN hRgn);
};
