/*
 * Wraps a pixman region as a Win32 region object: the constructor initialises it and the
 * destructor releases it. SetRect rebuilds it from two corners, Box reports its extents, and
 * RegionComplexity turns a rectangle count into the Win32 result code.
 */
#include "Region.h"

#include <algorithm>

namespace port::gdi {

Region::Region() : GdiObject(ObjectKind::Region) {
    pixman_region32_init(&m_region);
}

Region::Region(int left, int top, int right, int bottom) : Region() {
    SetRect(left, top, right, bottom);
}

Region::~Region() {
    pixman_region32_fini(&m_region);
}

void Region::Assign(const pixman_region32_t* other) {
    pixman_region32_copy(&m_region, const_cast<pixman_region32_t*>(other));
}

// Win32 accepts the corners in any order; an empty side gives an empty region.
void Region::SetRect(int left, int top, int right, int bottom) {
    int x0 = std::min(left, right), x1 = std::max(left, right);
    int y0 = std::min(top, bottom), y1 = std::max(top, bottom);
    // Releases whatever the old region held before it is re-initialised, so a complex region's
    // rectangle storage is not leaked.
    pixman_region32_fini(&m_region);
    // A zero-width or zero-height rectangle, such as (5, 5, 5, 20), becomes an empty region rather
    // than a zero-sized box.
    if (x0 == x1 || y0 == y1)
        pixman_region32_init(&m_region);
    else
        pixman_region32_init_rect(&m_region, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0));
}

int Region::Complexity() const {
    return RegionComplexity(&m_region);
}

RECT Region::Box() const {
    // An empty region reports the all-zero rectangle, not pixman's extents.
    if (!pixman_region32_not_empty(const_cast<pixman_region32_t*>(&m_region)))
        return RECT{0, 0, 0, 0};
    const pixman_box32_t* box = pixman_region32_extents(const_cast<pixman_region32_t*>(&m_region));
    return RECT{box->x1, box->y1, box->x2, box->y2};
}

int RegionComplexity(const pixman_region32_t* region) {
    int count = pixman_region32_n_rects(const_cast<pixman_region32_t*>(region));
    // For example, 0 rectangles gives NULLREGION, 1 gives SIMPLEREGION, and 3 gives COMPLEXREGION.
    return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace port::gdi
