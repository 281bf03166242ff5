/*
 * Assembles cursor and icon resources byte by byte with ByteWriter. Each image is a 40-byte info
 * header with its height doubled, a colour table, an XOR colour image and a 1-bit AND mask, all
 * written bottom row first. The blank cursor is a 1-bit image, and the cursor group points at that
 * image by resource identifier. IconFile puts a one-entry directory in front of a 16-colour image
 * at 4 bits per pixel.
 */
#include "CursorIconWriter.h"

#include "ByteWriter.h"

namespace {
// 32 pixels at one bit each is 4 bytes per row, which is already a multiple of four, so no padding
// is needed. Each 1-bit mask is therefore 128 bytes.
constexpr uint32_t kMonoRowBytes = 4;
constexpr uint32_t kMonoMaskBytes = kMonoRowBytes * CursorIconWriter::kSize;
// 32 pixels at four bits each is 16 bytes per row, so the colour image is 512 bytes.
constexpr uint32_t kIconRowBytes = 16;
constexpr uint32_t kIconXorBytes = kIconRowBytes * CursorIconWriter::kSize;

// The sixteen colours every display of the icon's era could show.
constexpr uint32_t kIconColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Icon and cursor images store twice their height: the colour image and the AND mask.
void WriteImageHeader(ByteWriter& out, uint16_t bitCount, uint32_t imageBytes, uint32_t coloursUsed) {
    out.U32(40);
    out.I32(CursorIconWriter::kSize);
    out.I32(CursorIconWriter::kSize * 2);
    out.U16(1);
    out.U16(bitCount);
    out.U32(0);
    out.U32(imageBytes);
    out.I32(0);
    out.I32(0);
    out.U32(coloursUsed);
    out.U32(0);
}

// The colour is given as 0xRRGGBB. Writing its low byte first produces blue, green, red, 0, the
// order of colour-table entries.
void WriteColour(ByteWriter& out, uint32_t rgb) {
    out.U8(static_cast<uint8_t>(rgb));
    out.U8(static_cast<uint8_t>(rgb >> 8));
    out.U8(static_cast<uint8_t>(rgb >> 16));
    out.U8(0);
}

void WriteIconXor(ByteWriter& out, const CursorIconWriter::IconPixels& pixels) {
    for (int y = CursorIconWriter::kSize - 1; y >= 0; --y) {
        for (int x = 0; x < CursorIconWriter::kSize; x += 2) {
            auto nibble = [&](int column) {
                const uint8_t p = pixels[y][column];
                // Transparent pixels write index 0 here and are hidden by the mask. Any other
                // value keeps only its low four bits, so 0x13 would show as colour 3.
                return static_cast<uint8_t>(p == CursorIconWriter::kTransparent ? 0 : p & 0x0F);
            };
            // Two pixels go into each byte, with the left pixel in the high nibble.
            out.U8(static_cast<uint8_t>(nibble(x) << 4 | nibble(x + 1)));
        }
    }
}

void WriteIconMask(ByteWriter& out, const CursorIconWriter::IconPixels& pixels) {
    for (int y = CursorIconWriter::kSize - 1; y >= 0; --y) {
        for (int x = 0; x < CursorIconWriter::kSize; x += 8) {
            uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // A mask bit is set wherever the pixel is transparent. The most significant bit is
                // the leftmost of the eight pixels.
                if (pixels[y][x + bit] == CursorIconWriter::kTransparent) {
                    bits |= static_cast<uint8_t>(0x80 >> bit);
                }
            }
            out.U8(bits);
        }
    }
}
}  // namespace

std::vector<uint8_t> CursorIconWriter::BlankCursorImage() {
    ByteWriter out;
    out.U16(0);  // hot spot x
    out.U16(0);  // hot spot y
    // The image data is 256 bytes, a 128-byte XOR mask plus a 128-byte AND mask, with two colours
    // in use.
    WriteImageHeader(out, 1, 2 * kMonoMaskBytes, 2);
    WriteColour(out, 0x000000);
    WriteColour(out, 0xFFFFFF);
    out.Zeros(kMonoMaskBytes);  // XOR: change nothing
    for (uint32_t i = 0; i < kMonoMaskBytes; ++i) {
        out.U8(0xFF);  // AND: keep every screen pixel
    }
    return out.Data();
}

// The directory entry ends with the image's byte count and then the identifier given as imageId.
std::vector<uint8_t> CursorIconWriter::CursorGroup(uint16_t imageId, uint32_t imageBytes) {
    ByteWriter out;
    out.U16(0);  // reserved
    out.U16(2);  // cursors
    out.U16(1);  // one image
    out.U16(kSize);
    out.U16(kSize * 2);
    out.U16(1);  // planes
    out.U16(1);  // bits per pixel
    out.U32(imageBytes);
    out.U16(imageId);
    return out.Data();
}

std::vector<uint8_t> CursorIconWriter::IconFile(const IconPixels& pixels) {
    // A 6-byte directory header plus one 16-byte entry is 22 bytes, which is where the image
    // begins.
    constexpr uint32_t kHeaderBytes = 6 + 16;
    // 40 header bytes + 64 colour-table bytes + 512 XOR bytes + 128 mask bytes gives 744.
    constexpr uint32_t kImageBytes = 40 + 16 * 4 + kIconXorBytes + kMonoMaskBytes;
    ByteWriter out;
    out.U16(0);
    out.U16(1);  // icons
    out.U16(1);
    // Width and height are single bytes here, which a size of 32 fits.
    out.U8(kSize);
    out.U8(kSize);
    out.U8(16);  // colours
    out.U8(0);
    out.U16(1);  // planes
    out.U16(4);  // bits per pixel
    out.U32(kImageBytes);
    out.U32(kHeaderBytes);

    WriteImageHeader(out, 4, kIconXorBytes + kMonoMaskBytes, 16);
    for (uint32_t colour : kIconColours) {
        WriteColour(out, colour);
    }
    WriteIconXor(out, pixels);
    WriteIconMask(out, pixels);
    return out.Data();
}
