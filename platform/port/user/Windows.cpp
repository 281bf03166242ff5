// Creating, destroying, placing and inspecting windows.
#include "UserInternal.h"

#include <algorithm>
#include <cstring>

using namespace port;
using namespace port::user;

namespace {

bool CreateNativeWindow(WindowRecord* window) {
    NativeWindowSpec desc;
    desc.x = window->rect.left;
    desc.y = window->rect.top;
    desc.width = window->Width();
    desc.height = window->Height();
    // A borderless window exactly covering a monitor is what the desktop calls a full-screen
    // window; any other size stays the size it was asked for.
    desc.fullScreen =
        (window->style & WS_POPUP) && !(window->style & WS_CAPTION) && IsMonitorRect(window->rect);
    desc.topmost = (window->exStyle & WS_EX_TOPMOST) != 0;
    // Both bits of WS_CAPTION must be set; WS_BORDER alone leaves the window undecorated.
    desc.decorated = (window->style & WS_CAPTION) == WS_CAPTION;
    desc.visible = (window->style & WS_VISIBLE) != 0;
    // A WS_EX_NOACTIVATE window asks the backend not to take focus.
    desc.takesFocus = (window->exStyle & WS_EX_NOACTIVATE) == 0;
    desc.title = window->text;
    window->native = CurrentBackend().CreateWindow(desc);
    if (window->native == 0)
        return false;
    return true;
}

void LinkIntoTree(WindowRecord* window, WindowRecord* parent) {
    if (parent) {
        window->parent = parent;
        parent->children.push_back(window);  // new children go to the bottom: creation order is tab order
    } else {
        // A top-level window goes through AddTopLevel, so WS_EX_TOPMOST decides where it lands in
        // the z-order.
        AddTopLevel(window);
    }
}

void SendShowAndActivate(WindowRecord* window, bool activate = true) {
    const WindowRef ref(window);
    // WM_SHOWWINDOW may destroy the window, so the record is looked up again before the whole tree
    // is invalidated for its first paint.
    ref.Send(WM_SHOWWINDOW, TRUE, 0);
    if ((window = ref.Get()) == nullptr)
        return;
    InvalidateTree(window);
    // Child windows and disabled windows are never activated here.
    if (activate && !window->IsChild() && !(window->style & WS_DISABLED))
        ActivateWindow(window, false);
}

// The commands that show a window and leave the active window as it is.
bool ShowsWithoutActivating(int command) {
    return command == SW_SHOWNA || command == SW_SHOWNOACTIVATE;
}

void DestroyTreeMessages(WindowRecord* window) {
    // The flag is set before WM_DESTROY so that a Destroy call on this window from any handler
    // returns at once.
    window->destroying = true;
    const WindowRef ref(window);
    ref.Send(WM_DESTROY, 0, 0);
    if ((window = ref.Get()) == nullptr)
        return;
    // WM_DESTROY reaches the parent before its children; the children are held as refs because a
    // handler may destroy siblings still to come.
    for (const WindowRef& child : RefsOf(window->children))
        if (WindowRecord* c = child.Get())
            DestroyTreeMessages(c);
}

void FinalDestroy(WindowRecord* window) {
    const WindowRef ref(window);
    // Children are finished first, so WM_NCDESTROY goes bottom-up, the reverse of WM_DESTROY's
    // order.
    for (const WindowRef& child : RefsOf(window->children))
        if (WindowRecord* c = child.Get())
            FinalDestroy(c);
    ref.Send(WM_NCDESTROY, 0, 0);
    if ((window = ref.Get()) == nullptr)
        return;
    // After the last message the handle is dropped from focus, activation, capture, timers and the
    // queue, so nothing still refers to it.
    ForgetWindow(window);
    KillTimersOf(ref.Handle());
    PurgeMessagesFor(ref.Handle());
    WindowRecord* parent = window->parent;
    // A top-level window of ours takes its native window with it; a visible child instead
    // invalidates its old area in the parent so the parent paints over it.
    if (parent == nullptr && window->native && !window->foreign)
        CurrentBackend().DestroyWindow(window->native);
    else if (parent && window->IsVisible()) {
        RECT area = window->rect;
        Invalidate(parent, &area, true);
    }
    DeleteWindowRecord(window);
    // When the last of our windows leaves an adopted parent, that parent is released; its handle
    // is adopted afresh if used again.
    if (parent && parent->foreign && parent->children.empty())
        ReleaseForeignWindow(parent);
}

// The active window is going: the topmost window that could take activation takes it, or
// the application is no longer active.
void PassActivationOn(WindowRecord* window) {
    WindowRecord* next = nullptr;
    // The list is topmost first and next is kept once set, so the first visible, enabled,
    // non-foreign window other than this one wins.
    for (WindowRecord* other : TopLevelWindows())
        if (other != window && !other->destroying && (other->style & WS_VISIBLE) &&
            !(other->style & WS_DISABLED) && !other->foreign)
            next = next ? next : other;
    const WindowRef ref(window);
    // While activation moves, the flag makes a nested Destroy of this window a no-op; it is
    // cleared afterwards because destruction proper has not begun.
    window->destroying = true;
    if (next)
        ActivateWindow(next, false);
    else
        DeactivateApplication();
    if ((window = ref.Get()) != nullptr)
        window->destroying = false;
}

// WM_NCCREATE, WM_CREATE, then the window's size and place before it is shown and
// activated. False when the window refused to be created or is gone.
bool SendCreationMessages(const WindowRef& ref, CREATESTRUCTA& create) {
    const LPARAM param = reinterpret_cast<LPARAM>(&create);
    // A zero from WM_NCCREATE or -1 from WM_CREATE refuses the window; it is destroyed with the
    // usual messages and creation fails.
    if (!ref.Send(WM_NCCREATE, 0, param) || ref.Send(WM_CREATE, 0, param) == -1) {
        if (WindowRecord* window = ref.Get())
            Destroy(window);
        return false;
    }
    WindowRecord* window = ref.Get();
    if (window == nullptr)
        return false;
    // MAKELPARAM packs width and height into 16-bit halves; WM_MOVE follows only if the window
    // survived WM_SIZE.
    ref.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->Width(), window->Height()));
    if ((window = ref.Get()) == nullptr)
        return false;
    ref.Send(WM_MOVE, 0, MAKELPARAM(window->rect.left, window->rect.top));
    return static_cast<bool>(ref);
}

}  // namespace

