// Remapping an image's pixels and colour table to a palette.
#include "Dib.h"

#include <cstring>

namespace {

COLORREF ColorOf(BYTE red, BYTE green, BYTE blue) {
    return RGB(red, green, blue);
}

// The palette's entries, or -1 when its size cannot be read or its entries would not fit
// the image's 256 table slots.
int ReadPaletteEntries(CPalette& palette, PALETTEENTRY* pEntries) {
    DWORD dwCount = 0;
    // GetObject on a palette handle writes its entry count. A count above 256 would overrun the
    // caller's 256-entry array.
    if (::GetObjectA(palette.m_hObject, sizeof(dwCount), &dwCount) == 0 || dwCount > 256) {
        return -1;
    }
    // Entries past dwCount stay as the caller left them.
    palette.GetPaletteEntries(0, dwCount, pEntries);
    return static_cast<int>(dwCount);
}

void BuildIndexMap(CPalette& palette, const RGBQUAD* pColors, BYTE* pMap) {
    // All 256 table slots are mapped, whatever the header's colour count, so every byte value a
    // pixel can hold has an entry.
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& color = pColors[i];
        pMap[i] = static_cast<BYTE>(
            palette.GetNearestPaletteIndex(ColorOf(color.rgbRed, color.rgbGreen, color.rgbBlue)));
    }
}

void RemapBytes(BYTE* pBits, size_t nBytes, const BYTE* pMap) {
    for (size_t i = 0; i < nBytes; ++i) {
        // Row padding bytes also go through the map.
        pBits[i] = pMap[pBits[i]];
    }
}

// Each nibble on its own, filler included; only a palette of at most 16 entries keeps
// the result a sound 4-bit image.
void RemapNibbles(BYTE* pBits, size_t nBytes, const BYTE* pMap) {
    for (size_t i = 0; i < nBytes; ++i) {
        const BYTE b = pBits[i];
        // For example, 0x3A gets map[3] in its high nibble and map[10] in its low nibble.
        pBits[i] = static_cast<BYTE>((pMap[b >> 4] << 4) | pMap[b & 0x0F]);
    }
}

void SnapTrueColorPixels(CPalette& palette, const PALETTEENTRY* pEntries, BYTE* pBits, int nWidth,
                         int nHeight, int nStride) {
    // Only the first nWidth pixels of each row change; padding after them is left alone.
    for (int y = 0; y < nHeight; ++y) {
        BYTE* pPixel = pBits + static_cast<ptrdiff_t>(y) * nStride;
        for (int x = 0; x < nWidth; ++x, pPixel += 3) {
            // Pixels are stored blue, green, red, so bytes 2, 1 and 0 give red, green and blue.
            const UINT nIndex = palette.GetNearestPaletteIndex(ColorOf(pPixel[2], pPixel[1], pPixel[0]));
            // Masking with 0xFF keeps the index inside the 256-entry array.
            const PALETTEENTRY& entry = pEntries[nIndex & 0xFF];
            pPixel[0] = entry.peBlue;
            pPixel[1] = entry.peGreen;
            pPixel[2] = entry.peRed;
        }
    }
}

}  // namespace

BOOL CDIB::MapColorsToPalette(HPALETTE hPal) {
    return CDIB::MapColorsToPalette(CPalette::FromHandle(hPal));
}

BOOL CDIB::MapColorsToPalette(CPalette* pPal) {
    if (pPal == nullptr || m_pBMI == nullptr || m_pBits == nullptr) {
        return FALSE;
    }
    const WORD wBitCount = m_pBMI->bmiHeader.biBitCount;
    if (wBitCount != 4 && wBitCount != 8 && wBitCount != 24) {
        return FALSE;
    }
    PALETTEENTRY entries[256] = {};
    const int nEntries = ReadPaletteEntries(*pPal, entries);
    if (nEntries < 0) {
        return FALSE;
    }
    BYTE map[256];
    // The map is read from the old table here, before that table is overwritten below.
    BuildIndexMap(*pPal, m_pBMI->bmiColors, map);
    // Stride times height covers every row, padding included.
    const size_t nImageBytes = static_cast<size_t>(GetStorageWidth()) * static_cast<size_t>(GetHeight());
    if (wBitCount == 8) {
        RemapBytes(m_pBits, nImageBytes, map);
    } else if (wBitCount == 4) {
        RemapNibbles(m_pBits, nImageBytes, map);
    } else {
        // 24-bit pixels are colours, not indices, so each one is replaced by its nearest palette
        // colour.
        SnapTrueColorPixels(*pPal, entries, m_pBits, GetWidth(), GetHeight(), GetStorageWidth());
    }
    RGBQUAD* pColors = m_pBMI->bmiColors;
    // The table takes the palette's colours in palette order, which matches the indices just
    // written. Slots past the palette's entries become black, and the 24-bit case rewrites the
    // table too.
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& entry = entries[i];  // zero past the palette's entries
        pColors[i] = RGBQUAD{entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
    // With biClrUsed at 0, colour counts fall back to the depth's full table. Here it records how
    // many slots hold palette colours.
    m_pBMI->bmiHeader.biClrUsed = static_cast<DWORD>(nEntries);
    return TRUE;
}
