/*
 * Turns DIB pixels into 32-bit pixels, either drawn onto a DC or stored in a bitmap. DrawDibBlock
 * trims the requested block first to the picture and then to the clip's bounding box. It decodes
 * each row through a DibRowSource callback, which may report a row as missing, and paints each run
 * of present rows. StoreDib decodes a DIB into a bitmap's surface. BitmapFromPackedDib parses a
 * header from a byte span, checks that the bits fit in the span, and builds a 32-bit bitmap
 * through StoreDib.
 */
#include "BitmapPixels.h"

#include "Diagnostics.h"
#include "Painting.h"
#include "PixelColor.h"
#include "Raster.h"

#include <algorithm>
#include <vector>

namespace port::gdi {

namespace {

// The part of the destination worth converting: clipping happens later anyway, but a
// picture gliding mostly off screen should not be decoded in full.
bool VisibleBlock(DeviceContext& dc, int* x, int* y, int* sourceX, int* sourceTop, int* width, int* height) {
    // This uses the bounding box of the clip, not its exact shape. Subtracting the origin turns
    // the clip's surface coordinates into the DC's own. The source offsets move by as much as the
    // destination edge is trimmed, so the pixels stay aligned.
    const pixman_box32_t* clip = pixman_region32_extents(const_cast<pixman_region32_t*>(dc.Clip()));
    int left = std::max(*x, clip->x1 - dc.OriginX()), top = std::max(*y, clip->y1 - dc.OriginY());
    int right = std::min(*x + *width, clip->x2 - dc.OriginX()),
        bottom = std::min(*y + *height, clip->y2 - dc.OriginY());
    if (right <= left || bottom <= top)
        return false;
    *sourceX += left - *x;
    *sourceTop += top - *y;
    *x = left;
    *y = top;
    *width = right - left;
    *height = bottom - top;
    return true;
}

}  // namespace

void DrawDibBlock(DeviceContext& dc, const DibView& dib, const DibRowSource& rows, int x, int y, int sourceX,
                  int sourceTop, int width, int height) {
    // Keep to the picture's own pixels.
    int skipLeft = std::max(0, -sourceX), skipTop = std::max(0, -sourceTop);
    // Example: sourceX -3 gives skipLeft 3, so drawing starts 3 pixels further right, reads from
    // column 0, and the width shrinks by 3.
    x += skipLeft;
    y += skipTop;
    sourceX += skipLeft;
    sourceTop += skipTop;
    // The width is also capped to the columns the picture has right of sourceX; for example, a
    // width of 50 at sourceX 80 in a 100-wide DIB becomes 20.
    width = std::min(width - skipLeft, dib.Width() - sourceX);
    height = std::min(height - skipTop, dib.Height() - sourceTop);
    if (width <= 0 || height <= 0 || !dc.Target() ||
        !VisibleBlock(dc, &x, &y, &sourceX, &sourceTop, &width, &height))
        return;
    std::vector<uint32_t> block(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row) {
        // Missing rows leave their part of the block unset; the paint loop below skips them
        // anyway.
        const uint8_t* stored = rows(sourceTop + row);
        if (!stored)
            continue;
        uint32_t* out = &block[size_t(row) * size_t(width)];
        dib.ReadRow(stored, 0, sourceX, width, out);
    }
    // Rows the caller's bits do not hold stay as they are on the device.
    for (int first = 0; first < height;) {
        // Each run of consecutive present rows goes out in one PaintPixels call. For example, rows
        // 0–3 and 6–9 present with rows 4–5 missing give two calls, so the device keeps its pixels
        // in rows 4–5.
        if (!rows(sourceTop + first)) {
            ++first;
            continue;
        }
        int end = first + 1;
        while (end < height && rows(sourceTop + end))
            ++end;
        PaintPixels(dc, x, y + first, &block[size_t(first) * size_t(width)], width, end - first, width * 4);
        first = end;
    }
}

void StoreDib(Bitmap& bitmap, const DibView& dib, const uint8_t* bits) {
    Surface& pixels = bitmap.Pixels();
    // Only the overlap of the DIB and bitmap sizes is written; the rest of the bitmap keeps its
    // pixels. StoredRow maps each row counted from the top to its place in the bits.
    int width = std::min(dib.Width(), pixels.Width()), height = std::min(dib.Height(), pixels.Height());
    for (int row = 0; row < height; ++row) {
        uint32_t* out = pixels.Row(row);
        dib.ReadRow(bits, dib.StoredRow(row), 0, width, out);
        // On a monochrome bitmap, each decoded pixel is reduced through MonochromePixel, so later
        // blits see only the two values.
        if (bitmap.IsMonochrome())
            for (int column = 0; column < width; ++column)
                out[column] = MonochromePixel(out[column]);
    }
}

std::shared_ptr<Bitmap> BitmapFromPackedDib(std::span<const uint8_t> bytes, const char* call) {
    DibView dib;
    // The header is read in place: copy it into aligned storage first.
    std::vector<uint8_t> header(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 124 + 256 * 4));
    // The copy is padded to at least a BITMAPINFOHEADER so the parser cannot read past the vector.
    // The true byte count is passed on separately, so short input is still rejected.
    header.resize(std::max<size_t>(header.size(), sizeof(BITMAPINFOHEADER)));
    if (!dib.Parse(reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS, nullptr, call,
                   std::min(bytes.size(), header.size())))
        return nullptr;
    // The header, colour table and bits must all fit in the span; otherwise the call is reported
    // and null is returned.
    size_t needed = dib.HeaderBytes() + dib.ImageBytes();
    if (needed > bytes.size()) {
        ReportFailure(call, "bitmap bits cut short (%zu of %zu bytes)", bytes.size(), needed);
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(dib.Width(), dib.Height(), 32);
    StoreDib(*bitmap, dib, bytes.data() + dib.HeaderBytes());
    return bitmap;
}

}  // namespace port::gdi
