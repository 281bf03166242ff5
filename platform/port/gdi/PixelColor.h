// COLORREF is 0x00BBGGRR; surface pixels are 0xFFRRGGBB.
#pragma once

#include "Win32Api.h"

#include <cstdint>

namespace port::gdi {

constexpr uint32_t kOpaque = 0xFF000000u;

constexpr uint32_t PixelFromRgb(BYTE red, BYTE green, BYTE blue) {
    return kOpaque | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

constexpr uint32_t PixelFromColorRef(COLORREF color) {
    return PixelFromRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

constexpr COLORREF ColorRefFromPixel(uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// A monochrome bitmap holds black or white; a colour lands on the nearer of the two.
constexpr uint32_t MonochromePixel(uint32_t pixel) {
    unsigned sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return sum >= 384 ? 0xFFFFFFFFu : kOpaque;
}

}  // namespace port::gdi
