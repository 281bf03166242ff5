/*
 * Checks a BITMAPINFO header and turns its pixels into 32-bit surface pixels. Parse must succeed
 * before ReadRow is used: it sets width, height, orientation, depth and row stride, and builds a
 * 256-slot colour table from RGB entries or from indexes into a palette. ReadRow then decodes any
 * run of a stored row from those values, looking 1-, 4- and 8-bit pixels up in the table and
 * converting 16-, 24- and 32-bit pixels directly.
 */
#include "DibView.h"

#include "BitmapLimits.h"
#include "ByteOrder.h"
#include "Diagnostics.h"
#include "PixelColor.h"

#include <algorithm>
#include <climits>

namespace port::gdi {

namespace {

bool IsSupportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Reads a 5-5-5 value (red highest, top bit ignored) and widens each 5-bit channel to 8 bits by
// repeating its high bits in the low ones: 31 becomes 255 and 16 becomes 132.
uint32_t Pixel555(uint16_t value) {
    auto expand = [](unsigned five) { return BYTE((five << 3) | (five >> 2)); };
    return PixelFromRgb(expand((value >> 10) & 31), expand((value >> 5) & 31), expand(value & 31));
}

}  // namespace

bool DibView::Parse(const BITMAPINFO* info, UINT usage, const Palette* palette, const char* call,
                    size_t available) {
    // `available` counts bytes from the start of `info`; at least the size field must fit before
    // it is read.
    if (!info || available < sizeof(DWORD)) {
        ReportFailure(call, "no bitmap header");
        return false;
    }
    DWORD headerSize = info->bmiHeader.biSize;
    bool core = headerSize == sizeof(BITMAPCOREHEADER);
    // Besides the core header and BITMAPINFOHEADER, two longer header sizes are accepted; their
    // extra fields are not read.
    if (!core && headerSize != sizeof(BITMAPINFOHEADER) && headerSize != 108 && headerSize != 124) {
        ReportUnsupported(call, "bitmap header of %u bytes", unsigned(headerSize));
        return false;
    }
    if (available < headerSize) {
        ReportFailure(call, "bitmap header cut short (%zu of %u bytes)", available, unsigned(headerSize));
        return false;
    }
    DWORD compression = BI_RGB, colorsUsed = 0;
    int planes;
    // Core headers have no signed height and no compression field, so they are always bottom-up
    // and uncompressed.
    if (core) {
        const auto* header = reinterpret_cast<const BITMAPCOREHEADER*>(info);
        m_width = header->bcWidth;
        m_height = header->bcHeight;
        m_bitCount = header->bcBitCount;
        planes = header->bcPlanes;
        m_topDown = false;
    } else {
        const BITMAPINFOHEADER& header = info->bmiHeader;
        m_width = header.biWidth;
        m_topDown = header.biHeight < 0;
        // INT_MIN has no positive counterpart: such a height is simply refused below.
        m_height = !m_topDown ? header.biHeight : header.biHeight == INT_MIN ? 0 : -header.biHeight;
        m_bitCount = header.biBitCount;
        planes = header.biPlanes;
        compression = header.biCompression;
        colorsUsed = header.biClrUsed;
    }
    if (!IsSupportedDepth(m_bitCount)) {
        ReportUnsupported(call, "%d bits per pixel", m_bitCount);
        return false;
    }
    if (compression != BI_RGB) {
        ReportUnsupported(call, "compression %u", unsigned(compression));
        return false;
    }
    // Rows are padded to 4 bytes: a 10-pixel 4-bit row holds 40 bits, rounded up to 64 bits, so 8
    // bytes. A width of zero or less gives a stride of 0.
    m_stride = m_width > 0 ? ((size_t(m_width) * size_t(m_bitCount) + 31) / 32) * 4 : 0;
    // At 8 bits or fewer a zero colour count means the full 2^bits table; above 8 bits the table
    // holds just the announced count.
    size_t tableCount = m_bitCount <= 8 ? (colorsUsed ? colorsUsed : (1u << m_bitCount)) : colorsUsed;
    // The limit counts the entries read: at 8 bits or fewer no more than the depth can index,
    // however many the header announces.
    size_t readCount = m_bitCount <= 8 ? std::min(tableCount, size_t(1) << m_bitCount) : tableCount;
    if (!bitmap_limits::Within(planes, m_width, m_height,
                               uint64_t(m_stride) * uint64_t(m_height > 0 ? m_height : 0), readCount)) {
        ReportFailure(call, "bitmap of %d x %d pixels, %d planes, %zu table entries is beyond the limits",
                      m_width, m_height, planes, readCount);
        return false;
    }
    // Palette-index entries are 16-bit words, core tables use 3-byte triples and others 4-byte
    // quads; an 8-bit image with a 40-byte header and no count gives 40 + 256 * 4 = 1064 header
    // bytes.
    size_t entrySize = usage == DIB_PAL_COLORS ? sizeof(WORD) : core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    m_headerBytes = headerSize + tableCount * entrySize;
    if (m_headerBytes > available) {
        ReportFailure(call, "colour table cut short (%zu of %zu bytes)", available, m_headerBytes);
        return false;
    }
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) {
        ReportUnsupported(call, "colour use %u", usage);
        return false;
    }
    const auto* table = reinterpret_cast<const uint8_t*>(info) + headerSize;
    // A table longer than the depth can index (a 4-bit image with 256 entries) is read in
    // full for the layout, but only its first 2^bits entries can be reached by a pixel.
    size_t usable = std::min<size_t>(tableCount, m_bitCount <= 8 ? (size_t(1) << m_bitCount) : 256);
    for (size_t i = 0; i < usable; ++i) {
        // A palette index past the palette's end, or no palette at all, gives kOpaque instead of
        // an out-of-range read.
        if (usage == DIB_PAL_COLORS) {
            WORD index = byte_order::LoadU16(table + i * 2);
            const PALETTEENTRY* entry =
                palette && index < palette->Count() ? &palette->Entry(index) : nullptr;
            m_colors[i] = entry ? PixelFromRgb(entry->peRed, entry->peGreen, entry->peBlue) : kOpaque;
        } else {
            const uint8_t* entry = table + i * entrySize;  // blue, green, red
            m_colors[i] = PixelFromRgb(entry[2], entry[1], entry[0]);
        }
    }
    // Slots beyond the table also get kOpaque, so an index that points past a short table still
    // yields a defined pixel.
    for (size_t i = usable; i < 256; ++i)
        m_colors[i] = kOpaque;
    return true;
}

