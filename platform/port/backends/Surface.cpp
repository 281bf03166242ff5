/*
 * Holds a pixel buffer, a pixman image over it and a damage region. The first constructor
 * allocates the pixels and paints them opaque black; the second wraps a caller's buffer with its
 * stride. Damage is unioned, clipped to the surface and handed out by TakeDamage, which clears it.
 * Each presentation therefore sees only what changed since the one before.
 */
#include "Surface.h"

#include <algorithm>
#include <cstddef>

namespace port {

// Filled by pixman rather than by a loop of ours: a window's pixels are set once, at its
// size, and instrumented builds would otherwise count every pixel of it.
Surface::Surface(int width, int height)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0), m_stride(m_width * 4) {
    // Sizes were already clamped to 0 or more. Multiplying in size_t keeps a large window from
    // overflowing int.
    const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    // One element is allocated at least, so a 0×0 surface still has a non-null pixel pointer.
    m_owned.reset(new uint32_t[count > 0 ? count : 1]);
    m_pixels = m_owned.get();
    // pixman_fill takes its stride in 32-bit words, hence m_stride / 4. When it declines,
    // std::fill_n writes the same value.
    if (count > 0 && !pixman_fill(m_pixels, m_stride / 4, 32, 0, 0, m_width, m_height, 0xFF000000u))
        std::fill_n(m_pixels, count, 0xFF000000u);
    // The image shares these pixels rather than copying them; the destructor releases the image's
    // reference.
    m_image = pixman_image_create_bits(PIXMAN_x8r8g8b8, m_width, m_height, m_pixels, m_stride);
    pixman_region32_init(&m_damage);
}

Surface::Surface(uint32_t* pixels, int width, int height, int strideBytes)
    : m_pixels(pixels), m_width(width), m_height(height), m_stride(strideBytes) {
    m_image = pixman_image_create_bits(PIXMAN_x8r8g8b8, m_width, m_height, m_pixels, m_stride);
    pixman_region32_init(&m_damage);
}

Surface::~Surface() {
    if (m_image)
        pixman_image_unref(m_image);
    pixman_region32_fini(&m_damage);
}

void Surface::AddDamage(const pixman_region32_t* region) {
    pixman_region32_union(&m_damage, &m_damage, const_cast<pixman_region32_t*>(region));
    // The clip keeps damage inside the surface: a rectangle at x = -5 of width 10 leaves only
    // columns 0 to 4.
    pixman_region32_intersect_rect(&m_damage, &m_damage, 0, 0, m_width, m_height);
}

void Surface::AddDamage(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    pixman_region32_union_rect(&m_damage, &m_damage, x, y, width, height);
    pixman_region32_intersect_rect(&m_damage, &m_damage, 0, 0, m_width, m_height);
}

void Surface::AddDamageAll() {
    // The region is replaced outright rather than unioned, since the whole surface covers any
    // earlier damage.
    pixman_region32_fini(&m_damage);
    pixman_region32_init_rect(&m_damage, 0, 0, m_width, m_height);
}

bool Surface::HasDamage() const {
    return pixman_region32_not_empty(const_cast<pixman_region32_t*>(&m_damage));
}

void Surface::TakeDamage(pixman_region32_t* out) {
    // The caller's region must already be initialised; the copy overwrites it.
    pixman_region32_copy(out, &m_damage);
    pixman_region32_clear(&m_damage);
}

}  // namespace port
