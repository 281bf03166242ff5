// Regions and the clip region of a DC.
#include "Diagnostics.h"
#include "EllipseRaster.h"
#include "GdiCalls.h"

using namespace port::gdi;

namespace {

// Null when the handle is unknown or names an object of another kind; every caller below treats
// null as ERROR.
Region* RegionOf(HRGN handle) {
    return ObjectOf<Region>(handle, ObjectKind::Region);
}

HRGN AddRegion(std::shared_ptr<Region> region) {
    return static_cast<HRGN>(AddObject(std::move(region)));
}

// Applies one of the four binary Win32 modes to `a` and `b` and writes the result to `out`, which
// must already be initialised.
void Combine(pixman_region32_t* out, pixman_region32_t* a, pixman_region32_t* b, int mode) {
    switch (mode) {
        case RGN_AND:
            pixman_region32_intersect(out, a, b);
            break;
        case RGN_OR:
            pixman_region32_union(out, a, b);
            break;
        case RGN_DIFF:
            pixman_region32_subtract(out, a, b);
            break;
        // Pixman has no XOR, so it is built as (a ∪ b) − (a ∩ b); for example, boxes [0,10) and
        // [5,15) on x leave [0,5) and [10,15).
        case RGN_XOR: {
            pixman_region32_t both, either;
            pixman_region32_init(&both);
            pixman_region32_init(&either);
            pixman_region32_intersect(&both, a, b);
            pixman_region32_union(&either, a, b);
            pixman_region32_subtract(out, &either, &both);
            pixman_region32_fini(&both);
            pixman_region32_fini(&either);
            break;
        }
    }
}

}  // namespace

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    return AddRegion(std::make_shared<Region>(x1, y1, x2, y2));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
    // A null rectangle pointer gives a null handle instead of being read.
    return lprect ? CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom) : nullptr;
}

HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    auto region = std::make_shared<Region>();
    // The ellipse's pixels are rasterised straight into the new region's pixman storage before it
    // gets a handle.
    RasterizeEllipse(x1, y1, x2, y2, region->Pixels());
    return AddRegion(std::move(region));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect) {
    return lprect ? CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom) : nullptr;
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
    Region* target = RegionOf(hrgnDst);
    Region* first = RegionOf(hrgnSrc1);
    if (!target || !first)
        return ERROR;
    // RGN_COPY reads only the first source, so hrgnSrc2 may be null or invalid here.
    if (iMode == RGN_COPY) {
        target->Assign(first->Pixels());
        return target->Complexity();
    }
    Region* second = RegionOf(hrgnSrc2);
    if (!second)
        return ERROR;
    // RGN_COPY has already returned, so this check lets only AND, OR, XOR and DIFF reach Combine.
    if (iMode < RGN_AND || iMode > RGN_DIFF) {
        ReportUnsupported("CombineRgn", "mode %d", iMode);
        return ERROR;
    }
    // The target may be one of the sources, so the result is built aside first.
    pixman_region32_t result;
    pixman_region32_init(&result);
    Combine(&result, first->Pixels(), second->Pixels(), iMode);
    target->Assign(&result);
    pixman_region32_fini(&result);
    return target->Complexity();
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
    Region* region = RegionOf(hrgn);
    if (!region)
        return ERROR;
    // Offset changes only the position, so the complexity reported is the one the region already
    // had.
    region->Offset(x, y);
    return region->Complexity();
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
    Region* region = RegionOf(hrgn);
    if (!region || !lprc)
        return ERROR;
    *lprc = region->Box();
    return region->Complexity();
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
    Region* region = RegionOf(hrgn);
    // An unknown handle answers FALSE rather than ERROR.
    return region && pixman_region32_contains_point(region->Pixels(), x, y, nullptr);
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
    Region* a = RegionOf(hrgn1);
    Region* b = RegionOf(hrgn2);
    if (!a || !b)
        return ERROR;
    return pixman_region32_equal(a->Pixels(), b->Pixels()) ? TRUE : FALSE;
}

// The DC keeps its own copy, so the caller may change or delete the region afterwards.
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return ERROR;
    if (!hrgn) {
        // A null region removes the DC's clip, and the call reports SIMPLEREGION.
        dc->SetClip(nullptr);
        return SIMPLEREGION;
    }
    Region* region = RegionOf(hrgn);
    if (!region)
        return ERROR;
    dc->SetClip(region->Pixels());
    // Reports the complexity of the clip the DC now holds, after SetClip has taken its own copy.
    return RegionComplexity(dc->Clip());
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc || !lprect)
        return ERROR;
    const pixman_region32_t* clip = dc->Clip();
    int kind = RegionComplexity(clip);
    if (kind == NULLREGION) {
        *lprect = RECT{0, 0, 0, 0};
        return kind;
    }
    // The clip is kept in surface coordinates, so the DC origin is subtracted; with origin (100,
    // 50), a clip box x1 of 120 is reported as left 20.
    const pixman_box32_t* box = pixman_region32_extents(const_cast<pixman_region32_t*>(clip));
    *lprect = RECT{box->x1 - dc->OriginX(), box->y1 - dc->OriginY(), box->x2 - dc->OriginX(),
                   box->y2 - dc->OriginY()};
    return kind;
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return ERROR;
    // The Region constructor puts the corners in order, so (30, 0, 10, 20) clips to x 10..30.
    Region box(left, top, right, bottom);
    // Without a clip, the rectangle alone becomes the new clip; with one, the two are intersected
    // in place in the temporary region.
    if (dc->HasClip())
        pixman_region32_intersect(box.Pixels(), box.Pixels(),
                                  const_cast<pixman_region32_t*>(dc->DeviceClip()));
    dc->SetClip(box.Pixels());
    return RegionComplexity(dc->Clip());
}

}  // extern "C"
