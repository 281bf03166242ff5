// How much to enlarge the show on a dense screen, on every platform alike.
//
// The pixel art is drawn for a screen of standard density (96 dpi). On a denser one the
// program lays itself out on a logical screen, the physical size divided by a whole
// number, and each logical pixel is shown as an exact block of that many pixels a side:
// nearest neighbour, never filtered. Below a whole factor of 2 it stays 1:1 and crisp.
#pragma once

#include <algorithm>

namespace display_scale {

constexpr double kStandardDpi = 96.0;
constexpr int kMaxScale = 4;

// 1 below 192 dpi, 2 from 192, 3 from 288, never more than kMaxScale.
constexpr int ForDpi(double dpi) {
    const int scale = static_cast<int>(dpi / kStandardDpi + 1e-6);
    return std::clamp(scale, 1, kMaxScale);
}

// What a monitor's reported physical size may be. Many report only an aspect ratio in the
// millimetre fields (16 x 9, 16 x 10) or centimetres, which would make an ordinary screen
// look several times denser than it is; no monitor is that narrow, nor outside these
// densities.
constexpr int kMinPlausibleWidthMm = 100;
constexpr double kMinPlausibleDpi = 50;
constexpr double kMaxPlausibleDpi = 600;

// The density of a monitor `widthPx` pixels and `widthMm` millimetres wide; 0 when that
// cannot be a real monitor's (unknown, an aspect ratio, or an implausible density).
constexpr double PlausibleDpi(int widthPx, int widthMm) {
    if (widthPx <= 0 || widthMm < kMinPlausibleWidthMm)
        return 0;
    const double dpi = widthPx * 25.4 / widthMm;
    return dpi >= kMinPlausibleDpi && dpi <= kMaxPlausibleDpi ? dpi : 0;
}

}  // namespace display_scale
