// Drawing on a DC in device coordinates: moves to surface coordinates, clips, and records
// the damage.
#pragma once

#include "DeviceContext.h"

namespace port::gdi {

void PaintBox(DeviceContext& dc, int left, int top, int right, int bottom, uint32_t pixel);
void PaintRegion(DeviceContext& dc, const pixman_region32_t* deviceRegion, uint32_t pixel);
void PaintLine(DeviceContext& dc, int x0, int y0, int x1, int y1, uint32_t pixel);
// Copies 32-bit pixels from memory to the DC at (x, y).
void PaintPixels(DeviceContext& dc, int x, int y, uint32_t* pixels, int width, int height, int strideBytes);

}  // namespace port::gdi
