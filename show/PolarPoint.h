// One vertex of the rotating emblem, kept in polar form about a centre so that turning the
// emblem costs one addition per vertex.
#pragma once

#include "Win32Api.h"

class CPolarPoint {
public:
    // Angle, radius and centre 0; the screen point is left as it is.
    CPolarPoint();
    // From an offset to the centre. The centre and the screen point are not set.
    CPolarPoint(int x, int y);

    // The vertex on the screen: each polar component truncated toward zero, plus the centre.
    POINT GetPoint() const;

    double m_dAngle;   // radians, atan2 in screen coordinates (y downward)
    double m_dRadius;  // pixels
    POINT m_ptCentre;
    POINT m_ptScreen;  // the last point computed for this vertex
};
