/*
 * Each function moves its device coordinates to surface coordinates by adding the DC's origin,
 * hands the work to the Raster functions with the DC's clip, and passes the box they return to
 * AddDamage. A DC with no target surface draws nothing and records no damage.
 */
#include "Painting.h"

#include "PixelColor.h"
#include "Raster.h"

namespace port::gdi {

void PaintBox(DeviceContext& dc, int left, int top, int right, int bottom, uint32_t pixel) {
    Surface* surface = dc.Target();
    // An empty or inverted box draws nothing: left 5 and right 5 give no columns.
    if (!surface || right <= left || bottom <= top)
        return;
    int dx = dc.OriginX(), dy = dc.OriginY();
    dc.AddDamage(FillBox(*surface, dc.Clip(), {left + dx, top + dy, right + dx, bottom + dy}, pixel));
}

void PaintRegion(DeviceContext& dc, const pixman_region32_t* deviceRegion, uint32_t pixel) {
    Surface* surface = dc.Target();
    if (!surface)
        return;
    pixman_region32_t area;
    pixman_region32_init(&area);
    // The region is copied so the caller's region stays in device coordinates after the
    // translation.
    pixman_region32_copy(&area, const_cast<pixman_region32_t*>(deviceRegion));
    pixman_region32_translate(&area, dc.OriginX(), dc.OriginY());
    dc.AddDamage(FillRegion(*surface, dc.Clip(), &area, pixel));
    pixman_region32_fini(&area);
}

void PaintLine(DeviceContext& dc, int x0, int y0, int x1, int y1, uint32_t pixel) {
    Surface* surface = dc.Target();
    if (!surface)
        return;
    int dx = dc.OriginX(), dy = dc.OriginY();
    dc.AddDamage(DrawLine(*surface, dc.Clip(), x0 + dx, y0 + dy, x1 + dx, y1 + dy, pixel));
}

void PaintPixels(DeviceContext& dc, int x, int y, uint32_t* pixels, int width, int height, int strideBytes) {
    Surface* surface = dc.Target();
    if (!surface || width <= 0 || height <= 0)
        return;
    // On a monochrome DC the caller's buffer is rewritten in place to black or white before the
    // copy; 0xFF808080 sums to 384 and becomes white.
    if (dc.IsMonochrome()) {
        for (int row = 0; row < height; ++row) {
            uint32_t* line =
                reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + row * strideBytes);
            for (int column = 0; column < width; ++column)
                line[column] = MonochromePixel(line[column]);
        }
    }
    dc.AddDamage(CopyPixels(*surface, dc.Clip(), x + dc.OriginX(), y + dc.OriginY(), pixels, width, height,
                            strideBytes));
}

}  // namespace port::gdi
