// Writes an 8-bit picture as a complete bitmap file with the common colour table.
#pragma once

#include <cstdint>
#include <vector>

#include "IndexedImage.h"

class BitmapFileWriter {
public:
    static constexpr uint32_t kPixelOffset = 14 + 40 + 256 * 4;

    // The "DIB" pictures have always carried half their length in the file header's size
    // field; the loader never reads it, and the bitmap statements want the true length.
    enum class SizeField { TrueLength, HalfLength };

    static std::vector<uint8_t> Encode(const IndexedImage& image, int32_t pelsPerMeter, SizeField sizeField);
    static uint32_t PaddedRowLength(int width) { return (static_cast<uint32_t>(width) + 3) & ~3u; }
};
