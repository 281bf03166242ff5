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

}  // namespace display_scale
