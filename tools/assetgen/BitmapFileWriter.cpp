/*
 * Serialises an 8-bit indexed image into one bitmap file held in memory. The layout is a 14-byte
 * file header, a 40-byte info header, the shared 256-entry colour table, and then the pixel rows.
 * kPixelOffset is the sum of those first three parts, so the pixels always start at byte 1078.
 */
#include "BitmapFileWriter.h"

#include "ByteWriter.h"
#include "ColourTable.h"

std::vector<uint8_t> BitmapFileWriter::Encode(const IndexedImage& image, int32_t pelsPerMeter,
                                              SizeField sizeField) {
    // Each stored row is padded to a multiple of four bytes, so a width of 30 gives a rowLength of
    // 32 and two zero bytes after every row.
    const uint32_t rowLength = PaddedRowLength(image.width);
    const uint32_t pixelBytes = rowLength * static_cast<uint32_t>(image.height);
    const uint32_t fileLength = kPixelOffset + pixelBytes;

    ByteWriter out;
    out.Tag("BM");
    // HalfLength uses integer division, so a file of 2079 bytes records 1039 here.
    out.U32(sizeField == SizeField::HalfLength ? fileLength / 2 : fileLength);
    out.U16(0);
    out.U16(0);
    out.U32(kPixelOffset);

    out.U32(40);
    out.I32(image.width);
    out.I32(image.height);  // positive: bottom-up rows
    out.U16(1);
    out.U16(8);
    out.U32(0);
    out.U32(pixelBytes);
    out.I32(pelsPerMeter);
    out.I32(pelsPerMeter);
    out.U32(0);
    out.U32(0);

    for (const RgbQuad& entry : ColourTable::Entries()) {
        out.U8(entry.blue);
        out.U8(entry.green);
        out.U8(entry.red);
        out.U8(entry.flags);
    }

    // Rows are written from the bottom of the image upward, which matches the positive height in
    // the info header.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            out.U8(image.At(x, y));
        }
        out.Zeros(rowLength - static_cast<uint32_t>(image.width));
    }
    return out.Data();
}
