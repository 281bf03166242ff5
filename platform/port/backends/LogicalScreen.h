// The program's view of a display whose pixels a backend enlarges.
//
// The program works in logical pixels with the primary monitor's top-left corner at the
// origin, as on a one-monitor system of the primary monitor's size. The display works in
// its own (physical) pixels, with its own origin. This is the one place that converts
// between the two, so that every backend rounds alike.
#pragma once

#include "Backend.h"

#include <vector>

namespace port {

class LogicalScreen {
public:
    LogicalScreen() = default;
    // `scale` physical pixels a side make one logical pixel; (originX, originY) is the
    // primary monitor's top-left corner in the display's coordinates.
    LogicalScreen(int scale, int originX, int originY);

    int Scale() const { return m_scale; }

    // A distance from a window's corner: floor division, so that a point left of or above
    // the corner falls in the logical pixel that holds it.
    int ToLogical(int physical) const;
    // A window's or monitor's side: never less than one logical pixel.
    int ToLogicalLength(int physical) const;
    // A point in the display's coordinates.
    void ToLogicalPoint(int physicalX, int physicalY, int* x, int* y) const;
    Monitor ToLogical(const Monitor& physical) const;
    std::vector<Monitor> ToLogical(const std::vector<Monitor>& physical) const;

    int ToPhysicalX(int logicalX) const { return m_originX + logicalX * m_scale; }
    int ToPhysicalY(int logicalY) const { return m_originY + logicalY * m_scale; }
    int ToPhysicalLength(int logical) const { return logical * m_scale; }

private:
    int m_scale = 1;
    int m_originX = 0;
    int m_originY = 0;
};

}  // namespace port