namespace port::user {

BOOL Destroy(WindowRecord* window) {
    // Another program's window is never destroyed by us.
    if (window->foreign) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A window already being destroyed counts as done, which stops loops through handlers that
    // destroy it again.
    if (window->destroying)
        return TRUE;
    const WindowRef ref(window);
    // Owned windows go first, as on Windows.
    for (const WindowRef& other : RefsOf(TopLevelWindows()))
        if (WindowRecord* owned = other.Get(); owned && owned->owner == ref.Handle() && !owned->destroying)
            Destroy(owned);
    if ((window = ref.Get()) == nullptr)
        return TRUE;
    // Activation is passed on before any destroy message, so the window is no longer active while
    // its WM_DESTROY runs.
    if (window == ActiveWindow()) {
        PassActivationOn(window);
        if ((window = ref.Get()) == nullptr)
            return TRUE;
    }
    // Two passes: WM_DESTROY top-down to the whole tree, then WM_NCDESTROY bottom-up with each
    // record freed.
    DestroyTreeMessages(window);
    if ((window = ref.Get()) != nullptr)
        FinalDestroy(window);
    return TRUE;
}

}  // namespace port::user

extern "C" {

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                            int width, int height, HWND parentHandle, HMENU menu, HINSTANCE instance,
                            LPVOID param) {
    const WindowClassRecord* windowClass = FindWindowClass(className);
    if (windowClass == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    WindowRecord* parent = nullptr;
    if (style & WS_CHILD) {
        // A parent handle that is not ours may still be another program's window, which is adopted
        // here.
        parent = FindOrAdoptWindow(parentHandle);
        if (parent == nullptr) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
    }
    // A default position puts the window at 0,0, whatever y was; a default width gives 400 by 300,
    // whatever height was.
    if (x == CW_USEDEFAULT)
        x = y = 0;
    if (width == CW_USEDEFAULT) {
        width = 400;
        height = 300;
    }
    WindowRecord* window = NewWindowRecord();
    window->windowClass = windowClass;
    window->proc = windowClass->wc.lpfnWndProc;
    window->style = style;
    window->exStyle = exStyle;
    window->text = windowName ? windowName : "";
    // Negative sizes become zero, so right never falls below left.
    window->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
    // The class's cbWndExtra bytes start as zeros; a negative count gives none.
    window->extra.assign(static_cast<size_t>(std::max(windowClass->wc.cbWndExtra, 0)), 0);
    // For a child the menu argument carries its control id; for a top-level window the parent
    // argument names its owner.
    if (style & WS_CHILD)
        window->id = reinterpret_cast<LONG_PTR>(menu);
    else
        window->owner = parentHandle;
    // Only top-level windows get a native window; a child draws onto its top-level window's
    // surface.
    if (parent == nullptr && !CreateNativeWindow(window)) {
        DeleteWindowRecord(window);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    LinkIntoTree(window, parent);
    const WindowRef ref(window);

    // Fields follow CREATESTRUCTA's order, so height comes before width and y before x; a class
    // given as an atom is passed as a null name.
    CREATESTRUCTA create{param,
                         instance,
                         menu,
                         parentHandle,
                         window->Height(),
                         window->Width(),
                         window->rect.top,
                         window->rect.left,
                         static_cast<LONG>(style),
                         windowName,
                         IS_INTRESOURCE(className) ? nullptr : className,
                         exStyle};
    if (!SendCreationMessages(ref, create))
        return nullptr;
    if (style & WS_VISIBLE)
        SendShowAndActivate(ref.Get());
    // The window may have destroyed itself while being shown or activated, in which case null is
    // returned.
    return ref ? ref.Handle() : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
    WindowRecord* window = CheckWindow(hwnd);
    return window ? Destroy(window) : FALSE;
}

BOOL WINAPI IsWindow(HWND hwnd) {
    // Another program's valid window id counts too, and is adopted by the check.
    WindowRecord* window = FindOrAdoptWindow(hwnd);
    return window != nullptr;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
    WindowRecord* window = FindWindow(hwnd);
    return window && window->IsVisible();
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
    WindowRecord* window = FindWindow(hwnd);
    return window && !(window->style & WS_DISABLED);
}

BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    // The previous disabled state is returned; WM_ENABLE and a repaint follow only when the state
    // really changes.
    bool wasDisabled = (window->style & WS_DISABLED) != 0;
    if (enable)
        window->style &= ~WS_DISABLED;
    else
        window->style |= WS_DISABLED;
    if (wasDisabled != !enable) {
        const WindowRef ref(window);
        ref.Send(WM_ENABLE, enable ? TRUE : FALSE, 0);
        if ((window = ref.Get()) != nullptr)
            Invalidate(window, nullptr, true);
    }
    return wasDisabled;
}

BOOL WINAPI ShowWindow(HWND hwnd, int command) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    bool wasVisible = (window->style & WS_VISIBLE) != 0;
    // Every command but SW_HIDE shows the window; when visibility would not change, nothing is
    // sent and the old state is returned.
    bool show = command != SW_HIDE;
    if (show == wasVisible)
        return wasVisible;
    if (show) {
        window->style |= WS_VISIBLE;
        // A top-level window is raised by the backend before its show messages.
        if (window->parent == nullptr && window->native)
            CurrentBackend().RaiseWindow(window->native);
        SendShowAndActivate(window, !ShowsWithoutActivating(command));
    } else {
        window->style &= ~WS_VISIBLE;
        const WindowRef ref(window);
        ref.Send(WM_SHOWWINDOW, FALSE, 0);
        // A hidden child's old area is invalidated in its parent so the parent paints over where
        // it was.
        if ((window = ref.Get()) && window->parent) {
            RECT area = window->rect;
            Invalidate(window->parent, &area, true);
        }
    }
    return wasVisible;
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    // WM_PAINT is sent straight to the procedure only when there is an invalid area and the window
    // and all its ancestors are visible.
    if (pixman_region32_not_empty(&window->update) && window->IsVisible())
        SendTo(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL WINAPI SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* window = CheckWindow(hwnd);
    // The insert-after handle is ignored, so the z-order never changes here; adopted windows
    // cannot be moved.
    if (window == nullptr || window->foreign)
        return FALSE;
    RECT old = window->rect;
    if (!(flags & SWP_NOMOVE)) {
        // A move shifts right and bottom by the same amount to keep the size: {10,10,110,60} moved
        // to (0,0) becomes {0,0,100,50}.
        window->rect.right += x - window->rect.left;
        window->rect.bottom += y - window->rect.top;
        window->rect.left = x;
        window->rect.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        window->rect.right = window->rect.left + std::max(cx, 0);
        window->rect.bottom = window->rect.top + std::max(cy, 0);
    }
    bool moved = old.left != window->rect.left || old.top != window->rect.top;
    bool sized = old.right - old.left != window->Width() || old.bottom - old.top != window->Height();
    // For a top-level window only a change of position is passed to the backend.
    if (window->parent == nullptr && moved)
        CurrentBackend().MoveWindow(window->native, window->rect.left, window->rect.top);
    if (window->parent && (moved || sized)) {
        // A child's old area in the parent and its whole subtree are both repainted.
        Invalidate(window->parent, &old, true);
        InvalidateTree(window);
    }
    const WindowRef ref(window);
    if (sized)
        ref.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->Width(), window->Height()));
    // WM_SIZE may destroy the window, so it is looked up again before WM_MOVE.
    if (moved && (window = ref.Get()))
        ref.Send(WM_MOVE, 0, MAKELPARAM(window->rect.left, window->rect.top));
    if ((flags & SWP_SHOWWINDOW) && ref)
        ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    // The repaint flag is ignored; SetWindowPos invalidates whatever moved or changed size.
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND WINAPI GetParent(HWND hwnd) {
    WindowRecord* window = FindWindow(hwnd);
    if (window == nullptr)
        return nullptr;
    // A child gives its parent; a top-level window gives its owner, which may be null.
    return window->IsChild() ? window->parent->handle : window->owner;
}

