/*
 * Creates font handles and hands them to a CFont that owns them, registering them through the base
 * class's shared handle map.
 */
#include "Font.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont::CFont() = default;
CFont::~CFont() = default;

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    // CreateFontA returns null on failure, and Attach rejects null, so the result is FALSE and the
    // object stays empty.
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                nPitchAndFamily, lpszFacename));
}

CFont* CFont::FromHandle(HFONT hFont) {
    // Returns the attached CFont for the handle. Otherwise it returns a temporary one that is
    // discarded at the next clean-up without deleting the font.
    return FromHandleAs<CFont>(hFont);
}
