// Rectangle helpers. Right and bottom are exclusive; an empty rectangle has no area.
#include "Win32Api.h"

#include <algorithm>

extern "C" {

BOOL WINAPI SetRect(LPRECT r, int left, int top, int right, int bottom) {
    if (r == nullptr)
        return FALSE;
    *r = {left, top, right, bottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT r) {
    return SetRect(r, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT dst, const RECT* src) {
    if (dst == nullptr || src == nullptr)
        return FALSE;
    *dst = *src;
    return TRUE;
}

// Both edges of each axis move by the same amount, so the size is kept: {0,0,10,10} offset by
// (5,-2) becomes {5,-2,15,8}.
BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
    if (r == nullptr)
        return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}

// Each side moves outward by dx or dy, so the width grows by 2*dx and negative values shrink it:
// {0,0,10,10} inflated by (2,1) becomes {-2,-1,12,11}.
BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
    if (r == nullptr)
        return FALSE;
    r->left -= dx;
    r->right += dx;
    r->top -= dy;
    r->bottom += dy;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* r) {
    // A null rectangle counts as empty, and so does one whose right equals its left, since right
    // is exclusive.
    return r == nullptr || r->right <= r->left || r->bottom <= r->top;
}

BOOL WINAPI IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (dst == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    // The overlap is built in a local before dst is written, so dst may be a or b itself:
    // {0,0,10,10} and {5,5,20,20} give {5,5,10,10}.
    RECT out{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
             std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&out)) {
        *dst = {0, 0, 0, 0};
        return FALSE;
    }
    *dst = out;
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (dst == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    // An empty input adds nothing, so the result is a copy of the other one; when both are empty,
    // dst is zeroed and FALSE comes back.
    if (IsRectEmpty(a))
        return IsRectEmpty(b) ? (SetRectEmpty(dst), FALSE) : CopyRect(dst, b);
    if (IsRectEmpty(b))
        return CopyRect(dst, a);
    *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL WINAPI PtInRect(const RECT* r, POINT p) {
    // A point on the right or bottom edge is outside, because those edges are exclusive.
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

}  // extern "C"
