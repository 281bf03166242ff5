// The one 256-entry colour table that every picture and bitmap carries: a 6x6x6 colour
// cube, seven greys, and white filling the rest. Pictures are drawn only with these colours.
#pragma once

#include <array>
#include <cstdint>

struct RgbQuad {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t flags;
};

class ColourTable {
public:
    static constexpr int kCubeLevels = 6;
    static constexpr int kCubeStep = 51;
    static constexpr int kFirstGrey = 216;
    static constexpr int kGreyCount = 7;
    static constexpr int kGreyStep = 40;

    static const std::array<RgbQuad, 256>& Entries();
    static uint8_t CubeIndex(int redLevel, int greenLevel, int blueLevel) {
        return static_cast<uint8_t>(36 * redLevel + 6 * greenLevel + blueLevel);
    }
};
