// What a window DC draws into, as the user layer describes it: the surface of the native
// window that holds the window, offset by the client area's origin and clipped to the
// client area's visible part (and, for a paint DC, to the update region).
#pragma once

#include "Win32Api.h"
#include "backends/Surface.h"

#include <pixman.h>

namespace port::gdi {

struct WindowTarget {
    Surface* surface = nullptr;  // null: the DC is valid but draws nowhere
    int originX = 0;             // client (0, 0) in surface coordinates
    int originY = 0;
    RECT visible = {0, 0, 0, 0};                // visible client area, surface coordinates
    const pixman_region32_t* update = nullptr;  // paint DCs: update region, surface coordinates
};

}  // namespace port::gdi
