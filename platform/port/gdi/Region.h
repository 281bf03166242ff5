// A region: a set of pixels kept as y-x banded rectangles (a pixman region).
#pragma once

#include "GdiObject.h"

#include <pixman.h>

namespace port::gdi {

class Region : public GdiObject {
public:
    Region();
    Region(int left, int top, int right, int bottom);
    ~Region() override;

    pixman_region32_t* Pixels() { return &m_region; }
    const pixman_region32_t* Pixels() const { return &m_region; }
    void Assign(const pixman_region32_t* other);
    void SetRect(int left, int top, int right, int bottom);
    void Offset(int dx, int dy) { pixman_region32_translate(&m_region, dx, dy); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    RECT Box() const;

private:
    pixman_region32_t m_region;
};

// The Win32 complexity code of any pixman region.
int RegionComplexity(const pixman_region32_t* region);

}  // namespace port::gdi
