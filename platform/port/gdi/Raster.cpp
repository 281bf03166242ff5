/*
 * Raster primitives on a 32-bit Surface, each clipped by a pixman region in surface coordinates.
 * The drawing functions return a box covering the pixels they may have changed, or kNoBox when
 * none changed. Fills and copies first cut their work to the clip's extents, then write rectangle
 * by rectangle through the clip, with a direct path when the clip is one rectangle. Lines follow
 * LineRaster's pixel rule, and glyphs are composited by pixman with the clip set on the target
 * image only for that call.
 */
#include "Raster.h"

#include "LineRaster.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace port::gdi {

namespace {

// The pixman region calls used here take non-const pointers even when they only read.
pixman_region32_t* Mutable(const pixman_region32_t* region) {
    return const_cast<pixman_region32_t*>(region);
}

const pixman_box32_t& Extents(const pixman_region32_t* clip) {
    return *pixman_region32_extents(Mutable(clip));
}

// A clip of at most one rectangle equals its extents, so filling the box clamped to those extents
// covers exactly the clipped pixels.
bool IsSingleBox(const pixman_region32_t* clip) {
    return pixman_region32_n_rects(Mutable(clip)) <= 1;
}

// wchar_t is 32 bits here, and the C library's wide fill is the vectorised one.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));

// The box must lie inside the surface; wmemset stores `width` 32-bit values per row because
// wchar_t is 32 bits here.
void FillRaw(Surface& surface, const pixman_box32_t& box, uint32_t pixel) {
    size_t width = size_t(box.x2 - box.x1);
    for (int y = box.y1; y < box.y2; ++y)
        std::wmemset(reinterpret_cast<wchar_t*>(surface.Row(y) + box.x1), wchar_t(pixel), width);
}

// Copies the rows of every rectangle of `area` (target coordinates) from `source`, which
// is offset by (dx, dy) from the target. Source and target are different memory.
void CopyRows(Surface& target, const pixman_region32_t* area, const uint32_t* source, size_t sourceStride,
              int dx, int dy) {
    // Target pixel (x, y) reads source (x + dx, y + dy); CopyPixels passes dx = -targetX, so with
    // targetX 10 a box starting at x 12 reads source column 2.
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(Mutable(area), &count);
    for (int i = 0; i < count; ++i) {
        const pixman_box32_t& box = boxes[i];
        size_t width = size_t(box.x2 - box.x1);
        for (int y = box.y1; y < box.y2; ++y)
            std::copy_n(source + size_t(y + dy) * sourceStride + size_t(box.x1 + dx), width,
                        target.Row(y) + box.x1);
    }
}

// The clip's pixels inside a box.
void ClipToBox(pixman_region32_t* out, const pixman_region32_t* clip, const pixman_box32_t& box) {
    pixman_region32_init(out);
    // pixman takes an origin plus width and height, so the box's corners are turned into sizes.
    pixman_region32_intersect_rect(out, Mutable(clip), box.x1, box.y1, unsigned(box.x2 - box.x1),
                                   unsigned(box.y2 - box.y1));
}

}  // namespace

pixman_box32_t IntersectBoxes(const pixman_box32_t& a, const pixman_box32_t& b) {
    pixman_box32_t box{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2),
                       std::min(a.y2, b.y2)};
    // A non-overlapping pair collapses to kNoBox: {0,0,10,10} with {20,0,30,10} gives x1 20 and x2
    // 10, which is empty.
    return IsEmptyBox(box) ? kNoBox : box;
}

bool IsEmptyBox(const pixman_box32_t& box) {
    return box.x2 <= box.x1 || box.y2 <= box.y1;
}

pixman_box32_t FillBox(Surface& surface, const pixman_region32_t* clip, const pixman_box32_t& box,
                       uint32_t pixel) {
    // Clamping to the clip's extents first lets a box wholly outside the clip return without
    // building a region.
    pixman_box32_t bounds = IntersectBoxes(box, Extents(clip));
    if (IsEmptyBox(bounds))
        return kNoBox;
    if (IsSingleBox(clip)) {
        FillRaw(surface, bounds, pixel);
        return bounds;
    }
    pixman_region32_t area;
    // The unclamped box becomes a region, and FillRegion fills only its overlap with the clip's
    // rectangles.
    pixman_region32_init_rect(&area, box.x1, box.y1, unsigned(box.x2 - box.x1), unsigned(box.y2 - box.y1));
    pixman_box32_t changed = FillRegion(surface, clip, &area, pixel);
    pixman_region32_fini(&area);
    return changed;
}

pixman_box32_t FillRegion(Surface& surface, const pixman_region32_t* clip, const pixman_region32_t* area,
                          uint32_t pixel) {
    pixman_region32_t visible;
    pixman_region32_init(&visible);
    pixman_region32_intersect(&visible, Mutable(area), Mutable(clip));
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&visible, &count);
    for (int i = 0; i < count; ++i)
        FillRaw(surface, boxes[i], pixel);
    // The returned box bounds what was actually filled, not the requested area.
    pixman_box32_t changed = count ? Extents(&visible) : kNoBox;
    pixman_region32_fini(&visible);
    return changed;
}

