// A solid brush (or the null brush, which paints nothing).
#pragma once

#include "GdiObject.h"

namespace port::gdi {

class Brush : public GdiObject {
public:
    static Brush Solid(COLORREF color) { return Brush(color, false); }
    static Brush Hollow() { return Brush(0, true); }
    Brush(COLORREF color, bool hollow) : GdiObject(ObjectKind::Brush), m_color(color), m_hollow(hollow) {}

    COLORREF Color() const { return m_color; }
    bool IsHollow() const { return m_hollow; }
    LOGBRUSH Describe() const { return LOGBRUSH{m_hollow ? UINT{BS_NULL} : UINT{BS_SOLID}, m_color, 0}; }

private:
    COLORREF m_color;
    bool m_hollow;
};

}  // namespace port::gdi
