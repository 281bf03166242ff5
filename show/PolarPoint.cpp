#include "PolarPoint.h"

#include <cmath>

CPolarPoint::CPolarPoint() : m_dAngle(0.0), m_dRadius(0.0), m_ptCentre{0, 0} {}

CPolarPoint::CPolarPoint(int x, int y) : m_dAngle(std::atan2(y, x)), m_dRadius(std::sqrt(x * x + y * y)) {}

POINT CPolarPoint::GetPoint() const {
    // A cast chops toward zero whatever the floating-point rounding mode.
    const LONG dx = static_cast<LONG>(std::cos(m_dAngle) * m_dRadius);
    const LONG dy = static_cast<LONG>(std::sin(m_dAngle) * m_dRadius);
    return POINT{dx + m_ptCentre.x, dy + m_ptCentre.y};
}
