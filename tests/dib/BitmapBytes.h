// Bitmap files made in memory, so that each test states the exact bytes it feeds the
// loader, and small helpers for files and image contents.
#pragma once

#include "ByteOrder.h"
#include "ByteReader.h"
#include "Dib.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dib_test {

using Bytes = std::vector<uint8_t>;

// Offsets of the fields the tests spoil, from the start of the bitmap.
constexpr size_t kAtType = 0;
constexpr size_t kAtFileSize = 2;
constexpr size_t kAtOffBits = 10;
constexpr size_t kAtHeaderSize = 14;
constexpr size_t kAtWidth = 18;
constexpr size_t kAtHeight = 22;
constexpr size_t kAtBitCount = 28;
constexpr size_t kAtCompression = 30;
constexpr size_t kAtClrUsed = 46;
constexpr size_t kAtInfoTable = 54;

struct BitmapSpec {
    int width = 5;
    int height = 3;
    int bitCount = 8;
    int tableEntries = -1;  // -1: the default count for the depth (none above 8 bits)
    DWORD clrUsed = 0;
    bool core = false;  // a 12-byte core header with three-byte table entries
};

// A sound bitmap file: table entry i is TableColor(i), pixel byte k of the rows is
// PixelByte(k), bfSize is the file's length and bfOffBits follows the table.
Bytes MakeBitmapFile(const BitmapSpec& desc);
RGBQUAD TableColor(int i);
uint8_t PixelByte(size_t k);
size_t StrideOf(int width, int bitCount);

// The tests spoil fields of bitmaps in place.
using byte_order::PatchU16;
using byte_order::PatchU32;

// A folder of its own for one test, removed with everything in it.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    std::string File(const std::string& name) const { return m_path + "/" + name; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);

// The image's header block and rows as bytes, to compare images or to see that one
// stayed as it was.
struct ImageSnapshot {
    Bytes header;
    Bytes bits;
    bool operator==(const ImageSnapshot&) const = default;
};
ImageSnapshot SnapshotOf(CDIB& dib);

// An 8-bit image whose pixel (x, y) is Pattern(x, y, seed).
uint8_t Pattern(int x, int y, int seed);
void FillPattern(CDIB& dib, int seed);
uint8_t PixelAt(CDIB& dib, int x, int y);
// Table slot i of the image's header block.
RGBQUAD& TableEntry(CDIB& dib, int i);

// Entry i of the test palettes: distinct, far apart colours.
PALETTEENTRY PaletteColour(int i);
// A logical palette of `nEntries` entries, entry i being PaletteColour(i); the caller owns it.
HPALETTE MakePalette(int nEntries);

}  // namespace dib_test