HWND WINAPI GetWindow(HWND hwnd, UINT command) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return nullptr;
    if (command == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front()->handle;
    if (command == GW_OWNER)
        return window->owner;
    // A copy of the siblings in z-order, topmost first: with A, B, C, GW_HWNDNEXT from B gives C
    // and from C gives null.
    std::vector<WindowRecord*> siblings = window->parent ? window->parent->children : TopLevelWindows();
    auto it = std::find(siblings.begin(), siblings.end(), window);
    switch (command) {
        case GW_HWNDFIRST:
            return siblings.front()->handle;
        case GW_HWNDLAST:
            return siblings.back()->handle;
        case GW_HWNDNEXT:
            return (it + 1 < siblings.end()) ? (*(it + 1))->handle : nullptr;
        case GW_HWNDPREV:
            return (it > siblings.begin()) ? (*(it - 1))->handle : nullptr;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
    }
}

HWND WINAPI GetDesktopWindow(void) {
    // One record made on first call, sized to the screen, with no native window and not in the
    // top-level list.
    static WindowRecord* desktop = nullptr;
    if (desktop == nullptr) {
        desktop = NewWindowRecord();
        desktop->style = WS_VISIBLE;
        desktop->rect = {0, 0, CurrentBackend().ScreenWidth(), CurrentBackend().ScreenHeight()};
    }
    return desktop->handle;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return 0;
    switch (index) {
        case GWL_STYLE:
            // Styles pass through LONG so one with the top bit set, such as WS_POPUP, comes back
            // negative.
            return static_cast<LONG>(window->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(window->exStyle);
        case GWL_ID:
            return window->id;
        case GWLP_USERDATA:
            return window->userData;
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(window->proc);
        default:
            // Other nonnegative indexes read the cbWndExtra bytes and must fit wholly inside them:
            // with 16 bytes and an 8-byte LONG_PTR, indexes 0 to 8 work.
            if (index >= 0 && size_t(index) + sizeof(LONG_PTR) <= window->extra.size()) {
                LONG_PTR value;
                std::memcpy(&value, window->extra.data() + index, sizeof value);
                return value;
            }
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
    }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return 0;
    // The old value is read first; a bad index makes both this read and the write below set
    // ERROR_INVALID_PARAMETER.
    LONG_PTR old = GetWindowLongPtrA(hwnd, index);
    switch (index) {
        case GWL_STYLE:
            window->style = static_cast<DWORD>(value);
            break;
        case GWL_EXSTYLE:
            window->exStyle = static_cast<DWORD>(value);
            break;
        case GWL_ID:
            window->id = value;
            break;
        case GWLP_USERDATA:
            window->userData = value;
            break;
        case GWLP_WNDPROC:
            // Only this window's procedure changes; the class's stays as it was.
            window->proc = reinterpret_cast<WNDPROC>(value);
            break;
        default:
            if (index >= 0 && size_t(index) + sizeof(LONG_PTR) <= window->extra.size())
                std::memcpy(window->extra.data() + index, &value, sizeof value);
            else
                SetLastError(ERROR_INVALID_PARAMETER);
    }
    return old;
}

LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
    // The value is cut to 32 bits.
    return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR buffer, int max) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr || buffer == nullptr || max <= 0)
        return 0;
    // The text comes from the window's procedure, not from the record, so a procedure that keeps
    // its text elsewhere can answer.
    return static_cast<int>(
        SendTo(window, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buffer)));
}

BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return FALSE;
    return static_cast<BOOL>(SendTo(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    // With no non-client area, the client rect is the window's size from 0,0; another program's
    // window is adopted to answer.
    WindowRecord* window = FindOrAdoptWindow(hwnd);
    if (window == nullptr || rect == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = {0, 0, window->Width(), window->Height()};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
    WindowRecord* window = FindOrAdoptWindow(hwnd);
    if (window == nullptr || rect == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The window rect equals the client area in screen coordinates.
    POINT origin = ScreenOrigin(window);
    *rect = {origin.x, origin.y, origin.x + window->Width(), origin.y + window->Height()};
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr || point == nullptr)
        return FALSE;
    POINT origin = ScreenOrigin(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr || point == nullptr)
        return FALSE;
    POINT origin = ScreenOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a{0, 0}, b{0, 0};
    // A null handle stands for the screen, so its origin stays 0,0.
    if (from && !ClientToScreen(from, &a))
        return 0;
    if (to && !ClientToScreen(to, &b))
        return 0;
    // The offset is the difference of the two client origins: from (100,50) to (30,20) gives
    // (70,30), so (5,5) becomes (75,35).
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // dx goes in the low word and dy in the high word, each cut to 16 bits.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

}  // extern "C"
