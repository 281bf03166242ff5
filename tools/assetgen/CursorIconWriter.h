// The pointer and the program icon, in the layouts the resource compiler takes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CursorIconWriter {
public:
    static constexpr int kSize = 32;

    // The cursor image resource itself: hot spot (0, 0), then a 32 x 32 monochrome image
    // whose AND mask is all ones and XOR mask all zeros, so nothing of it ever shows.
    static std::vector<uint8_t> BlankCursorImage();
    // The cursor group that names that image by its own identifier.
    static std::vector<uint8_t> CursorGroup(uint16_t imageId, uint32_t imageBytes);

    // A complete 32 x 32, 16-colour icon file; `pixels` holds a palette index per pixel
    // (rows top-down), or kTransparent where the desktop should show through.
    static constexpr uint8_t kTransparent = 0xFF;
    using IconPixels = std::array<std::array<uint8_t, kSize>, kSize>;
    static std::vector<uint8_t> IconFile(const IconPixels& pixels);
};
