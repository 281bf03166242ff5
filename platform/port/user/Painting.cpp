// Invalid regions, paint DCs and window DCs.
#include "UserInternal.h"
#include "gdi/WindowDC.h"

#include <algorithm>

using namespace port;
using namespace port::user;

namespace {

// The target is the native surface of the top-level window, the window's origin within that
// surface, and its visible part of the surface. The visible part is empty for a hidden window, so
// nothing it draws lands.
gdi::WindowTarget TargetOf(WindowRecord* window) {
    gdi::WindowTarget target;
    WindowRecord* top = TopLevelOf(window);
    target.surface = top && top->native ? CurrentBackend().WindowSurface(top->native) : nullptr;
    POINT origin = SurfaceOrigin(window);
    target.originX = origin.x;
    target.originY = origin.y;
    target.visible = window->IsVisible() ? VisibleSurfaceRect(window) : RECT{0, 0, 0, 0};
    return target;
}

}  // namespace

extern "C" {

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr || ps == nullptr)
        return nullptr;
    // The update region is taken and cleared before any drawing. Anything invalidated while
    // painting therefore survives for the next WM_PAINT.
    pixman_region32_t update;
    pixman_region32_init(&update);
    pixman_region32_copy(&update, &window->update);
    pixman_region32_clear(&window->update);
    bool erase = window->eraseNeeded;
    window->eraseNeeded = false;

    gdi::WindowTarget target = TargetOf(window);
    pixman_region32_t surfaceUpdate;
    pixman_region32_init(&surfaceUpdate);
    pixman_region32_copy(&surfaceUpdate, &update);
    // The DC needs the region in surface coordinates. For example, an update of (0,0)-(10,10) with
    // origin (20,30) becomes (20,30)-(30,40).
    pixman_region32_translate(&surfaceUpdate, target.originX, target.originY);
    target.update = &surfaceUpdate;
    HDC dc = gdi::CreateWindowDC(hwnd, target);
    pixman_region32_fini(&surfaceUpdate);

    const pixman_box32_t* box = pixman_region32_extents(&update);
    *ps = PAINTSTRUCT{};
    ps->hdc = dc;
    // rcPaint is the bounding box of the update region, in window coordinates.
    ps->rcPaint = {box->x1, box->y1, box->x2, box->y2};
    pixman_region32_fini(&update);
    if (erase && dc)
        ps->fErase = SendTo(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc)
        gdi::DeleteWindowDC(ps->hdc);
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (hwnd == nullptr) {
        // A null window invalidates every top-level window's whole tree.
        for (WindowRecord* top : TopLevelWindows())
            InvalidateTree(top);
        return TRUE;
    }
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    Invalidate(window, rect, erase != FALSE);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    // Only a null rectangle also drops the pending erase. A partial validation keeps it.
    if (rect == nullptr) {
        pixman_region32_clear(&window->update);
        window->eraseNeeded = false;
        return TRUE;
    }
    pixman_region32_t area;
    // Negative widths or heights are clamped to 0, so an inverted rectangle subtracts nothing.
    pixman_region32_init_rect(&area, rect->left, rect->top,
                              static_cast<unsigned>(std::max<LONG>(rect->right - rect->left, 0)),
                              static_cast<unsigned>(std::max<LONG>(rect->bottom - rect->top, 0)));
    pixman_region32_subtract(&window->update, &window->update, &area);
    pixman_region32_fini(&area);
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    const pixman_box32_t* box = pixman_region32_extents(&window->update);
    // The answer is the bounding box of the region. An empty region gives a zero rectangle and
    // returns FALSE.
    bool any = pixman_region32_not_empty(&window->update);
    if (rect)
        *rect = any ? RECT{box->x1, box->y1, box->x2, box->y2} : RECT{0, 0, 0, 0};
    return any;
}

HDC WINAPI GetDC(HWND hwnd) {
    if (hwnd == nullptr) {
        // The screen: valid for device capabilities and compatible DCs; draws nowhere.
        gdi::WindowTarget screen;
        screen.visible = {0, 0, CurrentBackend().ScreenWidth(), CurrentBackend().ScreenHeight()};
        return gdi::CreateWindowDC(nullptr, screen);
    }
    WindowRecord* window = CheckWindow(hwnd);
    // An invalid window gives a null DC.
    return window ? gdi::CreateWindowDC(hwnd, TargetOf(window)) : nullptr;
}

int WINAPI ReleaseDC(HWND, HDC dc) {
    // Returns 1 when a DC is released and 0 for a null DC.
    if (dc == nullptr)
        return 0;
    gdi::DeleteWindowDC(dc);
    return 1;
}

HWND WINAPI WindowFromDC(HDC dc) {
    return gdi::WindowOfDC(dc);
}

}  // extern "C"
