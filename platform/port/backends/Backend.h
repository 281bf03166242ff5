// Where windows, pixels, input and time come from.
//
// The user and GDI layers of the port speak to one Backend. Everything a backend does is
// in this contract; the layers above validate arguments and clip once, so backends deal
// only with native windows, their pixels and their events.
#pragma once

#include "Surface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace port {

// A backend's own name for one of its native windows; 0 is never a valid window.
using NativeWindow = uint32_t;

struct NativeWindowSpec {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;  // covers one monitor exactly, no decoration, above everything
    bool topmost = false;
    bool decorated = false;  // a title bar with a close box (dialogs)
    bool visible = true;
    // False: the window appears without taking the keyboard (WS_EX_NOACTIVATE), so that it
    // can be shown beside a full-screen window that must keep it.
    bool takesFocus = true;
    std::string title;
};

// One monitor of the desktop, in the program's screen coordinates: the primary monitor's
// top-left corner is (0, 0), as on Windows, wherever the display system puts it.
struct Monitor {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool primary = false;

    bool operator==(const Monitor&) const = default;
};

enum class EventType {
    KeyDown,     // vk, alt, repeat
    KeyUp,       // vk, alt
    Text,        // text (one character, for WM_CHAR)
    MouseMove,   // x, y in window coordinates
    ButtonDown,  // button 1 left, 2 middle, 3 right; x, y
    ButtonUp,
    FocusGained,  // the native window became the active one
    FocusLost,
    CloseRequested,  // the user pressed the window manager's close box
    Exposed,         // the native window's pixels need to be shown again (x, y, width, height)
    Resized,         // width, height: the window's new size; its surface was replaced
    Destroyed,       // the native window is gone (a foreign window destroyed by its owner)
    Quit,            // the process is asked to end (signal, session end)
    Hidden,          // nobody can see the program any more (screen blanked, monitors asleep,
                     // windows covered): its clock stands still and its sound holds until Shown
    Shown,
    DisplayChanged,  // the monitors changed (added, removed, moved, resized, a new primary);
                     // Monitors() already answers with the new layout
};

struct Event {
    EventType type = EventType::Quit;
    NativeWindow window = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int button = 0;
    unsigned vk = 0;  // Win32 virtual-key code
    bool alt = false;
    bool repeat = false;
    char text = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* Name() const = 0;
    // Whether the program's windows appear on a desktop a person sees, where another
    // program (the desktop's file chooser) can show its own windows beside them.
    virtual bool HasDesktop() const = 0;
    // The monitors, primary first; never empty. A backend that scales its output for a
    // dense screen reports them in the program's (logical) pixels.
    virtual std::vector<Monitor> Monitors() = 0;
    // The primary monitor's size: what a one-monitor system of that size would call the screen.
    int ScreenWidth() { return Monitors().front().width; }
    int ScreenHeight() { return Monitors().front().height; }

    // Milliseconds of a monotonic clock (or of a virtual one); wraps at 2^32. It stands
    // still between a Hidden event and the next Shown.
    virtual uint32_t NowMs() = 0;

    // Creates a top-level native window; 0 when that is impossible.
    virtual NativeWindow CreateWindow(const NativeWindowSpec& desc) = 0;
    // Takes a window that another program owns, named by its native id, as a drawing
    // target. 0 when no such window exists. Its size is read into width and height.
    virtual NativeWindow AdoptForeignWindow(uint64_t foreignId, int* width, int* height) = 0;
    virtual void DestroyWindow(NativeWindow window) = 0;
    virtual void SetWindowTitle(NativeWindow window, const std::string& title) = 0;
    virtual void MoveWindow(NativeWindow window, int x, int y) = 0;
    // Brings the window to the front and gives it the keyboard.
    virtual void RaiseWindow(NativeWindow window) = 0;

    // The pixels of a window. Stays valid until the window is destroyed or resized. Asked
    // for each time the program is about to draw: a backend whose display reads the pixels
    // some time after Present makes sure here that it has.
    virtual Surface* WindowSurface(NativeWindow window) = 0;
    // Shows what changed on the window's surface since the last presentation.
    virtual void Present(NativeWindow window) = 0;

    virtual void SetCursorVisible(bool visible) = 0;
    // Where the pointer is, in screen coordinates.
    virtual void CursorPosition(int* x, int* y) = 0;

    // Next pending event, if any, without waiting.
    virtual bool PollEvent(Event& event) = 0;
    // Waits until an event is pending or `timeoutMs` have passed on the backend's clock.
    // A virtual clock may simply advance by `timeoutMs`.
    virtual void WaitForEvent(uint32_t timeoutMs) = 0;
};

// A wait no longer than this may leave the display's answer to a frame just sent unread: it
// ends within a tick or two of the show anyway, and the answer is read then. So an idle
// saver wakes once a tick, not once more for each answer. Input that comes meanwhile is
// heard at most that late.
constexpr int kLongestQuietWaitMs = 100;
inline bool IsShortWait(int timeoutMs) {
    return timeoutMs >= 0 && timeoutMs <= kLongestQuietWaitMs;
}

// The backend in use. The process start-up chooses it; tests install the headless one.
Backend& CurrentBackend();
bool HasBackend();
void InstallBackend(std::unique_ptr<Backend> backend);
// Chooses a backend by name ("x11", "headless") or, with an empty name, from the
// VARNO_BACKEND environment variable and then the best available.
std::unique_ptr<Backend> CreateBackend(const std::string& name);

}  // namespace port
