// Which pixels a one-pixel line covers, by Win32's rule.
//
// The line runs along its major axis (x when |dx| >= |dy|) from the start point up to,
// but not including, the end point. At each step the minor coordinate is the exact one
// rounded to the nearest pixel, halves rounding toward negative infinity. The pixel set
// depends only on the two points and their order, so retracing a line covers exactly the
// pixels it covered before.
#pragma once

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

}  // namespace port::gdi
