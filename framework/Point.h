// A POINT with constructors and comparison, as message handlers receive it.
#pragma once

#include "Win32Api.h"

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int initX, int initY) : POINT{initX, initY} {}
    explicit CPoint(const POINT& pt) : POINT(pt) {}

    bool operator==(const POINT& other) const { return x == other.x && y == other.y; }
    bool operator!=(const POINT& other) const { return !(*this == other); }
    // Two CPoints match these exactly, so C++20's reversed candidates cannot tie with them.
    bool operator==(const CPoint& other) const { return *this == static_cast<const POINT&>(other); }
    bool operator!=(const CPoint& other) const { return !(*this == other); }
};
