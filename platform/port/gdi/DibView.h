// Reads the pixels of a device-independent bitmap (BITMAPINFO plus its bits) as 32-bit
// surface pixels. The header is checked before anything is read; bitmaps coming from
// resources or files are checked against the bytes that really hold them.
#pragma once

#include "Palette.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace port::gdi {

class DibView {
public:
    // Checks the header and builds the colour table. `palette` serves DIB_PAL_COLORS.
    // `available`, when given, is how many bytes the header block holds. False (with a
    // message naming `call`) when the bitmap is malformed or of a kind this layer lacks.
    bool Parse(const BITMAPINFO* info, UINT usage, const Palette* palette, const char* call,
               size_t available = SIZE_MAX);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsTopDown() const { return m_topDown; }
    int BitCount() const { return m_bitCount; }
    size_t Stride() const { return m_stride; }
    size_t ImageBytes() const { return m_stride * size_t(m_height); }
    // Bytes of header and colour table: where the bits start in a packed DIB.
    size_t HeaderBytes() const { return m_headerBytes; }

    // Converts `count` pixels of a stored row (0 = first row in memory) from column `x`.
    void ReadRow(const uint8_t* bits, int storedRow, int x, int count, uint32_t* out) const;
    // The stored row that shows at `rowFromTop` of the picture.
    int StoredRow(int rowFromTop) const { return m_topDown ? rowFromTop : m_height - 1 - rowFromTop; }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_topDown = false;
    int m_bitCount = 0;
    size_t m_stride = 0;
    size_t m_headerBytes = 0;
    uint32_t m_colors[256] = {};
};

}  // namespace port::gdi
