#include "DibLayout.h"

#include "BitmapLimits.h"

#include <climits>

namespace {

bool IsKnownDepth(int nBitCount) {
    switch (nBitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<DibLayout> DibLayout::FromHeader(const BITMAPINFOHEADER& header) {
    if (header.biWidth <= 0 || header.biHeight <= 0 || !IsKnownDepth(header.biBitCount) ||
        header.biCompression != BI_RGB) {
        return std::nullopt;
    }
    // A stride stays below 2^34; once it fits an int, stride times height fits 64 bits.
    const int64_t nStride = StrideFor(header.biBitCount, header.biWidth);
    if (nStride > INT_MAX || nStride * header.biHeight > INT_MAX) {
        return std::nullopt;
    }
    const int64_t nImageBytes = nStride * header.biHeight;
    const int nColorCount = ColorEntriesFor(reinterpret_cast<const BITMAPINFO*>(&header));
    if (nColorCount < 0 || nColorCount > kMaxColors) {
        return std::nullopt;
    }
    // The table limit counts the entries read, not the count announced: an 8-bit header that
    // announces more colours than a byte can index still has a table of 256.
    if (!bitmap_limits::Within(header.biPlanes, header.biWidth, header.biHeight,
                               static_cast<uint64_t>(nImageBytes), static_cast<uint64_t>(nColorCount))) {
        return std::nullopt;  // the drawing layer would refuse to show it
    }
    DibLayout layout;
    layout.m_nWidth = header.biWidth;
    layout.m_nHeight = header.biHeight;
    layout.m_nBitCount = header.biBitCount;
    layout.m_nStride = static_cast<int>(nStride);
    layout.m_nImageBytes = static_cast<size_t>(nImageBytes);
    layout.m_nColorCount = nColorCount;
    return layout;
}

int DibLayout::ColorEntriesFor(const BITMAPINFO* pBmpInfo) {
    const bool bCore = pBmpInfo->bmiHeader.biSize == sizeof(BITMAPCOREHEADER);
    const WORD wBitCount = bCore ? reinterpret_cast<const BITMAPCOREHEADER*>(pBmpInfo)->bcBitCount
                                 : pBmpInfo->bmiHeader.biBitCount;
    int nDefault = 0;
    switch (wBitCount) {
        case 1:
            nDefault = 2;
            break;
        case 4:
            nDefault = 16;
            break;
        case 8:
            nDefault = 256;
            break;
        default:
            break;
    }
    int nColors = nDefault;
    if (!bCore && pBmpInfo->bmiHeader.biClrUsed != 0) {
        nColors = static_cast<int>(pBmpInfo->bmiHeader.biClrUsed);
    }
    if (nDefault != 0 && (nColors > nDefault || nColors < 0)) {
        nColors = nDefault;
    }
    return nColors;
}
