// Pixel addresses and the byte-per-pixel copies between 8-bit images.
#include "Dib.h"

#include "BlitAxis.h"
#include "DibLayout.h"

#include <cstring>
#include <vector>

namespace {

// -1 copies every pixel; any other value leaves out the pixels equal to its low byte.
class Transparency {
public:
    // Any value other than -1 turns keying on. The key keeps only the low byte, so 0x1FF and 255
    // both leave out pixel value 255.
    explicit Transparency(int nTransparent)
        : m_bKeyed(nTransparent != -1), m_key(static_cast<BYTE>(nTransparent)) {}

    bool IsKeyed() const { return m_bKeyed; }
    // Writes the byte unless keying is on and the byte equals the key; in that case the
    // destination keeps its old pixel.
    void Put(BYTE* pDest, BYTE value) const {
        if (!m_bKeyed || value != m_key) {
            *pDest = value;
        }
    }

private:
    bool m_bKeyed;
    BYTE m_key;
};

// Destination byte i takes source byte pColumns[i] of the row.
void SampleRow(BYTE* pDest, const BYTE* pSrcRow, const std::vector<int>& columns,
               const Transparency& transparency) {
    // Without a key every byte is written, so the per-pixel test is skipped.
    if (!transparency.IsKeyed()) {
        for (size_t i = 0; i < columns.size(); ++i) {
            pDest[i] = pSrcRow[columns[i]];
        }
        return;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        transparency.Put(pDest + i, pSrcRow[columns[i]]);
    }
}

// Destination offsets [iBegin, iEnd) of a doubled row: offset i shows source column
// xSrc + i / 2.
void DoubleRow(BYTE* pDest, const BYTE* pSrcRow, int xSrc, int64_t iBegin, int64_t iEnd,
               const Transparency& transparency) {
    if (!transparency.IsKeyed()) {
        for (int64_t i = iBegin; i < iEnd; ++i) {
            // With iBegin 3, pDest[0] takes source column xSrc + 1, since 3 >> 1 is 1, and
            // pDest[1] and pDest[2] both take xSrc + 2.
            pDest[i - iBegin] = pSrcRow[xSrc + (i >> 1)];
        }
        return;
    }
    for (int64_t i = iBegin; i < iEnd; ++i) {
        transparency.Put(pDest + (i - iBegin), pSrcRow[xSrc + (i >> 1)]);
    }
}

}  // namespace

// Rows are stored bottom-up, so row y lies height - 1 - y strides from the start of the bits. With
// height 10 and stride 12, row 0 is at byte 108 and row 9 at byte 0. The product is formed in 64
// bits before it becomes an offset, and bounds are left to the caller.
BYTE* CDIB::RowAddress(int y) const {
    const BITMAPINFOHEADER& header = m_pBMI->bmiHeader;
    const int64_t nStride = DibLayout::StrideFor(header.biBitCount, header.biWidth);
    return m_pBits + static_cast<ptrdiff_t>((header.biHeight - 1 - int64_t{y}) * nStride);
}

BYTE* CDIB::GetPixelAddress(int x, int y) {
    if (m_pBMI == nullptr || m_pBits == nullptr) {
        return nullptr;
    }
    const BITMAPINFOHEADER& header = m_pBMI->bmiHeader;
    if (x < 0 || x >= header.biWidth || y < 0 || y >= header.biHeight) {
        return nullptr;
    }
    // At 1 and 4 bits the result is the byte that holds the pixel, not its bits: at 4 bits, x = 13
    // gives byte 6.
    ptrdiff_t nOffset = 0;
    switch (header.biBitCount) {
        case 1:
            nOffset = x / 8;
            break;
        case 4:
            nOffset = x / 2;
            break;
        case 8:
            nOffset = x;
            break;
        case 16:
            nOffset = ptrdiff_t{2} * x;
            break;
        case 24:
            nOffset = ptrdiff_t{3} * x;
            break;
        // Any other depth, 32 bits included, gets no address here.
        default:
            return nullptr;
    }
    return RowAddress(y) + nOffset;
}

