// The shape of an image as a header describes it, once the header has been found sound.
//
// Headers come from files and resources that anyone may have written, so a header is
// accepted only when every size derived from it is meaningful and fits in an int: a
// width and height above 0 (rows bottom-up), a depth of 1, 4, 8, 16, 24 or 32 bits,
// uncompressed rows and at most 256 colour-table entries; and only within the limits that
// the drawing layer keeps too (BitmapLimits.h), so that what loads can be drawn.
#pragma once

#include "Win32Api.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class DibLayout {
public:
    // nullopt when the header describes an image this class cannot hold.
    static std::optional<DibLayout> FromHeader(const BITMAPINFOHEADER& header);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int BitCount() const { return m_nBitCount; }
    // Bytes per stored row: the row's bits rounded up to whole 32-bit words.
    int Stride() const { return m_nStride; }
    // Bytes of all rows together.
    size_t ImageBytes() const { return m_nImageBytes; }
    int ColorCount() const { return m_nColorCount; }

    static constexpr int kMaxColors = 256;

    // Entries in the colour table after a header, either kind (core or Windows): the
    // depth's full table, or fewer when the header says so; 0 for depths without a table.
    static int ColorEntriesFor(const BITMAPINFO* pBmpInfo);

    // Bytes per stored row at any width and depth, without overflowing.
    static int64_t StrideFor(int nBitCount, int nWidth) {
        return (int64_t{nBitCount} * nWidth + 31) / 32 * 4;
    }

private:
    DibLayout() = default;

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 0;
    int m_nStride = 0;
    size_t m_nImageBytes = 0;
    int m_nColorCount = 0;
};
