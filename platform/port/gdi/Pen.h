// A cosmetic pen: solid and one pixel wide, or the null pen.
#pragma once

#include "GdiObject.h"

namespace port::gdi {

class Pen : public GdiObject {
public:
    Pen(int style, COLORREF color) : GdiObject(ObjectKind::Pen), m_style(style), m_color(color) {}

    COLORREF Color() const { return m_color; }
    bool IsNull() const { return m_style == PS_NULL; }
    LOGPEN Describe() const { return LOGPEN{UINT(m_style), POINT{1, 0}, m_color}; }

private:
    int m_style;
    COLORREF m_color;
};

}  // namespace port::gdi