// No bounds are checked here: the caller keeps storedRow below Height, x + count within Width, and
// `bits` at least ImageBytes long.
void DibView::ReadRow(const uint8_t* bits, int storedRow, int x, int count, uint32_t* out) const {
    const uint8_t* row = bits + size_t(storedRow) * m_stride;
    switch (m_bitCount) {
        case 1:
            // Pixels are packed most significant bit first: column 10 is in byte 1, shifted right
            // by 7 - 2 = 5.
            for (int i = 0, c = x; i < count; ++i, ++c)
                out[i] = m_colors[(row[c >> 3] >> (7 - (c & 7))) & 1];
            break;
        case 4:
            // Even columns take the high nibble, odd columns the low one.
            for (int i = 0, c = x; i < count; ++i, ++c)
                out[i] = m_colors[(row[c >> 1] >> ((c & 1) ? 0 : 4)) & 15];
            break;
        case 8:
            for (int i = 0; i < count; ++i)
                out[i] = m_colors[row[x + i]];
            break;
        case 16:
            // Each pixel is two bytes at twice its column, loaded through the byte-order helper.
            for (int i = 0, c = x; i < count; ++i, ++c)
                out[i] = Pixel555(byte_order::LoadU16(row + c * 2));
            break;
        default: {
            size_t step = size_t(m_bitCount / 8);  // 24 or 32 bits: blue, green, red first
            const uint8_t* p = row + size_t(x) * step;
            for (int i = 0; i < count; ++i, p += step)
                out[i] = PixelFromRgb(p[2], p[1], p[0]);
            break;
        }
    }
}

}  // namespace port::gdi
