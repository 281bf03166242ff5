// A picture reduced to the common colour table: one table index per pixel, rows top-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;

    uint8_t At(int x, int y) const { return indices[static_cast<size_t>(y) * width + x]; }
};