pixman_box32_t CopyBlock(Surface& target, const pixman_region32_t* clip, int targetX, int targetY,
                         Surface& source, int sourceX, int sourceY, int width, int height) {
    // Source and target may overlap, so the whole block is read into a private buffer, with a
    // stride of width * 4 bytes, before any target pixel is written.
    if (&source == &target) {
        // An overlapping copy goes through a private copy of the source block.
        std::vector<uint32_t> copy(size_t(width) * size_t(height));
        for (int row = 0; row < height; ++row)
            std::copy_n(source.Row(sourceY + row) + sourceX, width, &copy[size_t(row) * size_t(width)]);
        return CopyPixels(target, clip, targetX, targetY, copy.data(), width, height, width * 4);
    }
    // Separate surfaces are read in place from (sourceX, sourceY), using the source's own byte
    // stride.
    return CopyPixels(target, clip, targetX, targetY, source.Row(sourceY) + sourceX, width, height,
                      source.Stride());
}

pixman_box32_t CopyPixels(Surface& target, const pixman_region32_t* clip, int targetX, int targetY,
                          const uint32_t* pixels, int width, int height, int strideBytes) {
    pixman_box32_t box = IntersectBoxes({targetX, targetY, targetX + width, targetY + height}, Extents(clip));
    if (IsEmptyBox(box))
        return kNoBox;
    pixman_region32_t area;
    ClipToBox(&area, clip, box);
    // The byte stride becomes a pixel stride, and the negated target origin maps target
    // coordinates back to buffer coordinates.
    CopyRows(target, &area, pixels, size_t(strideBytes / 4), -targetX, -targetY);
    // A clip with holes over the whole box leaves the area empty, so nothing changed.
    pixman_box32_t changed = pixman_region32_not_empty(&area) ? Extents(&area) : kNoBox;
    pixman_region32_fini(&area);
    return changed;
}

pixman_box32_t DrawLine(Surface& target, const pixman_region32_t* clip, int x0, int y0, int x1, int y1,
                        uint32_t pixel) {
    // The span includes both endpoints, hence the +1: (2,3) to (5,1) gives {2,1,6,4}.
    pixman_box32_t span{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
    pixman_box32_t box = IntersectBoxes(span, Extents(clip));
    // A zero-length line has no steps and plots no pixel.
    if (IsEmptyBox(box) || (x0 == x1 && y0 == y1))
        return kNoBox;
    uint32_t* pixels = target.Pixels();
    size_t stride = size_t(target.Stride() / 4);
    // When the whole span lies inside the clip, StrokeLine writes with no per-pixel test;
    // otherwise WalkLine visits the same pixels and tests each against the clip.
    if (pixman_region32_contains_rectangle(Mutable(clip), &span) == PIXMAN_REGION_IN) {
        StrokeLine(pixels, ptrdiff_t(stride), x0, y0, x1, y1, pixel);
    } else {
        WalkLine(x0, y0, x1, y1, [&](int x, int y) {
            if (pixman_region32_contains_point(Mutable(clip), x, y, nullptr))
                pixels[size_t(y) * stride + size_t(x)] = pixel;
        });
    }
    // The box is the clamped span, so it may cover pixels left unwritten, such as the end point.
    return box;
}

pixman_box32_t DrawGlyph(Surface& target, const pixman_region32_t* clip, int x, int baseline,
                         const Glyph& glyph, uint32_t pixel) {
    if (glyph.width == 0 || glyph.height == 0)
        return kNoBox;
    // glyph.left offsets from the pen position, and glyph.top is the height above the baseline:
    // baseline 20 with top 15 starts at row 5.
    int left = x + glyph.left, top = baseline - glyph.top;
    pixman_box32_t box = IntersectBoxes({left, top, left + glyph.width, top + glyph.height}, Extents(clip));
    if (IsEmptyBox(box))
        return kNoBox;
    // Multiplying by 0x101 widens each 8-bit channel to 16 bits, so 0xFF becomes 0xFFFF and 0x80
    // becomes 0x8080.
    pixman_color_t color = {uint16_t(((pixel >> 16) & 0xFF) * 0x101), uint16_t(((pixel >> 8) & 0xFF) * 0x101),
                            uint16_t((pixel & 0xFF) * 0x101), 0xFFFF};
    pixman_image_t* fill = pixman_image_create_solid_fill(&color);
    // The coverage bytes are wrapped as an a8 mask without copying; the cast only satisfies
    // pixman's non-const parameter.
    pixman_image_t* mask = pixman_image_create_bits(
        PIXMAN_a8, glyph.width, glyph.height,
        reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(glyph.coverage.data())), glyph.stride);
    pixman_image_t* image = target.Image();
    // The clip is set on the surface's image just for this composite and cleared afterwards, so
    // later uses of that image are not clipped by it.
    pixman_image_set_clip_region32(image, Mutable(clip));
    // OVER through the coverage mask blends by coverage: 255 writes the pen colour, and 0 leaves
    // the pixel unchanged.
    pixman_image_composite32(PIXMAN_OP_OVER, fill, mask, image, 0, 0, 0, 0, left, top, glyph.width,
                             glyph.height);
    pixman_image_set_clip_region32(image, nullptr);
    // Both temporary images are released here; the target image is left referenced.
    pixman_image_unref(mask);
    pixman_image_unref(fill);
    return box;
}

}  // namespace port::gdi
