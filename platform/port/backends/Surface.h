// A 32-bit x8r8g8b8 pixel buffer that a window draws into.
//
// Backends create the surfaces of their windows; GDI draws into them and records the
// rectangles it touched, so that presenting a frame uploads only what changed.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>

namespace port {

class Surface {
public:
    // A surface that owns its pixels, cleared to black.
    Surface(int width, int height);
    // A surface over pixels owned by someone else (a backend's window buffer).
    Surface(uint32_t* pixels, int width, int height, int strideBytes);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    uint32_t* Pixels() const { return m_pixels; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_stride; }
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(m_pixels) + y * m_stride);
    }

    // A pixman image over the pixels, for composites.
    pixman_image_t* Image() const { return m_image; }

    // Damage: what drawing changed since the last presentation, in surface coordinates.
    void AddDamage(const pixman_region32_t* region);
    void AddDamage(int x, int y, int width, int height);
    void AddDamageAll();
    bool HasDamage() const;
    // Moves the accumulated damage into `out` (initialised by the caller) and clears it.
    void TakeDamage(pixman_region32_t* out);

private:
    std::unique_ptr<uint32_t[]> m_owned;
    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    pixman_image_t* m_image = nullptr;
    pixman_region32_t m_damage;
};

}  // namespace port
