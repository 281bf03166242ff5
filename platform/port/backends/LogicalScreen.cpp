/*
 * Converts the display's physical coordinates and sizes into the program's logical ones. It
 * subtracts the primary monitor's origin and then divides by the scale; the reverse conversions
 * are inline multiplications in the header.
 */
#include "LogicalScreen.h"

#include <algorithm>

namespace port {

LogicalScreen::LogicalScreen(int scale, int originX, int originY)
    : m_scale(std::max(scale, 1)), m_originX(originX), m_originY(originY) {}

int LogicalScreen::ToLogical(int physical) const {
    // With scale 2, -1 gives -((1+1)/2) = -1 and -3 gives -2, where plain division would give 0
    // and -1.
    return physical >= 0 ? physical / m_scale : -((-physical + m_scale - 1) / m_scale);
}

int LogicalScreen::ToLogicalLength(int physical) const {
    // With scale 3, a 2-pixel side gives 1 rather than 0.
    return std::max(physical / m_scale, 1);
}

void LogicalScreen::ToLogicalPoint(int physicalX, int physicalY, int* x, int* y) const {
    *x = ToLogical(physicalX - m_originX);
    *y = ToLogical(physicalY - m_originY);
}

Monitor LogicalScreen::ToLogical(const Monitor& physical) const {
    Monitor logical = physical;
    ToLogicalPoint(physical.x, physical.y, &logical.x, &logical.y);
    logical.width = ToLogicalLength(physical.width);
    logical.height = ToLogicalLength(physical.height);
    return logical;
}

std::vector<Monitor> LogicalScreen::ToLogical(const std::vector<Monitor>& physical) const {
    std::vector<Monitor> logical;
    logical.reserve(physical.size());
    for (const Monitor& monitor : physical)
        logical.push_back(ToLogical(monitor));
    return logical;
}

}  // namespace port
