// A colour while drawing: three channels from 0 to 255, kept as floats so that blending
// and gradients stay smooth until the picture is reduced to the colour table.
#pragma once

#include <algorithm>
#include <cstdint>

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;

    static constexpr Rgb Hex(uint32_t rrggbb) {
        return {static_cast<float>((rrggbb >> 16) & 0xFF), static_cast<float>((rrggbb >> 8) & 0xFF),
                static_cast<float>(rrggbb & 0xFF)};
    }
};

inline Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scale(Rgb c, float f) {
    return {std::clamp(c.r * f, 0.0f, 255.0f), std::clamp(c.g * f, 0.0f, 255.0f),
            std::clamp(c.b * f, 0.0f, 255.0f)};
}
