// Pixel work on a surface under a clip region (both in surface coordinates). Each call
// returns the box it may have changed, for the caller's damage.
#pragma once

#include "FontFace.h"
#include "backends/Surface.h"

#include <pixman.h>

#include <cstdint>
#include <functional>

namespace port::gdi {

constexpr pixman_box32_t kNoBox = {0, 0, 0, 0};

pixman_box32_t IntersectBoxes(const pixman_box32_t& a, const pixman_box32_t& b);
bool IsEmptyBox(const pixman_box32_t& box);

pixman_box32_t FillBox(Surface& surface, const pixman_region32_t* clip, const pixman_box32_t& box,
                       uint32_t pixel);
pixman_box32_t FillRegion(Surface& surface, const pixman_region32_t* clip, const pixman_region32_t* area,
                          uint32_t pixel);
// Copies a width x height block; `source` may be the same surface, overlapping or not.
pixman_box32_t CopyBlock(Surface& target, const pixman_region32_t* clip, int targetX, int targetY,
                         Surface& source, int sourceX, int sourceY, int width, int height);
// Copies a block of 32-bit pixels held in memory (rows `strideBytes` apart).
pixman_box32_t CopyPixels(Surface& target, const pixman_region32_t* clip, int targetX, int targetY,
                          const uint32_t* pixels, int width, int height, int strideBytes);
pixman_box32_t DrawLine(Surface& target, const pixman_region32_t* clip, int x0, int y0, int x1, int y1,
                        uint32_t pixel);
// Blends a glyph's coverage in `pixel`'s colour with its origin at (x, baseline).
pixman_box32_t DrawGlyph(Surface& target, const pixman_region32_t* clip, int x, int baseline,
                         const Glyph& glyph, uint32_t pixel);

}  // namespace port::gdi
