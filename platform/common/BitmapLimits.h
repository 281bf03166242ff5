// What a device-independent bitmap may be. The image class refuses to load what the
// drawing layer would refuse to draw, so both read their limits from here: an image that
// loads can also be shown.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bitmap_limits {

constexpr int kPlanes = 1;
// Pixels on a side.
constexpr int64_t kMaxSide = 32768;
// Bytes of all rows together.
constexpr uint64_t kMaxImageBytes = uint64_t(1) << 30;
// Colour-table entries read: those a header announces (biClrUsed), cut to what the depth can
// index at 8 bits or fewer.
constexpr uint64_t kMaxTableEntries = 4096;

// True when a header with these fields describes a bitmap within the limits.
constexpr bool Within(int64_t planes, int64_t width, int64_t height, uint64_t imageBytes,
                      uint64_t tableEntries) {
    return planes == kPlanes && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           imageBytes <= kMaxImageBytes && tableEntries <= kMaxTableEntries;
}

}  // namespace bitmap_limits
