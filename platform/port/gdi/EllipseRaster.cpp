#include "EllipseRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace port::gdi {

// Win32 leaves out the box's last column and row: the ellipse of (0, 0, 75, 75) spans
// (0, 0, 74, 74). Each row takes the pixels whose centres lie inside that ellipse, shrunk
// by a margin of about a seventh of a pixel on its longer radius: Windows' own rasteriser
// keeps its boundary a hair inside the ideal curve, and this margin reproduces its rows for
// the show's 75 x 75 spotlights and for most other sizes.
void RasterizeEllipse(int left, int top, int right, int bottom, pixman_region32_t* out) {
    int x0 = std::min(left, right), y0 = std::min(top, bottom);
    int width = std::abs(right - left) - 1, height = std::abs(bottom - top) - 1;
    pixman_region32_fini(out);
    pixman_region32_init(out);
    if (width <= 0 || height <= 0)
        return;
    double a = width / 2.0, b = height / 2.0;
    double limit = 1.0 - 0.14 / std::max(a, b);
    std::vector<pixman_box32_t> rows;
    rows.reserve(size_t(height));
    for (int y = 0; y < height; ++y) {
        double dy = (y + 0.5 - b) / b;
        double rest = limit - dy * dy;
        if (rest < 0)
            continue;
        double half = a * std::sqrt(rest);
        int first = int(std::ceil(a - half - 0.5));
        int last = int(std::floor(a + half - 0.5));
        if (last < first)
            continue;
        rows.push_back(pixman_box32_t{x0 + first, y0 + y, x0 + last + 1, y0 + y + 1});
    }
    pixman_region32_fini(out);
    pixman_region32_init_rects(out, rows.data(), int(rows.size()));
}

}  // namespace port::gdi
