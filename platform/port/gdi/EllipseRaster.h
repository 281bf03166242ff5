// The pixels of an elliptic region, as CreateEllipticRgn makes them.
#pragma once

#include <pixman.h>

namespace port::gdi {

// Fills `out` (initialised by the caller) with the ellipse inscribed in the box; the corners
// may come in any order.
void RasterizeEllipse(int left, int top, int right, int bottom, pixman_region32_t* out);

}  // namespace port::gdi
