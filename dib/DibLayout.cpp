#include "DibLayout.h"

#include "Dib.h"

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
    // Both factors stay below 2^34, so neither product can overflow 64 bits.
    const int64_t nStride = StrideFor(header.biBitCount, header.biWidth);
    const int64_t nImageBytes = nStride * header.biHeight;
    if (nImageBytes > INT_MAX) {
        return std::nullopt;
    }
    const int nColorCount = CDIB::NumDIBColorEntries(reinterpret_cast<const BITMAPINFO*>(&header));
    if (nColorCount < 0 || nColorCount > kMaxColors) {
        return std::nullopt;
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
