/*
 * Builds the Paint kinds used to fill shapes, each as a function from a point to a colour, and
 * provides the seeded lattice hash behind the noise and the random choices elsewhere. Each factory
 * captures its parameters by value, so a paint does not depend on the variables it was built from.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Paint::Paint(Rgb colour) : m_function([colour](float, float) { return colour; }) {}

Paint Paint::Linear(float x0, float y0, Rgb from, float x1, float y1, Rgb to) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    return Paint([=](float x, float y) {
        // t is the point projected onto the from→to axis, divided by its squared length and
        // clamped: with x0 = 0 and x1 = 10, x = 5 gives 0.5. When both ends coincide, the floor on
        // the squared length keeps t at 0, so everything is `from`.
        const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.0f, 1.0f);
        return Mix(from, to, t);
    });
}

Paint Paint::Radial(float cx, float cy, float radius, Rgb centre, Rgb edge) {
    return Paint([=](float x, float y) {
        const float t = std::min(std::hypot(x - cx, y - cy) / radius, 1.0f);
        return Mix(centre, edge, t);
    });
}

Paint Paint::Stripes(float angleDegrees, float period, Rgb first, Rgb second) {
    const float angle = angleDegrees * std::numbers::pi_v<float> / 180;
    const float ux = std::cos(angle);
    const float uy = std::sin(angle);
    return Paint([=](float x, float y) {
        const float along = (x * ux + y * uy) / period;
        const float phase = along - std::floor(along);
        // A soft edge of about one pixel between the bands.
        const float edge = std::clamp((std::abs(phase - 0.5f) - 0.25f) * period + 0.5f, 0.0f, 1.0f);
        return Mix(second, first, edge);
    });
}

float LatticeRandom(uint32_t seed, int x, int y) {
    uint32_t h =
        seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeping the low 24 bits and dividing by 2^24 gives a value in [0, 1) that a float holds
    // exactly.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

Paint Paint::Noise(uint32_t seed, float cellSize, Rgb low, Rgb high) {
    return Paint([=](float x, float y) {
        const float gx = x / cellSize;
        const float gy = y / cellSize;
        const int ix = static_cast<int>(std::floor(gx));
        const int iy = static_cast<int>(std::floor(gy));
        const float fx = gx - ix;
        const float fy = gy - iy;
        // Smoothstep weights blend the four lattice values around the point, so the colour changes
        // smoothly across cell borders. cellSize must not be zero.
        const float sx = fx * fx * (3 - 2 * fx);
        const float sy = fy * fy * (3 - 2 * fy);
        const float top = LatticeRandom(seed, ix, iy) * (1 - sx) + LatticeRandom(seed, ix + 1, iy) * sx;
        const float bottom =
            LatticeRandom(seed, ix, iy + 1) * (1 - sx) + LatticeRandom(seed, ix + 1, iy + 1) * sx;
        return Mix(low, high, top * (1 - sy) + bottom * sy);
    });
}
