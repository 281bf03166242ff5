/*
 * Builds a logical palette from colour-table entries, turning each RGBQUAD into a PALETTEENTRY,
 * and replaces the palette it holds only once memory for the new one has been found.
 */
#include "DibPalette.h"

#include "Dib.h"
#include "HeapBlock.h"

CDIBPalette::CDIBPalette() = default;

CDIBPalette::~CDIBPalette() = default;

BOOL CDIBPalette::Create(CDIB* pDIB) {
    if (pDIB == nullptr || pDIB->m_pBMI == nullptr) {
        return FALSE;
    }
    // The table has 256 slots; a header claiming more colours was not made by this class.
    const int nColors = pDIB->GetNumColors();
    if (nColors <= 0 || nColors > 256) {
        return FALSE;
    }
    return Create(pDIB->m_pBMI->bmiColors, nColors);
}

BOOL CDIBPalette::Create(const RGBQUAD* pColors, int nCount) {
    // palNumEntries is a WORD, so a count above 0xFFFF cannot be stated in the palette.
    if (nCount <= 0 || nCount > 0xFFFF || pColors == nullptr) {
        return FALSE;
    }
    const size_t nBytes = sizeof(LOGPALETTE) + static_cast<size_t>(nCount) * sizeof(PALETTEENTRY);
    HeapBlock<LOGPALETTE> pLogPalette = AllocateZeroed<LOGPALETTE>(nBytes);
    if (!pLogPalette) {
        return FALSE;
    }
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = static_cast<WORD>(nCount);
    PALETTEENTRY* pEntries = pLogPalette->palPalEntry;
    for (int i = 0; i < nCount; ++i) {
        pEntries[i] = PALETTEENTRY{pColors[i].rgbRed, pColors[i].rgbGreen, pColors[i].rgbBlue, 0};
    }
    // The old palette is released only after allocation has succeeded; if creation then fails,
    // Attach receives null and no palette is left.
    DeleteObject();
    return Attach(::CreatePalette(pLogPalette.get()));
}
