// The monitors of the desktop, as the backend reports them, in the program's screen
// coordinates (the primary monitor's top-left corner at (0, 0)).
#include "UserInternal.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

using namespace port;

namespace {

// A monitor's handle is its place in the backend's list, offset so that no handle is null.
constexpr uintptr_t kFirstMonitorHandle = 0x10001;

HMONITOR HandleOf(size_t index) {
    // For example, index 0 gives handle 0x10001 and index 2 gives 0x10003.
    return reinterpret_cast<HMONITOR>(kFirstMonitorHandle + index);
}

RECT RectOf(const Monitor& monitor) {
    // The right and bottom edges are exclusive, as everywhere in Win32 rectangles.
    return RECT{monitor.x, monitor.y, monitor.x + monitor.width, monitor.y + monitor.height};
}

// The squared distance from a point to the nearest point of a rectangle.
long long DistanceSquared(const RECT& rect, POINT point) {
    // The +1 follows from the exclusive edge. For a rectangle from 0 to 100, the point x = 100 is
    // one pixel past the last column 99, so dx = 1.
    const long long dx = point.x < rect.left     ? rect.left - point.x
                         : point.x >= rect.right ? point.x - rect.right + 1
                                                 : 0;
    const long long dy = point.y < rect.top       ? rect.top - point.y
                         : point.y >= rect.bottom ? point.y - rect.bottom + 1
                                                  : 0;
    return dx * dx + dy * dy;
}

long long Area(const RECT& rect) {
    // The product is formed in long long so that large rectangles cannot overflow an int.
    return static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

// What to answer when no monitor holds the point or rectangle.
HMONITOR Fallback(const std::vector<Monitor>& monitors, DWORD flags, const RECT& target) {
    // The first monitor in the backend's list is taken as the primary one.
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return HandleOf(0);
    if (flags != MONITOR_DEFAULTTONEAREST)
        return nullptr;
    // For example, {0, 0, 10, 10} has its centre at (5, 5). A 1 by 1 rectangle's centre is its own
    // corner.
    const POINT centre{target.left + (target.right - target.left) / 2,
                       target.top + (target.bottom - target.top) / 2};
    size_t nearest = 0;
    long long best = LLONG_MAX;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const long long distance = DistanceSquared(RectOf(monitors[i]), centre);
        // Ties keep the earlier monitor. An empty list still yields handle 0.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return HandleOf(nearest);
}

}  // namespace

extern "C" {

BOOL WINAPI EnumDisplayMonitors(HDC hdc, LPCRECT clip, MONITORENUMPROC callback, LPARAM data) {
    if (hdc != nullptr) {
        std::fprintf(stderr,
                     "varno port: EnumDisplayMonitors: a device context to clip by is not supported\n");
        return FALSE;
    }
    if (callback == nullptr)
        return FALSE;
    const std::vector<Monitor> monitors = CurrentBackend().Monitors();
    for (size_t i = 0; i < monitors.size(); ++i) {
        RECT area = RectOf(monitors[i]);
        // A monitor that lies wholly outside the clip is skipped. The callback receives the
        // clipped area and a null device context.
        if (clip && !IntersectRect(&area, &area, clip))
            continue;
        if (!callback(HandleOf(i), nullptr, &area, data))
            break;
    }
    return TRUE;
}

BOOL WINAPI GetMonitorInfoA(HMONITOR handle, LPMONITORINFO info) {
    if (info == nullptr || info->cbSize < sizeof(MONITORINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The monitor list is fetched afresh on each call.
    const std::vector<Monitor> monitors = CurrentBackend().Monitors();
    const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    // The handle is turned back into a list index and checked against the current list. A handle
    // from a longer list that has since shrunk is therefore rejected.
    if (value < kFirstMonitorHandle || value - kFirstMonitorHandle >= monitors.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Monitor& monitor = monitors[value - kFirstMonitorHandle];
    info->rcMonitor = RectOf(monitor);
    // No panels or docks are known to the port: the work area is the whole monitor.
    info->rcWork = info->rcMonitor;
    info->dwFlags = monitor.primary ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

HMONITOR WINAPI MonitorFromPoint(POINT point, DWORD flags) {
    const std::vector<Monitor> monitors = CurrentBackend().Monitors();
    // The first monitor in list order that contains the point wins.
    for (size_t i = 0; i < monitors.size(); ++i) {
        const RECT area = RectOf(monitors[i]);
        if (PtInRect(&area, point))
            return HandleOf(i);
    }
    return Fallback(monitors, flags, RECT{point.x, point.y, point.x + 1, point.y + 1});
}

HMONITOR WINAPI MonitorFromRect(LPCRECT rect, DWORD flags) {
    if (rect == nullptr)
        return nullptr;
    const std::vector<Monitor> monitors = CurrentBackend().Monitors();
    // The monitor with the largest overlap wins, and ties keep the earlier monitor. An overlap of
    // zero area never wins, so a rectangle touching no monitor goes to Fallback.
    size_t best = 0;
    long long bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        RECT overlap;
        const RECT area = RectOf(monitors[i]);
        if (IntersectRect(&overlap, &area, rect) && Area(overlap) > bestArea) {
            bestArea = Area(overlap);
            best = i;
        }
    }
    return bestArea > 0 ? HandleOf(best) : Fallback(monitors, flags, *rect);
}

HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD flags) {
    RECT rect;
    if (!GetWindowRect(hwnd, &rect))
        return flags == MONITOR_DEFAULTTONULL ? nullptr : HandleOf(0);
    return MonitorFromRect(&rect, flags);
}

}  // extern "C"

namespace port::user {

RECT VirtualScreenRect() {
    // The bounds stay {0, 0, 0, 0} when the backend reports no monitors.
    RECT bounds{0, 0, 0, 0};
    for (const Monitor& monitor : CurrentBackend().Monitors()) {
        const RECT area = RectOf(monitor);
        UnionRect(&bounds, &bounds, &area);
    }
    return bounds;
}

// A rectangle only counts when it equals some monitor's rectangle exactly. Any overlap or
// containment is not enough.
bool IsMonitorRect(const RECT& rect) {
    for (const Monitor& monitor : CurrentBackend().Monitors()) {
        const RECT area = RectOf(monitor);
        if (EqualRect(&rect, &area))
            return true;
    }
    return false;
}

}  // namespace port::user
