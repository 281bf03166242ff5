/*
 * Creates palette handles owned by CPalette and reads entries from them through the system calls.
 */
#include "Palette.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CPalette::CPalette() = default;
CPalette::~CPalette() = default;

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette) {
    return Attach(::CreatePalette(lpLogPalette));
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const {
    // Returns the number of entries copied, which is zero when the call fails.
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
    // Gives the index of the entry closest to the colour.
    return ::GetNearestPaletteIndex(static_cast<HPALETTE>(m_hObject), crColor);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette) {
    return FromHandleAs<CPalette>(hPalette);
}
