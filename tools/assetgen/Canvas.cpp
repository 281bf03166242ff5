/*
 * Keeps one RGB value per pixel in row-major order and paints by sampling a Paint at pixel
 * centres. A shape fill turns the shape's distance function into a one-pixel soft edge and blends
 * the paint in, scaled by opacity. Vignette darkens each pixel by its squared distance from the
 * centre.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height, Rgb background)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, background) {}

void Canvas::Fill(const Paint& paint) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            m_pixels[static_cast<size_t>(y) * m_width + x] = paint.At(x + 0.5f, y + 0.5f);
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    Fill(shape, paint, [opacity](float, float) { return opacity; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint,
                  const std::function<float(float x, float y)>& opacity) {
    // The bounds are widened by one pixel and clipped to the canvas, so only pixels the soft edge
    // can reach are visited.
    const Box box = shape.bounds.Inflated(1);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.top)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(box.right)));
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(box.bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float cx = x + 0.5f;
            const float cy = y + 0.5f;
            // A distance of -0.5 or less gives full coverage, exactly 0 gives 0.5, and +0.5 or
            // more gives none, which leaves an anti-aliased edge about one pixel wide.
            const float coverage = std::clamp(0.5f - shape.distance(cx, cy), 0.0f, 1.0f);
            if (coverage > 0) {
                Blend(x, y, paint.At(cx, cy), coverage * opacity(cx, cy));
            }
        }
    }
}

void Canvas::Blend(int x, int y, Rgb colour, float alpha) {
    // Coordinates off the canvas are ignored, so callers may blend past the edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    Rgb& pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
    pixel = Mix(pixel, colour, std::clamp(alpha, 0.0f, 1.0f));
}

void Canvas::Vignette(float strength) {
    const float cx = m_width / 2.0f;
    const float cy = m_height / 2.0f;
    const float reach = std::hypot(cx, cy);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // d is 0 at the centre and close to 1 at the corners. With strength 0.5, a corner
            // pixel keeps about half its brightness and a pixel halfway out keeps about 0.875.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / reach;
            Rgb& pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
            pixel = Scale(pixel, 1.0f - strength * d * d);
        }
    }
}
