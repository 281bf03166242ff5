// Handle tables, the window tree and coordinates.
#include "WindowRecord.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace port::user {
namespace {

// windows maps each handle's value to its record; topLevel holds parentless records in z-order,
// topmost first.
struct Tables {
    std::unordered_map<uintptr_t, WindowRecord*> windows;
    std::vector<WindowRecord*> topLevel;
    // Our handles lie above 2^32, so that they never meet the ids of other programs'
    // windows (32-bit X ids), which are accepted as parents.
    uint64_t nextHandle = (uint64_t(1) << 32) + 0x10;
};

Tables& State() {
    // A function-local static, built on first use.
    static Tables tables;
    return tables;
}

}  // namespace

WindowRecord::WindowRecord() {
    pixman_region32_init(&update);
}
WindowRecord::~WindowRecord() {
    pixman_region32_fini(&update);
}

bool WindowRecord::IsVisible() const {
    // The walk stops after the top-level window; a foreign window counts as visible whatever its
    // style.
    for (const WindowRecord* w = this; w; w = w->parent)
        if (!w->foreign && !(w->style & WS_VISIBLE))
            return false;
    return true;
}

WindowRecord* FindWindow(HWND hwnd) {
    auto it = State().windows.find(reinterpret_cast<uintptr_t>(hwnd));
    if (it == State().windows.end())
        return nullptr;
    return it->second;
}

WindowRecord* FindOrAdoptWindow(HWND hwnd) {
    if (WindowRecord* found = FindWindow(hwnd))
        return found;
    uint64_t value = reinterpret_cast<uintptr_t>(hwnd);
    // Our handles lie above 32 bits and null is no window, so only nonzero 32-bit values are
    // passed to the backend to adopt.
    if (value == 0 || value > 0xFFFFFFFFu)
        return nullptr;
    int width = 0, height = 0;
    NativeWindow native = CurrentBackend().AdoptForeignWindow(value, &width, &height);
    if (native == 0)
        return nullptr;
    WindowRecord* window = new WindowRecord();
    window->handle = hwnd;
    window->foreign = true;
    window->native = native;
    window->style = WS_VISIBLE;
    window->rect = {0, 0, width, height};
    // Registered under its own value, so later FindWindow calls on the same handle find it.
    State().windows[value] = window;
    AddTopLevel(window);  // its children are painted and presented like any window's
    return window;
}

void ReleaseForeignWindow(WindowRecord* foreign) {
    CurrentBackend().DestroyWindow(foreign->native);  // a backend only lets go of a foreign window
    DeleteWindowRecord(foreign);
}

WindowRecord* CheckWindow(HWND hwnd) {
    WindowRecord* window = FindWindow(hwnd);
    if (window == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

WindowRecord* NewWindowRecord() {
    WindowRecord* window = new WindowRecord();
    uint64_t value = State().nextHandle;
    // Handles step by 4: the first is 2^32 + 0x10, the next 2^32 + 0x14, so each is distinct and
    // above 32 bits.
    State().nextHandle += 4;
    window->handle = reinterpret_cast<HWND>(uintptr_t(value));
    State().windows[value] = window;
    return window;
}

void DeleteWindowRecord(WindowRecord* window) {
    // The record leaves the handle table, the top-level list and its parent's children before it
    // is freed; its own children are not unlinked here.
    State().windows.erase(reinterpret_cast<uintptr_t>(window->handle));
    auto& top = State().topLevel;
    top.erase(std::remove(top.begin(), top.end(), window), top.end());
    if (window->parent) {
        auto& siblings = window->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    }
    delete window;
}

void AddTopLevel(WindowRecord* window) {
    auto& top = State().topLevel;
    // Topmost windows stay above the others.
    auto it = top.begin();
    // A topmost window goes to the very front; any other is inserted after the last topmost
    // window, above every other non-topmost one.
    if (!(window->exStyle & WS_EX_TOPMOST))
        while (it != top.end() && ((*it)->exStyle & WS_EX_TOPMOST))
            ++it;
    top.insert(it, window);
}

std::vector<WindowRecord*> TopLevelWindows() {
    // Returns a copy, so callers may loop over it while windows are added or removed.
    return State().topLevel;
}

WindowRecord* TopLevelOf(WindowRecord* window) {
    while (window && window->parent)
        window = window->parent;
    return window;
}

WindowRecord* WindowOfNative(NativeWindow native) {
    // Only parentless records match, so a child's record is never returned for a native window.
    for (auto& [value, window] : State().windows)
        if (window->native == native && (window->parent == nullptr))
            return window;
    return nullptr;
}

POINT SurfaceOrigin(const WindowRecord* window) {
    POINT origin{0, 0};
    // The top-level window's own rect is not added, since its native window is the surface: a
    // child at (10,20) inside a child at (5,5) of a top-level window has origin (15,25).
    for (const WindowRecord* w = window; w && w->parent; w = w->parent) {
        origin.x += w->rect.left;
        origin.y += w->rect.top;
    }
    return origin;
}

RECT VisibleSurfaceRect(const WindowRecord* window) {
    POINT origin = SurfaceOrigin(window);
    RECT visible{origin.x, origin.y, origin.x + window->Width(), origin.y + window->Height()};
    for (const WindowRecord* w = window->parent; w; w = w->parent) {
        POINT o = SurfaceOrigin(w);
        RECT area{o.x, o.y, o.x + w->Width(), o.y + w->Height()};
        // Each ancestor's client area, in surface coordinates, clips the result; IntersectRect
        // builds its result before writing, so visible can be both input and output, and an empty
        // overlap at any level gives all zeros.
        if (!IntersectRect(&visible, &visible, &area))
            return RECT{0, 0, 0, 0};
    }
    return visible;
}

POINT ScreenOrigin(const WindowRecord* window) {
    POINT origin = SurfaceOrigin(window);
    const WindowRecord* top = window;
    while (top->parent)
        top = top->parent;
    // An adopted window's rect starts at 0,0, so for windows inside it the surface origin is what
    // comes back.
    if (!top->foreign) {
        origin.x += top->rect.left;
        origin.y += top->rect.top;
    }
    return origin;
}

void Invalidate(WindowRecord* window, const RECT* rect, bool erase) {
    RECT area{0, 0, window->Width(), window->Height()};
    // The area is clipped to the client rectangle; a rect wholly outside adds nothing and leaves
    // eraseNeeded as it was.
    if (rect && !IntersectRect(&area, &area, rect))
        return;
    pixman_region32_union_rect(&window->update, &window->update, area.left, area.top, area.right - area.left,
                               area.bottom - area.top);
    // erase can only set the flag here; a later call with false does not clear it.
    window->eraseNeeded = window->eraseNeeded || erase;
}

void InvalidateTree(WindowRecord* window) {
    Invalidate(window, nullptr, true);
    // Every window below is invalidated with erase, depth first.
    for (WindowRecord* child : window->children)
        InvalidateTree(child);
}

}  // namespace port::user
