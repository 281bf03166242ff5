/*
 * Maps every canvas pixel to a colour-table index using an 8 x 8 ordered dither. Colours whose
 * channels differ by less than 6 count as grey. They are dithered between the two neighbouring
 * entries of a sorted grey list. Other colours are dithered channel by channel between adjacent
 * cube levels, and ColourTable::CubeIndex combines the three levels. The threshold depends only on
 * the pixel's position, so the same canvas always gives the same indices.
 */
#include "Quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ColourTable.h"

namespace {
// 8 x 8 Bayer thresholds, as fractions in (0, 1).
float Threshold(int x, int y) {
    static constexpr std::array<int, 64> kBayer = {
        0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26, 12, 44, 4,  36, 14, 46,
        6,  38, 60, 28, 52, 20, 62, 30, 54, 22, 3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27,
        49, 17, 57, 25, 15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};
    // Masking with 7 repeats the matrix every 8 pixels. The +0.5 keeps each threshold strictly
    // between 0 and 1, so a fraction of exactly 0 always keeps the lower entry and a fraction of
    // exactly 1 always takes the higher one.
    return (kBayer[(y & 7) * 8 + (x & 7)] + 0.5f) / 64.0f;
}

// A grey level on the 0–255 scale paired with its table index; GreyIndex needs kGreys sorted by
// ascending level.
struct GreyStep {
    int level;
    uint8_t index;
};

// Every grey the table holds, from the cube's diagonal and from the grey ramp.
constexpr std::array<GreyStep, 12> kGreys = {{{0, 0},
                                              {40, 217},
                                              {51, 43},
                                              {80, 218},
                                              {102, 86},
                                              {120, 219},
                                              {153, 129},
                                              {160, 220},
                                              {200, 221},
                                              {204, 172},
                                              {240, 222},
                                              {255, 215}}};

// Finds the first step at or above the level and picks between it and the step below it. For
// example, level 60 lies between 51 and 80, giving t = 9/29 ≈ 0.31, so about 31% of pixels take
// the index for 80.
uint8_t GreyIndex(float level, float threshold) {
    for (size_t i = 1; i < kGreys.size(); ++i) {
        if (level <= kGreys[i].level) {
            const GreyStep& low = kGreys[i - 1];
            const GreyStep& high = kGreys[i];
            const float t = (level - low.level) / static_cast<float>(high.level - low.level);
            return t > threshold ? high.index : low.index;
        }
    }
    return kGreys.back().index;
}

int CubeLevel(float channel, float threshold) {
    const float t = std::clamp(channel, 0.0f, 255.0f) / ColourTable::kCubeStep;
    const int low = static_cast<int>(std::floor(t));
    // Caps the top level, so the low + 1 below can never pass the last cube level.
    if (low >= ColourTable::kCubeLevels - 1) {
        return ColourTable::kCubeLevels - 1;
    }
    return t - low > threshold ? low + 1 : low;
}
}  // namespace

uint8_t Quantizer::Index(Rgb colour, int x, int y) {
    const float threshold = Threshold(x, y);
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    // A near-neutral colour such as (100, 103, 98) has a spread of 5, so it is averaged to 100.3
    // and dithered on the grey ramp instead of the cube.
    if (high - low < 6.0f) {
        return GreyIndex(std::clamp((colour.r + colour.g + colour.b) / 3, 0.0f, 255.0f), threshold);
    }
    return ColourTable::CubeIndex(CubeLevel(colour.r, threshold), CubeLevel(colour.g, threshold),
                                  CubeLevel(colour.b, threshold));
}

IndexedImage Quantizer::Reduce(const Canvas& canvas) {
    IndexedImage image{canvas.Width(), canvas.Height(), {}};
    // The size_t cast is done before multiplying, so width times height is not computed in int.
    image.indices.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.indices[static_cast<size_t>(y) * image.width + x] = Index(canvas.At(x, y), x, y);
        }
    }
    return image;
}
