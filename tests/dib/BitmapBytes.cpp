/*
 * Builds bitmap files byte by byte from a BitmapSpec, with table entries and pixel bytes from
 * fixed formulas so each test can predict, and then spoil, exact bytes. The remaining helpers
 * write and read files in a per-test temporary folder, copy a CDIB's header block and rows into a
 * comparable snapshot, fill and read 8-bit images with a seeded pattern, and build logical
 * palettes of known colours.
 */
#include "BitmapBytes.h"

#include "ByteWriter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace dib_test {

// Red is i x 3 truncated to a byte: i = 100 gives blue 100, green 155, red 44.
RGBQUAD TableColor(int i) {
    return RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0};
}

// k = 40 gives 283 mod 256 = 27.
uint8_t PixelByte(size_t k) {
    return static_cast<uint8_t>(k * 7 + 3);
}

// Rows are padded to whole 32-bit words: width 5 at 8 bits gives (40 + 31) / 32 x 4 = 8 bytes.
size_t StrideOf(int width, int bitCount) {
    return (size_t(width) * size_t(bitCount) + 31) / 32 * 4;
}

Bytes MakeBitmapFile(const BitmapSpec& desc) {
    const int defaultEntries = desc.bitCount <= 8 ? 1 << desc.bitCount : 0;
    // A non-negative tableEntries overrides the default, so a test can give too few entries or
    // none.
    const int entries = desc.tableEntries >= 0 ? desc.tableEntries : defaultEntries;
    const size_t headerBytes = desc.core ? 12 : 40;
    const size_t entryBytes = desc.core ? 3 : 4;
    // The default 5 x 3 8-bit spec gives 14 + 40 + 256 x 4 = 1078, with 24 image bytes after it.
    const size_t offBits = 14 + headerBytes + size_t(entries) * entryBytes;
    const size_t imageBytes = StrideOf(desc.width, desc.bitCount) * size_t(desc.height);
    ByteWriter file;
    file.Tag("BM");
    file.U32(static_cast<uint32_t>(offBits + imageBytes));
    file.U32(0);  // reserved
    file.U32(static_cast<uint32_t>(offBits));
    file.U32(static_cast<uint32_t>(headerBytes));
    if (desc.core) {
        file.U16(static_cast<uint16_t>(desc.width));
        file.U16(static_cast<uint16_t>(desc.height));
        file.U16(1);
        file.U16(static_cast<uint16_t>(desc.bitCount));
    } else {
        file.I32(desc.width);
        file.I32(desc.height);
        file.U16(1);
        file.U16(static_cast<uint16_t>(desc.bitCount));
        file.U32(0);  // uncompressed
        file.U32(static_cast<uint32_t>(imageBytes));
        file.Zeros(8);  // resolution
        // clrUsed is written as given, independent of the number of entries written.
        file.U32(desc.clrUsed);
        file.U32(0);  // important colours
    }
    for (int i = 0; i < entries; ++i) {
        const RGBQUAD color = TableColor(i);
        file.U8(color.rgbBlue);
        file.U8(color.rgbGreen);
        file.U8(color.rgbRed);
        if (!desc.core) {
            file.U8(0);
        }
    }
    // Row padding bytes get the pattern too.
    for (size_t k = 0; k < imageBytes; ++k) {
        file.U8(PixelByte(k));
    }
    return file.Data();
}

ScopedTempDir::ScopedTempDir() : m_path(varno_test::MakeTempFolder("varno-dib")) {}

ScopedTempDir::~ScopedTempDir() {
    // Errors are ignored so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A fatal assertion here returns only from this helper.
    ASSERT_TRUE(out.good()) << path;
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ImageSnapshot SnapshotOf(CDIB& dib) {
    ImageSnapshot snapshot;
    // An image with no header block gives an empty snapshot.
    if (dib.m_pBMI == nullptr) {
        return snapshot;
    }
    const auto* header = reinterpret_cast<const uint8_t*>(dib.m_pBMI);
    snapshot.header.assign(header, header + CDIB::kHeaderBlockBytes);
    const size_t imageBytes = size_t(dib.GetStorageWidth()) * size_t(dib.GetHeight());
    snapshot.bits.assign(dib.m_pBits, dib.m_pBits + imageBytes);
    return snapshot;
}

uint8_t Pattern(int x, int y, int seed) {
    return static_cast<uint8_t>(x * 13 + y * 29 + seed * 71 + 1);
}

void FillPattern(CDIB& dib, int seed) {
    for (int y = 0; y < dib.GetHeight(); ++y) {
        // One byte per pixel through GetPixelAddress; padding bytes are left alone.
        for (int x = 0; x < dib.GetWidth(); ++x) {
            *dib.GetPixelAddress(x, y) = Pattern(x, y, seed);
        }
    }
}

uint8_t PixelAt(CDIB& dib, int x, int y) {
    return *dib.GetPixelAddress(x, y);
}

RGBQUAD& TableEntry(CDIB& dib, int i) {
    RGBQUAD* pColors = dib.m_pBMI->bmiColors;
    return pColors[i];
}

PALETTEENTRY PaletteColour(int i) {
    return PALETTEENTRY{BYTE(i * 12), BYTE(255 - i * 12), BYTE(i * 7 % 256), 0};
}

HPALETTE MakePalette(int nEntries) {
    std::vector<BYTE> block(sizeof(LOGPALETTE) + size_t(nEntries) * sizeof(PALETTEENTRY));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = static_cast<WORD>(nEntries);
    for (int i = 0; i < nEntries; ++i) {
        pLog->palPalEntry[i] = PaletteColour(i);
    }
    return ::CreatePalette(pLog);
}

}  // namespace dib_test
