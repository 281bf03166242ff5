// Backend events become window messages: input goes to the window under the pointer or with
// the keyboard focus; focus changes of native windows become Win32's activation messages.
#include "UserInternal.h"
#include "kernel/TerminationSignals.h"
#include "mm/AudioOutput.h"

#include <cstdio>

using namespace port;
using namespace port::user;

namespace {

// One process-wide state, created on first use by Input(). Active is held as a record pointer,
// while focus and capture are handles that are looked up again before use, so a destroyed window
// reads as none. keyDown is indexed by virtual-key code 0–255. buttonDown uses 1–3 for left,
// middle and right, and index 0 is unused.
struct InputState {
    WindowRecord* active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    bool applicationActive = false;
    bool keyDown[256] = {};
    bool buttonDown[4] = {};
    bool quitForSignal = false;
};

InputState& Input() {
    static InputState state;
    return state;
}

void SendActivateApp(bool active) {
    // The walk goes through WindowRefs, so a window destroyed by an earlier handler is skipped.
    // Foreign windows are never told, and a window being destroyed hears only of deactivation.
    for (const WindowRef& ref : RefsOf(TopLevelWindows())) {
        WindowRecord* top = ref.Get();
        if (top == nullptr || top->foreign || (top->destroying && active))
            continue;
        SendTo(top, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
    }
}

// Every top-level window hears of a new layout of the monitors, as on Windows: the
// colour depth in wParam, the primary monitor's size in lParam.
void SendDisplayChange() {
    constexpr WPARAM kBitsPerPixel = 32;
    // The depth is always reported as 32. For a 1920×1080 primary monitor, lParam carries 1920 in
    // its low word and 1080 in its high word.
    const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    for (const WindowRef& ref : RefsOf(TopLevelWindows())) {
        WindowRecord* top = ref.Get();
        if (top != nullptr && !top->foreign && !top->destroying)
            SendTo(top, WM_DISPLAYCHANGE, kBitsPerPixel, size);
    }
}

// The point is relative to window. The search enters the first visible, enabled child in children
// order that contains the point: a child at (10,10)-(50,30) turns (15,12) into (5,2) and searches
// on inside it. A point on a disabled child counts as its parent's.
WindowRecord* ChildAt(WindowRecord* window, int x, int y) {
    for (WindowRecord* child : window->children) {
        if (!(child->style & WS_VISIBLE) || (child->style & WS_DISABLED))
            continue;
        if (x >= child->rect.left && x < child->rect.right && y >= child->rect.top && y < child->rect.bottom)
            return ChildAt(child, x - child->rect.left, y - child->rect.top);
    }
    return window;
}

WPARAM MouseKeyState() {
    WPARAM state = 0;
    if (Input().buttonDown[1])
        state |= MK_LBUTTON;
    if (Input().buttonDown[2])
        state |= MK_MBUTTON;
    if (Input().buttonDown[3])
        state |= MK_RBUTTON;
    if (Input().keyDown[VK_SHIFT])
        state |= MK_SHIFT;
    if (Input().keyDown[VK_CONTROL])
        state |= MK_CONTROL;
    return state;
}

// Button 1 is left and 2 is middle; any other number gives the right-button messages.
UINT ButtonMessage(int button, bool down) {
    switch (button) {
        case 1:
            return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 2:
            return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        default:
            return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    }
}

void DeliverMouse(WindowRecord* top, const Event& event) {
    if (top->style & WS_DISABLED)
        return;  // a disabled window (the owner of a modal dialog) takes no input
    WindowRecord* target = nullptr;
    // A capture window receives every mouse event wherever the pointer is, and hit-testing happens
    // only without a valid capture.
    if (Input().capture)
        target = FindWindow(Input().capture);
    if (target == nullptr)
        target = ChildAt(top, event.x, event.y);
    POINT origin = SurfaceOrigin(target);
    // The event is in the top-level surface's coordinates; subtracting the target's origin gives
    // client coordinates.
    int x = event.x - origin.x, y = event.y - origin.y;
    UINT message = WM_MOUSEMOVE;
    const WindowRef ref(target);
    if (event.type == EventType::ButtonDown || event.type == EventType::ButtonUp) {
        bool down = event.type == EventType::ButtonDown;
        // The button state is updated before MouseKeyState runs, so a down message includes its
        // own button's flag and an up message does not. Buttons beyond 3 are not tracked.
        if (event.button >= 1 && event.button <= 3)
            Input().buttonDown[event.button] = down;
        message = ButtonMessage(event.button, down);
        // A click on an inactive window activates it before the message is posted, unless its
        // top-level window has WS_EX_NOACTIVATE.
        if (down && TopLevelOf(target) != Input().active && !(TopLevelOf(target)->exStyle & WS_EX_NOACTIVATE))
            ActivateWindow(TopLevelOf(target), true);
    }
    if (!Input().capture)
        ref.Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(ref.Handle()), MAKELPARAM(HTCLIENT, message));
    // The ref is checked because activation or WM_SETCURSOR handlers may have destroyed the
    // target. The mouse message is posted, not sent, so it stays in order with other queued input.
    if (ref)
        PostToQueue(ref.Handle(), message, MouseKeyState(), MAKELPARAM(x, y));
}

void DeliverKey(const Event& event) {
    WindowRecord* target = FindWindow(Input().focus);
    if (target == nullptr)
        target = Input().active;
    bool down = event.type == EventType::KeyDown;
    unsigned vk = event.vk & 0xFF;
    bool wasDown = Input().keyDown[vk];
    // keyDown is updated even when no window takes the key, so GetKeyState stays right.
    Input().keyDown[vk] = down;
    if (target == nullptr)
        return;
    // Alt held, Alt itself and F10 give the WM_SYS* messages.
    bool system = event.alt || vk == VK_MENU || vk == 0x79 /* F10 */;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // lParam bits: repeat count 1, bit 29 for Alt, bit 30 for the previous state (set on a
    // repeated down and on every up), and bit 31 on an up. A first Alt+F down gives WM_SYSKEYDOWN
    // with 0x20000001, and a plain key up gives 0xC0000001.
    LPARAM lParam = 1;
    if (event.alt)
        lParam |= LPARAM(1) << 29;
    if (down ? wasDown : true)
        lParam |= LPARAM(1) << 30;
    if (!down)
        lParam |= LPARAM(1) << 31;
    // Going through DWORD keeps bit 31 from sign-extending into a 64-bit LPARAM.
    PostToQueue(target->handle, message, vk, static_cast<LPARAM>(static_cast<DWORD>(lParam)));
}

// Typed text goes to the focus as WM_CHAR, one character at a time.
void DeliverText(const Event& event) {
    WindowRecord* target = FindWindow(Input().focus);
    if (target == nullptr)
        target = Input().active;
    // A text of 0 carries no character. The byte is passed unsigned, with a repeat count of 1.
    if (target != nullptr && event.text != 0)
        PostToQueue(target->handle, WM_CHAR, static_cast<unsigned char>(event.text), 1);
}

void ForeignWindowGone(WindowRecord* foreign) {
    // Destroying the last child already lets go of the record, so it is looked up again.
    const NativeWindow native = foreign->native;
    // The children are walked through refs, because destroying one can change the list.
    for (const WindowRef& child : RefsOf(foreign->children))
        if (WindowRecord* c = child.Get())
            Destroy(c);
    // Only a record that is still the foreign one for that native window is deleted.
    if ((foreign = WindowOfNative(native)) != nullptr && foreign->foreign)
        DeleteWindowRecord(foreign);
}

void Resize(WindowRecord* top, int width, int height) {
    // Left and top stay put, and the size comes from the event.
    top->rect.right = top->rect.left + width;
    top->rect.bottom = top->rect.top + height;
    const WindowRef ref(top);
    if (!top->foreign)
        ref.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
    // The record is fetched again because the WM_SIZE handler may have destroyed the window; the
    // whole tree is then repainted.
    if ((top = ref.Get()) != nullptr)
        InvalidateTree(top);
}

void Handle(const Event& event) {
    // Application-wide events are handled before the window lookup. Hiding holds the audio output,
    // and showing releases it.
    if (event.type == EventType::Hidden || event.type == EventType::Shown) {
        mm::AudioOutput::Hold(event.type == EventType::Hidden);
        return;
    }
    if (event.type == EventType::Quit) {
        PostQuitMessage(0);
        return;
    }
    if (event.type == EventType::DisplayChanged) {
        SendDisplayChange();
        return;
    }
    WindowRecord* top = WindowOfNative(event.window);
    // Events for native windows without a record are dropped.
    if (top == nullptr)
        return;
    switch (event.type) {
        case EventType::KeyDown:
        case EventType::KeyUp:
            DeliverKey(event);
            break;
        case EventType::MouseMove:
        case EventType::ButtonDown:
        case EventType::ButtonUp:
            DeliverMouse(top, event);
            break;
        case EventType::FocusGained:
            // A window that is disabled (the owner of a modal dialog) or foreign does not become
            // active when the system gives it focus.
            if (top != Input().active && !(top->style & WS_DISABLED) && !top->foreign)
                ActivateWindow(top, false);
            break;
        case EventType::FocusLost:
            if (top == Input().active)
                DeactivateApplication();
            break;
        case EventType::CloseRequested:
            if (!(top->style & WS_DISABLED))
                PostToQueue(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case EventType::Exposed: {
            RECT area{event.x, event.y, event.x + event.width, event.y + event.height};
            // Only the exposed area of the top-level window is invalidated, with erase, but every
            // child is invalidated whole.
            Invalidate(top, &area, true);
            for (WindowRecord* child : top->children)
                InvalidateTree(child);
            break;
        }
        case EventType::Resized:
            Resize(top, event.width, event.height);
            break;
        case EventType::Destroyed:
            if (top->foreign)
                ForeignWindowGone(top);
            else
                Destroy(top);
            break;
        case EventType::Text:
            DeliverText(event);
            break;
        // These were handled before the switch, and are listed so that every event type has a
        // case.
        case EventType::Quit:
        case EventType::Hidden:
        case EventType::Shown:
        case EventType::DisplayChanged:
            break;
    }
}

}  // namespace

namespace port::user {

WindowRecord* ActiveWindow() {
    return Input().active;
}

void ActivateWindow(WindowRecord* top, bool byClick) {
    InputState& input = Input();
    if (top == input.active)
        return;
    // The old window hears of deactivation first, with the new handle in lParam. Then the
    // application is activated if it was inactive, and last the new window is told, with the old
    // handle.
    const WindowRef old(input.active), next(top);
    old.Send(WM_NCACTIVATE, FALSE, 0);
    old.Send(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(next.Handle()));
    // A handler may destroy the new window while the old one is told; activation then stops and
    // active is left unchanged.
    if ((top = next.Get()) == nullptr)
        return;
    input.active = top;
    if (!input.applicationActive) {
        input.applicationActive = true;
        SendActivateApp(true);
    }
    next.Send(WM_NCACTIVATE, TRUE, 0);
    next.Send(WM_ACTIVATE, MAKEWPARAM(byClick ? WA_CLICKACTIVE : WA_ACTIVE, 0),
              reinterpret_cast<LPARAM>(old.Handle()));
}

// Another program took the keyboard: our active window loses activation, and the
// application learns it is no longer the active one.
void DeactivateApplication() {
    InputState& input = Input();
    // Nothing happens when no window is active and the application is already inactive.
    if (input.active == nullptr && !input.applicationActive)
        return;
    const WindowRef old(input.active);
    old.Send(WM_NCACTIVATE, FALSE, 0);
    old.Send(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    input.active = nullptr;
    if (input.applicationActive) {
        input.applicationActive = false;
        SendActivateApp(false);
    }
    if (WindowRecord* focus = FindWindow(input.focus)) {
        // Focus is cleared before WM_KILLFOCUS, so the handler already sees no focus. wParam is 0
        // because the keyboard went to another program.
        input.focus = nullptr;
        SendTo(focus, WM_KILLFOCUS, 0, 0);
    }
    input.focus = nullptr;
}

void ForgetWindow(WindowRecord* window) {
    // Every pointer and handle that the input state holds to the window is dropped; active is a
    // raw pointer and would otherwise dangle.
    if (Input().active == window)
        Input().active = nullptr;
    if (Input().focus == window->handle)
        Input().focus = nullptr;
    if (Input().capture == window->handle)
        Input().capture = nullptr;
}

void ProcessBackendEvents() {
    if (!HasBackend())
        return;
    // A signal that asks the program to end closes it as its window's close box would,
    // whatever the display does; the loop that is running, a dialog's too, sees the quit.
    if (CaughtTerminationSignal() != 0 && !Input().quitForSignal) {
        Input().quitForSignal = true;
        PostQuitMessage(0);
    }
    Event event;
    // Every pending event is drained on each call.
    while (CurrentBackend().PollEvent(event))
        Handle(event);
}

}  // namespace port::user

extern "C" {

HWND WINAPI SetFocus(HWND hwnd) {
    InputState& input = Input();
    HWND old = input.focus;
    // Asking for the current focus returns it and sends no messages.
    if (hwnd == old)
        return old;
    WindowRecord* window = nullptr;
    if (hwnd) {
        window = CheckWindow(hwnd);
        // An unknown or disabled window gets nullptr back and leaves the focus as it was.
        if (window == nullptr || (window->style & WS_DISABLED))
            return nullptr;
        WindowRecord* top = TopLevelOf(window);
        if (top != input.active)
            ActivateWindow(top, false);
        // Activating the top-level window may move the focus itself through its handlers, so the
        // focus is checked again and the previous focus is taken anew.
        if (input.focus == hwnd)
            return old;
        old = input.focus;
    }
    if (WindowRecord* previous = FindWindow(old)) {
        // Focus is cleared before WM_KILLFOCUS, and the new window is looked up again after it,
        // because that handler may destroy it. SetFocus(nullptr) only removes the focus.
        input.focus = nullptr;
        SendTo(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    if ((window = FindWindow(hwnd)) != nullptr) {
        input.focus = hwnd;
        SendTo(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    } else {
        input.focus = nullptr;
    }
    return old;
}

HWND WINAPI GetFocus(void) {
    // The stored handle may belong to a destroyed window, which reads as no focus.
    return FindWindow(Input().focus) ? Input().focus : nullptr;
}

HWND WINAPI GetActiveWindow(void) {
    return Input().active ? Input().active->handle : nullptr;
}

HWND WINAPI SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    WindowRecord* window = CheckWindow(hwnd);
    if (window == nullptr)
        return nullptr;
    WindowRecord* top = TopLevelOf(window);
    // Only the port's own native windows are raised; foreign ones are only activated.
    if (top->native && !top->foreign)
        CurrentBackend().RaiseWindow(top->native);
    ActivateWindow(top, false);
    return old;
}

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
    // SetActiveWindow returns the previous window, which may be null even when it succeeds, so
    // activation of hwnd itself also counts as success.
    return SetActiveWindow(hwnd) != nullptr || GetActiveWindow() == hwnd;
}

HWND WINAPI GetForegroundWindow(void) {
    return GetActiveWindow();
}

HWND WINAPI SetCapture(HWND hwnd) {
    HWND old = Input().capture;
    // An unknown handle clears the capture; the previous capture is returned either way.
    Input().capture = FindWindow(hwnd) ? hwnd : nullptr;
    return old;
}

BOOL WINAPI ReleaseCapture(void) {
    Input().capture = nullptr;
    return TRUE;
}

HWND WINAPI GetCapture(void) {
    return Input().capture;
}

// High bit: the key is down.
SHORT WINAPI GetKeyState(int vk) {
    // Only the high bit is ever set, and the low toggle bit is always 0 here.
    return Input().keyDown[vk & 0xFF] ? SHORT(0x8000) : SHORT(0);
}

}  // extern "C"
