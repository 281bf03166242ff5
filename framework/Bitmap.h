#pragma once

#include "GdiObject.h"

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap();
    ~CBitmap() override;

    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    // A bitmap resource of the application's resource module.
    BOOL LoadBitmap(UINT nIDResource);

    static CBitmap* FromHandle(HBITMAP hBitmap);
};
