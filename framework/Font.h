/*
 * Declares the font wrapper: a GDI object holding an HFONT that CreateFont makes or FromHandle
 * looks up.
 */
#pragma once

#include "GdiObject.h"

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont();
    ~CFont() override;

    /* Casts the stored handle, which is null while nothing is attached. */
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename);

    static CFont* FromHandle(HFONT hFont);
};