bool CDIB::CanBlitTo(const CDIB* pDest) const {
    // Blits move one byte per pixel, so each image needs a header, bits and exactly 8 bits per
    // pixel. A null destination fails as well.
    auto isByteImage = [](const CDIB* pDIB) {
        return pDIB != nullptr && pDIB->m_pBMI != nullptr && pDIB->m_pBits != nullptr &&
               pDIB->m_pBMI->bmiHeader.biBitCount == 8;
    };
    return isByteImage(this) && isByteImage(pDest);
}

void CDIB::CopyBits(CDIB* pDestDIB, int xDest, int yDest, int nWidth, int nHeight, int xSrc, int ySrc,
                    int nTransparent) {
    if (nWidth <= 0 || nHeight <= 0 || !CanBlitTo(pDestDIB)) {
        return;
    }
    // Each BlitAxis yields a range [Begin, End) of positions, and SourceAt and DestAt give the
    // source and destination coordinate for each one. An empty range on either axis leaves nothing
    // to copy.
    const BlitAxis columns(xDest, nWidth, pDestDIB->GetWidth(), xSrc, nWidth, GetWidth());
    const BlitAxis rows(yDest, nHeight, pDestDIB->GetHeight(), ySrc, nHeight, GetHeight());
    if (columns.IsEmpty() || rows.IsEmpty()) {
        return;
    }
    const Transparency transparency(nTransparent);
    // At one byte per pixel, the row length in bytes equals the number of positions in the column
    // range.
    const size_t nBytes = static_cast<size_t>(columns.End() - columns.Begin());
    for (int64_t k = rows.End() - 1; k >= rows.Begin(); --k) {
        const BYTE* pSrc = RowAddress(rows.SourceAt(k)) + columns.SourceAt(columns.Begin());
        BYTE* pDest = pDestDIB->RowAddress(rows.DestAt(k)) + columns.DestAt(columns.Begin());
        if (!transparency.IsKeyed()) {
            // memmove tolerates source and destination overlapping within a row, which can happen
            // when pDestDIB is this image.
            std::memmove(pDest, pSrc, nBytes);
            continue;
        }
        // With a key, each byte is tested, so pixels equal to the key leave the destination as it
        // was.
        for (size_t i = 0; i < nBytes; ++i) {
            transparency.Put(pDest + i, pSrc[i]);
        }
    }
}

