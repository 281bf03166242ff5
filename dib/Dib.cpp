// Construction, creation, accessors and drawing.
#include "Dib.h"

#include "DibLayout.h"
#include "ImageBlocks.h"

#include <algorithm>

// Schema 0; this lets an archive create a CDIB from its stored class name.
IMPLEMENT_SERIAL(CDIB, CObject, 0)

namespace {

// Entry i is (i, i, i): 0 is black and 255 is white.
void FillGreyRamp(RGBQUAD* pColors) {
    for (int i = 0; i < 256; ++i) {
        const BYTE level = static_cast<BYTE>(i);
        pColors[i] = RGBQUAD{level, level, level, 0};
    }
}

// Copies a palette's entries (at most 256) into the colour table; their number, or -1
// when the palette's size cannot be read.
int CopyPaletteColors(HPALETTE hPal, RGBQUAD* pColors) {
    DWORD dwCount = 0;
    // For a palette, GetObject writes its entry count as a WORD; dwCount starts at 0 and the mask
    // keeps only those 16 bits.
    if (::GetObjectA(hPal, sizeof(dwCount), &dwCount) == 0) {
        return -1;
    }
    // A 300-entry palette copies 256 entries. A 16-entry palette overwrites slots 0 to 15 and
    // leaves the grey ramp in slots 16 to 255.
    const UINT nCount = std::min<UINT>(dwCount & 0xFFFF, 256);
    PALETTEENTRY entries[256] = {};
    ::GetPaletteEntries(hPal, 0, nCount, entries);
    for (UINT i = 0; i < nCount; ++i) {
        pColors[i].rgbRed = entries[i].peRed;
        pColors[i].rgbGreen = entries[i].peGreen;
        pColors[i].rgbBlue = entries[i].peBlue;
    }
    return static_cast<int>(nCount);
}

}  // namespace

// m_pBMI starts null so that FreeImage inside Create has nothing to free. If Create fails, the
// object holds no image and the accessors return 0.
CDIB::CDIB() : m_pBMI(nullptr), m_pBits(nullptr), m_bMyBits(TRUE) {
    Create(16, 16);
}

CDIB::~CDIB() {
    FreeImage();
}

void CDIB::FreeImage() {
    std::free(m_pBMI);
    m_pBMI = nullptr;
    // Pixel memory the object does not own is only forgotten here, never freed.
    if (m_bMyBits) {
        std::free(m_pBits);
    }
    m_pBits = nullptr;
}

void CDIB::InstallImage(ImageBlocks&& blocks) {
    FreeImage();
    m_pBMI = blocks.pBMI.release();
    m_pBits = blocks.pBits.release();
    m_bMyBits = TRUE;
}

BOOL CDIB::Create(int nWidth, int nHeight, HPALETTE hPal) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = nWidth;
    header.biHeight = nHeight;
    header.biPlanes = 1;
    header.biBitCount = 8;
    // The size is checked before FreeImage, so a rejected size leaves the old image in place.
    const std::optional<DibLayout> layout = DibLayout::FromHeader(header);
    if (!layout) {
        return FALSE;
    }
    // As documented for this class, an allocation failure leaves no image at all.
    FreeImage();
    std::optional<ImageBlocks> blocks = AllocateImageBlocks(header, *layout);
    if (!blocks) {
        return FALSE;
    }
    FillGreyRamp(blocks->pBMI->bmiColors);
    InstallImage(std::move(*blocks));
    if (hPal == nullptr) {
        return TRUE;
    }
    const int nColors = CopyPaletteColors(hPal, m_pBMI->bmiColors);
    // At this point the new image is already installed with only the grey ramp, so FALSE does not
    // bring the old image back.
    if (nColors < 0) {
        return FALSE;
    }
    m_pBMI->bmiHeader.biClrUsed = static_cast<DWORD>(nColors);
    return TRUE;
}

BOOL CDIB::Create(int nWidth, int nHeight, CPalette* pPal) {
    return Create(nWidth, nHeight, pPal != nullptr ? static_cast<HPALETTE>(pPal->m_hObject) : nullptr);
}

int CDIB::GetWidth() {
    return m_pBMI != nullptr ? m_pBMI->bmiHeader.biWidth : 0;
}

int CDIB::GetHeight() {
    return m_pBMI != nullptr ? m_pBMI->bmiHeader.biHeight : 0;
}

int CDIB::GetStorageWidth() {
    if (m_pBMI == nullptr) {
        return 0;
    }
    const BITMAPINFOHEADER& header = m_pBMI->bmiHeader;
    // The bytes per row come from the bit count and width; an 8-bit image 10 pixels wide stores 12
    // bytes per row.
    return static_cast<int>(DibLayout::StrideFor(header.biBitCount, header.biWidth));
}

void CDIB::GetRect(LPRECT lpRect) {
    ::SetRect(lpRect, 0, 0, GetWidth(), GetHeight());
}

int CDIB::GetNumColors() {
    return m_pBMI != nullptr ? NumDIBColorEntries(m_pBMI) : 0;
}

int CDIB::Draw(HDC hDC, int x, int y) {
    // With no image, nothing is drawn and the result is 0.
    if (m_pBMI == nullptr || m_pBits == nullptr) {
        return 0;
    }
    const int nWidth = m_pBMI->bmiHeader.biWidth;
    const int nHeight = m_pBMI->bmiHeader.biHeight;
    // Source and destination have the same size, so StretchDIBits copies the image without scaling
    // it.
    return ::StretchDIBits(hDC, x, y, nWidth, nHeight, 0, 0, nWidth, nHeight, m_pBits, m_pBMI, DIB_RGB_COLORS,
                           SRCCOPY);
}

int CDIB::Draw(CDC* pDC, int x, int y) {
    return Draw(pDC != nullptr ? pDC->GetSafeHdc() : nullptr, x, y);
}

BOOL CDIB::IsWinDIB(const BITMAPINFOHEADER* pBIH) {
    // Only the 12-byte core header size counts as not an info header; any other biSize does.
    return pBIH->biSize != sizeof(BITMAPCOREHEADER);
}

int CDIB::NumDIBColorEntries(const BITMAPINFO* pBmpInfo) {
    return DibLayout::ColorEntriesFor(pBmpInfo);
}
