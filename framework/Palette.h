/*
 * Declares the palette wrapper: a GDI object holding an HPALETTE.
 */
#pragma once

#include "GdiObject.h"

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette();
    ~CPalette() override;

    /* Casts the stored handle, which is null while no palette is attached. */
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
    UINT GetNearestPaletteIndex(COLORREF crColor) const;

    static CPalette* FromHandle(HPALETTE hPalette);
};
