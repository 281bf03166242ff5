/*
 * Builds the table once, on the first call, and keeps it in a function-local static. Entries are
 * stored in blue, green, red, flags order to match the bitmap colour-table layout.
 */
#include "ColourTable.h"

namespace {
std::array<RgbQuad, 256> BuildEntries() {
    std::array<RgbQuad, 256> entries{};
    for (int r = 0; r < ColourTable::kCubeLevels; ++r) {
        for (int g = 0; g < ColourTable::kCubeLevels; ++g) {
            for (int b = 0; b < ColourTable::kCubeLevels; ++b) {
                const int step = ColourTable::kCubeStep;
                // Each level times 51 spans 0 to 255. For example, red 5, green 0, blue 2 goes to
                // index 182 and holds red 255, green 0, blue 102.
                entries[ColourTable::CubeIndex(r, g, b)] = {static_cast<uint8_t>(b * step),
                                                            static_cast<uint8_t>(g * step),
                                                            static_cast<uint8_t>(r * step), 0};
            }
        }
    }
    for (int i = 0; i < ColourTable::kGreyCount; ++i) {
        // The greys are 0, 40, 80, up to 240, at indexes 216 to 222.
        const auto level = static_cast<uint8_t>(i * ColourTable::kGreyStep);
        entries[ColourTable::kFirstGrey + i] = {level, level, level, 0};
    }
    // Indexes 223 to 255 are all set to white.
    for (int i = ColourTable::kFirstGrey + ColourTable::kGreyCount; i < 256; ++i) {
        entries[i] = {255, 255, 255, 0};
    }
    return entries;
}
}  // namespace

const std::array<RgbQuad, 256>& ColourTable::Entries() {
    static const std::array<RgbQuad, 256> entries = BuildEntries();
    return entries;
}
