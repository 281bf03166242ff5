// Which pixels a one-pixel line covers, by Win32's rule.
//
// The line runs along its major axis (x when |dx| >= |dy|) from the start point up to,
// but not including, the end point. At each step the minor coordinate is the exact one
// rounded to the nearest pixel, halves rounding toward negative infinity. The pixel set
// depends only on the two points and their order, so retracing a line covers exactly the
// pixels it covered before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace port::gdi {

template <typename Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot&& plot) {
    int dx = x1 - x0, dy = y1 - y0;
    bool xMajor = std::abs(dx) >= std::abs(dy);
    int steps = xMajor ? std::abs(dx) : std::abs(dy);
    int minorDelta = xMajor ? dy : dx;
    int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    // minor = ceil((2 * minorDelta * i - steps) / (2 * steps)), kept incrementally as
    // minor * q - remainder with 0 <= remainder < q.
    long long q = 2LL * steps, remainder = steps, twiceDelta = 2LL * minorDelta;
    int minor = 0;
    for (int i = 0; i < steps; ++i) {
        if (xMajor)
            plot(x0 + majorStep * i, y0 + minor);
        else
            plot(x0 + minor, y0 + majorStep * i);
        remainder -= twiceDelta;
        if (remainder < 0) {
            ++minor;
            remainder += q;
        } else if (remainder >= q) {
            --minor;
            remainder -= q;
        }
    }
}

// The same pixels as WalkLine, written straight into 32-bit rows `stride` pixels apart;
// every pixel of the line must lie inside the buffer.
inline void StrokeLine(uint32_t* pixels, ptrdiff_t stride, int x0, int y0, int x1, int y1, uint32_t pixel) {
    int dx = x1 - x0, dy = y1 - y0;
    bool xMajor = std::abs(dx) >= std::abs(dy);
    int steps = xMajor ? std::abs(dx) : std::abs(dy);
    int minorDelta = xMajor ? dy : dx;
    ptrdiff_t majorMove = xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? stride : -stride);
    ptrdiff_t minorMove = xMajor ? stride : 1;
    // Coordinates are far below 2^29, so the doubled terms fit an int.
    int q = 2 * steps, remainder = steps, twiceDelta = 2 * std::abs(minorDelta);
    uint32_t* p = pixels + ptrdiff_t(y0) * stride + x0;
    if (minorDelta >= 0) {
        for (int i = 0; i < steps; ++i, p += majorMove) {
            *p = pixel;
            remainder -= twiceDelta;
            if (remainder < 0) {
                p += minorMove;
                remainder += q;
            }
        }
    } else {
        for (int i = 0; i < steps; ++i, p += majorMove) {
            *p = pixel;
            remainder += twiceDelta;
            if (remainder >= q) {
                p -= minorMove;
                remainder -= q;
            }
        }
    }
}

}  // namespace port::gdi