void CDIB::StretchBits(CDIB* pDestDIB, int xDest, int yDest, int nWidthDest, int nHeightDest, int xSrc,
                       int ySrc, int nWidthSrc, int nHeightSrc, int nTransparent) {
    if (nWidthDest == 0 || nHeightDest == 0 || nWidthSrc == 0 || nHeightSrc == 0) {
        return;
    }
    // An exact doubling on both axes goes to DoubleBits. The products are 64-bit, so a huge source
    // size cannot overflow int. This test comes before the sign checks, so DoubleBits rejects bad
    // sizes itself.
    if (nWidthDest == int64_t{2} * nWidthSrc && nHeightDest == int64_t{2} * nHeightSrc) {
        DoubleBits(pDestDIB, xDest, yDest, xSrc, ySrc, nWidthSrc, nHeightSrc, nTransparent);
        return;
    }
    // Negative sizes do not mirror the image; they copy nothing.
    if (nWidthDest < 0 || nHeightDest < 0 || nWidthSrc < 0 || nHeightSrc < 0 || !CanBlitTo(pDestDIB)) {
        return;
    }
    const BlitAxis columns(xDest, nWidthDest, pDestDIB->GetWidth(), xSrc, nWidthSrc, GetWidth());
    const BlitAxis rows(yDest, nHeightDest, pDestDIB->GetHeight(), ySrc, nHeightSrc, GetHeight());
    if (columns.IsEmpty() || rows.IsEmpty()) {
        return;
    }
    // The sampled columns are the same on every row.
    std::vector<int> sourceColumns;
    sourceColumns.reserve(static_cast<size_t>(columns.End() - columns.Begin()));
    for (int64_t i = columns.Begin(); i < columns.End(); ++i) {
        sourceColumns.push_back(columns.SourceAt(i));
    }
    const Transparency transparency(nTransparent);
    const int xFirst = columns.DestAt(columns.Begin());
    // No source row is -1, so the first row processed is always sampled.
    int nPreviousSourceRow = -1;
    // Bottom row first; a row sampling the same source row as the one below it is a copy
    // of that row, unless transparent pixels must let the destination show through.
    for (int64_t k = rows.End() - 1; k >= rows.Begin(); --k) {
        const int nSourceRow = rows.SourceAt(k);
        BYTE* pDest = pDestDIB->RowAddress(rows.DestAt(k)) + xFirst;
        if (!transparency.IsKeyed() && nSourceRow == nPreviousSourceRow) {
            // Row k + 1 was written in the previous iteration and showed the same source row, so
            // copying it gives the same bytes as sampling again. When rows are enlarged,
            // neighbouring destination rows often share a source row.
            const BYTE* pBelow = pDestDIB->RowAddress(rows.DestAt(k + 1)) + xFirst;
            std::memmove(pDest, pBelow, sourceColumns.size());
            continue;
        }
        SampleRow(pDest, RowAddress(nSourceRow), sourceColumns, transparency);
        // Only sampled rows update the remembered source row; a copied row had the same one
        // anyway.
        nPreviousSourceRow = nSourceRow;
    }
}

void CDIB::DoubleBits(CDIB* pDestDIB, int xDest, int yDest, int xSrc, int ySrc, int nWidthSrc, int nHeightSrc,
                      int nTransparent) {
    if (nWidthSrc <= 0 || nHeightSrc <= 0 || !CanBlitTo(pDestDIB)) {
        return;
    }
    // On each axis the destination span is twice the source length, and offsets in that span map
    // to source positions by halving.
    const BlitAxis columns(xDest, int64_t{2} * nWidthSrc, pDestDIB->GetWidth(), xSrc, nWidthSrc, GetWidth());
    const BlitAxis rows(yDest, int64_t{2} * nHeightSrc, pDestDIB->GetHeight(), ySrc, nHeightSrc, GetHeight());
    if (columns.IsEmpty() || rows.IsEmpty()) {
        return;
    }
    const Transparency transparency(nTransparent);
    const int xFirst = columns.DestAt(columns.Begin());
    const size_t nBytes = static_cast<size_t>(columns.End() - columns.Begin());
    // Bottom row first. Both rows of a pair show the same source row: without transparent
    // pixels the second is a copy of the first.
    for (int64_t k = rows.End() - 1; k >= rows.Begin(); --k) {
        BYTE* pDest = pDestDIB->RowAddress(rows.DestAt(k)) + xFirst;
        // An even k pairs with k + 1, which was written just before; 4 and 5 both show source row
        // ySrc + 2. An even k whose k + 1 lies outside the range has no partner and is sampled.
        if (!transparency.IsKeyed() && (k & 1) == 0 && k + 1 < rows.End()) {
            std::memcpy(pDest, pDestDIB->RowAddress(rows.DestAt(k + 1)) + xFirst, nBytes);
            continue;
        }
        // k is an offset inside the doubled span, so k >> 1 is the source row's offset from ySrc.
        const BYTE* pSrcRow = RowAddress(static_cast<int>(ySrc + (k >> 1)));
        // Columns are also passed as offsets; pDest already sits at the first column to be
        // written.
        DoubleRow(pDest, pSrcRow, xSrc, columns.Begin(), columns.End(), transparency);
    }
}
