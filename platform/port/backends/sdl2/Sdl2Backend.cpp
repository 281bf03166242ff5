#include "Sdl2Backend.h"

#include "Win32Api.h"
#include "backends/x11/XErrorTrap.h"
#include "backends/x11/XScreenLayout.h"
#include "backends/x11/XWindowImage.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace port {
namespace {

// Floor division, so that a point left of or above the primary monitor maps to the
// logical pixel that holds it.
int FloorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

unsigned VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return 0x70 + (key - SDLK_F1);
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        default:
            return 0xFF;  // a key with no virtual-key code of its own
    }
}

}  // namespace

Sdl2Backend::Window::Window() = default;
Sdl2Backend::Window::Window(Window&&) noexcept = default;
Sdl2Backend::Window& Sdl2Backend::Window::operator=(Window&&) noexcept = default;
Sdl2Backend::Window::~Window() = default;

std::unique_ptr<Sdl2Backend> Sdl2Backend::Create(std::string* error, Display display) {
    // Over SDL_VIDEODRIVER too: an X window id means nothing to any other driver.
    if (display == Display::X11)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Where SDL still presents (not on X11), it does so in software, not through GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL asks the session bus about input methods; outside a desktop session there is none,
    // and the bus library would start one of its own that outlives the saver.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back on drivers that draw nowhere; a saver nobody can see
    // is a failure, not a mode (the headless backend is there for those who ask for it).
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool wanted =
        std::strcmp(driver, "x11") == 0 || (display == Display::Any && std::strcmp(driver, "wayland") == 0);
    if (!wanted) {
        *error = std::string("no X11 or Wayland display (SDL offered \"") + driver +
                 "\"); set DISPLAY, or VARNO_BACKEND=headless to run without one";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<Sdl2Backend> backend(new Sdl2Backend());
    if (std::strcmp(driver, "x11") == 0 && !backend->OpenX11()) {
        *error = "cannot open a second connection to the X display";
        return nullptr;
    }
    if (backend->m_monitors.empty()) {
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(i, &bounds) == 0)
                backend->m_monitors.push_back({bounds.x, bounds.y, bounds.w, bounds.h, i == 0});
        }
        if (backend->m_monitors.empty()) {
            *error = "the display reports no monitor";
            return nullptr;
        }
    }
    return backend;
}

bool Sdl2Backend::OpenX11() {
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr)
        return false;
    x11::InstallXErrorHandlers();
    int errorBase = 0;
    if (XRRQueryExtension(m_display, &m_randrEventBase, &errorBase))
        XRRSelectInput(m_display, DefaultRootWindow(m_display), RRScreenChangeNotifyMask);
    else
        m_randrEventBase = -1;
    m_monitors = x11::ReadMonitors(m_display);
    m_scale = x11::ChooseScale(m_display, std::getenv("VARNO_SCALE"));
    m_originX = m_monitors.front().x;
    m_originY = m_monitors.front().y;
    return true;
}

Sdl2Backend::~Sdl2Backend() {
    for (auto& [id, window] : m_windows) {
        window.image.reset();
        if (window.sdl)
            SDL_DestroyWindow(window.sdl);
    }
    m_windows.clear();
    if (m_display)
        XCloseDisplay(m_display);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Sdl2Backend::ToLogical(int physical) const {
    return FloorDiv(physical, m_scale);
}

// In the program's coordinates: the primary monitor's corner is the origin, and pixels
// are logical ones.
std::vector<Monitor> Sdl2Backend::Monitors() {
    std::vector<Monitor> monitors;
    for (const Monitor& m : m_monitors)
        monitors.push_back({ToLogical(m.x - m_originX), ToLogical(m.y - m_originY),
                            std::max(m.width / m_scale, 1), std::max(m.height / m_scale, 1), m.primary});
    return monitors;
}

uint32_t Sdl2Backend::NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

NativeWindow Sdl2Backend::Register(Window window) {
    NativeWindow id = m_next++;
    if (window.sdl)
        SDL_SetWindowData(window.sdl, "varno", reinterpret_cast<void*>(uintptr_t(id)));
    m_windows[id] = std::move(window);
    return id;
}

// The window's pixels: an X image on X11, a plain surface that SDL presents elsewhere.
bool Sdl2Backend::AttachPixels(Window& window, int width, int height) {
    if (m_display == nullptr) {
        window.surface = std::make_unique<Surface>(width, height);
        return true;
    }
    window.image = x11::XWindowImage::Create(m_display, window.xid, width, height, m_scale);
    return window.image != nullptr;
}

Surface* Sdl2Backend::PixelsOf(const Window& window) const {
    return window.image ? window.image->Pixels() : window.surface.get();
}

NativeWindow Sdl2Backend::CreateWindow(const NativeWindowSpec& desc) {
    if (desc.width <= 0 || desc.height <= 0)
        return 0;
    Uint32 flags = desc.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (!desc.decorated || desc.fullScreen)
        flags |= SDL_WINDOW_BORDERLESS;
    if (desc.topmost || desc.fullScreen)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    // A full-screen window on X11 is one the window manager leaves alone, placed over its
    // monitor: no video mode is ever asked for. Wayland offers only the compositor's own
    // full-screen state, which changes no mode either.
    if (desc.fullScreen && m_display)
        SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "1");
    else if (desc.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    Window window;
    window.fullScreen = desc.fullScreen;
    window.sdl =
        SDL_CreateWindow(desc.title.c_str(), m_originX + desc.x * m_scale, m_originY + desc.y * m_scale,
                         desc.width * m_scale, desc.height * m_scale, flags);
    SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "0");
    if (window.sdl == nullptr)
        return 0;
    // Our connection draws into SDL's X window; SDL's own connection is one more to wait on.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (m_display && SDL_GetWindowWMInfo(window.sdl, &info) && info.subsystem == SDL_SYSWM_X11) {
        window.xid = info.info.x11.window;
        m_sdlDisplay = info.info.x11.display;
    }
    int width = desc.width, height = desc.height;
    if (!m_display) {
        SDL_GetWindowSize(window.sdl, &width, &height);
    }
    if (!AttachPixels(window, width, height)) {
        SDL_DestroyWindow(window.sdl);
        return 0;
    }
    const NativeWindow id = Register(std::move(window));
    // Nobody manages a full-screen window, so nobody gives it the keyboard: it asks itself.
    if (desc.fullScreen && desc.visible)
        m_pendingFocus = id;
    return id;
}

NativeWindow Sdl2Backend::AdoptForeignWindow(uint64_t foreignId, int* width, int* height) {
    if (m_display == nullptr)
        return 0;
    XWindowAttributes attributes;
    {
        x11::XErrorTrap trap(m_display);
        if (!XGetWindowAttributes(m_display, static_cast<::Window>(foreignId), &attributes) || trap.Caught())
            return 0;
        // Its owner keeps its own events; we hear only that it moves, changes size, goes
        // or needs painting.
        XSelectInput(m_display, static_cast<::Window>(foreignId), StructureNotifyMask | ExposureMask);
        if (trap.Caught())
            return 0;
    }
    Window window;
    window.xid = static_cast<::Window>(foreignId);
    *width = std::max(attributes.width / m_scale, 1);
    *height = std::max(attributes.height / m_scale, 1);
    if (!AttachPixels(window, *width, *height))
        return 0;
    // Whatever the scaled image does not reach (a width that is no multiple of the scale)
    // stays black, as the rest does until the first paint.
    window.image->Present(true);
    return Register(std::move(window));
}

void Sdl2Backend::DestroyWindow(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    if (m_pendingFocus == id)
        m_pendingFocus = 0;
    it->second.image.reset();
    if (it->second.sdl)
        SDL_DestroyWindow(it->second.sdl);
    else if (m_display)
        XSelectInput(m_display, it->second.xid, NoEventMask);  // another program's: it stays
    m_windows.erase(it);
}

void Sdl2Backend::SetWindowTitle(NativeWindow id, const std::string& title) {
    if (auto it = m_windows.find(id); it != m_windows.end() && it->second.sdl)
        SDL_SetWindowTitle(it->second.sdl, title.c_str());
}

void Sdl2Backend::MoveWindow(NativeWindow id, int x, int y) {
    if (auto it = m_windows.find(id); it != m_windows.end() && it->second.sdl)
        SDL_SetWindowPosition(it->second.sdl, m_originX + x * m_scale, m_originY + y * m_scale);
}

void Sdl2Backend::RaiseWindow(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end() || it->second.sdl == nullptr)
        return;
    SDL_ShowWindow(it->second.sdl);
    SDL_RaiseWindow(it->second.sdl);
    if (it->second.fullScreen && m_display)
        m_pendingFocus = id;
}

// The keyboard goes to the last window that asked for it, once the program has nothing
// else to do: windows made one after another (the blank ones, then the show) would
// otherwise pass the focus along and report each hand-over after the program has moved on.
void Sdl2Backend::ApplyPendingFocus() {
    if (m_pendingFocus == 0)
        return;
    auto it = m_windows.find(m_pendingFocus);
    m_pendingFocus = 0;
    if (it != m_windows.end() && it->second.sdl) {
        m_focusGiven = it->first;
        SDL_SetWindowInputFocus(it->second.sdl);
        // The server's answer is queued before anything else is read, so that the focus
        // events it causes are seen together with any they supersede.
        if (m_sdlDisplay)
            XSync(m_sdlDisplay, False);
    }
}

// Nobody but the program gives a full-screen window the keyboard; when one that was not
// given it gets it all the same (the server's focus follows the pointer until someone sets
// it), that is no choice of the user's.
bool Sdl2Backend::HeedsFocusChange(NativeWindow id, const Window& window) const {
    return !window.fullScreen || m_display == nullptr || id == m_focusGiven;
}

// A change of focus with another one queued behind it is already out of date: a window
// mapped under the pointer may get the keyboard for a moment before the one that asked
// for it does, and the program must not take that moment for the user's doing.
bool Sdl2Backend::FocusSuperseded() const {
    SDL_Event queued[64];
    const int count = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        if (queued[i].window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            queued[i].window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return true;
    return false;
}

Surface* Sdl2Backend::WindowSurface(NativeWindow id) {
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : PixelsOf(it->second);
}

void Sdl2Backend::Present(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    Surface* pixels = PixelsOf(it->second);
    if (pixels == nullptr || !pixels->HasDamage())
        return;
    if (it->second.image)
        it->second.image->Present(false);
    else
        PresentThroughSdl(it->second);
}

// Away from X11: what changed goes into SDL's window surface, and only those rectangles are
// shown.
void Sdl2Backend::PresentThroughSdl(Window& window) {
    Surface& ours = *window.surface;
    SDL_Surface* target = SDL_GetWindowSurface(window.sdl);
    if (target == nullptr)
        return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(ours.Pixels(), ours.Width(), ours.Height(), 32,
                                                             ours.Stride(), SDL_PIXELFORMAT_RGB888);
    pixman_region32_t damage;
    pixman_region32_init(&damage);
    ours.TakeDamage(&damage);
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&damage, &count);
    std::vector<SDL_Rect> rects;
    rects.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SDL_Rect rect{boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1};
        SDL_Rect to = rect;
        SDL_BlitSurface(source, &rect, target, &to);
        rects.push_back(rect);
    }
    pixman_region32_fini(&damage);
    SDL_FreeSurface(source);
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(window.sdl, rects.data(), static_cast<int>(rects.size()));
}

void Sdl2Backend::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Sdl2Backend::CursorPosition(int* x, int* y) {
    int rootX = 0, rootY = 0;
    SDL_GetGlobalMouseState(&rootX, &rootY);
    *x = ToLogical(rootX - m_originX);
    *y = ToLogical(rootY - m_originY);
}

NativeWindow Sdl2Backend::FromSdlId(uint32_t sdlId) const {
    SDL_Window* sdl = SDL_GetWindowFromID(sdlId);
    return sdl ? static_cast<NativeWindow>(reinterpret_cast<uintptr_t>(SDL_GetWindowData(sdl, "varno"))) : 0;
}

NativeWindow Sdl2Backend::FromXid(unsigned long xid) const {
    for (const auto& [id, window] : m_windows)
        if (window.sdl == nullptr && window.xid == xid)
            return id;
    return 0;
}

bool Sdl2Backend::Translate(const void* raw, Event& event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT:
            event.type = EventType::Quit;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            event.window = FromSdlId(e.key.windowID);
            event.vk = VirtualKeyOf(e.key.keysym.sym);
            event.alt = (e.key.keysym.mod & KMOD_ALT) != 0 || event.vk == VK_MENU;
            event.repeat = e.key.repeat != 0;
            return true;
        case SDL_TEXTINPUT:
            // The port's text is single-byte: an ASCII character passes, anything else (a
            // UTF-8 sequence) is dropped rather than sent as stray bytes.
            event.type = EventType::Text;
            event.window = FromSdlId(e.text.windowID);
            event.text = e.text.text[0];
            return e.text.text[0] > 0 && e.text.text[1] == 0;
        case SDL_MOUSEMOTION:
            event.type = EventType::MouseMove;
            event.window = FromSdlId(e.motion.windowID);
            event.x = ToLogical(e.motion.x);
            event.y = ToLogical(e.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::ButtonDown : EventType::ButtonUp;
            event.window = FromSdlId(e.button.windowID);
            event.button = e.button.button == SDL_BUTTON_LEFT     ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                  : 3;
            event.x = ToLogical(e.button.x);
            event.y = ToLogical(e.button.y);
            return true;
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(raw, event);
        default:
            return false;
    }
}

bool Sdl2Backend::TranslateWindowEvent(const void* raw, Event& event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    event.window = FromSdlId(e.window.windowID);
    auto it = m_windows.find(event.window);
    if (it == m_windows.end())
        return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.type = EventType::FocusGained;
            return HeedsFocusChange(it->first, it->second) && !FocusSuperseded();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.type = EventType::FocusLost;
            return HeedsFocusChange(it->first, it->second) && !FocusSuperseded();
        case SDL_WINDOWEVENT_CLOSE:
            event.type = EventType::CloseRequested;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            event.type = EventType::Exposed;
            event.width = PixelsOf(it->second)->Width();
            event.height = PixelsOf(it->second)->Height();
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Resize(event.window, e.window.data1, e.window.data2, event);
        default:
            return false;
    }
}

// A window's new size replaces its pixels; the program hears of it in logical pixels.
bool Sdl2Backend::Resize(NativeWindow id, int physicalWidth, int physicalHeight, Event& event) {
    Window& window = m_windows.at(id);
    const int width = std::max(physicalWidth / m_scale, 1);
    const int height = std::max(physicalHeight / m_scale, 1);
    Surface* pixels = PixelsOf(window);
    if (pixels && pixels->Width() == width && pixels->Height() == height)
        return false;
    window.image.reset();
    window.surface.reset();
    if (!AttachPixels(window, width, height))
        window.surface = std::make_unique<Surface>(width, height);  // drawn, never shown
    event.type = EventType::Resized;
    event.window = id;
    event.width = width;
    event.height = height;
    return true;
}

// Our own connection hears about other programs' windows and the monitors.
bool Sdl2Backend::NextXEvent(Event& event) {
    while (m_display && XPending(m_display) > 0) {
        XEvent xevent;
        XNextEvent(m_display, &xevent);
        event = Event{};
        if (TranslateXEvent(xevent, event))
            return true;
    }
    return false;
}

bool Sdl2Backend::TranslateXEvent(const XEvent& xevent, Event& event) {
    if (m_randrEventBase >= 0 && xevent.type == m_randrEventBase + RRScreenChangeNotify) {
        XRRUpdateConfiguration(const_cast<XEvent*>(&xevent));
        m_monitors = x11::ReadMonitors(m_display);
        return false;
    }
    switch (xevent.type) {
        case DestroyNotify: {
            event.window = FromXid(xevent.xdestroywindow.window);
            if (event.window == 0)
                return false;
            event.type = EventType::Destroyed;
            m_windows.at(event.window).image.reset();
            m_windows.erase(event.window);
            return true;
        }
        case ConfigureNotify: {
            const NativeWindow id = FromXid(xevent.xconfigure.window);
            return id != 0 && Resize(id, xevent.xconfigure.width, xevent.xconfigure.height, event);
        }
        case Expose: {
            event.window = FromXid(xevent.xexpose.window);
            if (event.window == 0 || xevent.xexpose.count != 0)
                return false;
            event.type = EventType::Exposed;
            Surface* pixels = PixelsOf(m_windows.at(event.window));
            event.width = pixels->Width();
            event.height = pixels->Height();
            return true;
        }
        default:
            return false;
    }
}

bool Sdl2Backend::PollEvent(Event& event) {
    if (NextXEvent(event))
        return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        event = Event{};
        if (Translate(&e, event))
            return true;
    }
    return false;
}

// Sleeps in the kernel until either X connection has something to say, a signal comes or
// the time is up: an idle saver wakes only for its timer.
void Sdl2Backend::WaitForEvent(uint32_t timeoutMs) {
    ApplyPendingFocus();
    const int timeout = timeoutMs > INT_MAX ? -1 : static_cast<int>(timeoutMs);
    if (m_display == nullptr) {
        if (timeout < 0)
            SDL_WaitEvent(nullptr);
        else
            SDL_WaitEventTimeout(nullptr, timeout);
        return;
    }
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
        XPending(m_display) > 0)
        return;
    pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {-1, POLLIN, 0}};
    if (m_sdlDisplay)
        fds[1].fd = ConnectionNumber(m_sdlDisplay);
    poll(fds, m_sdlDisplay ? 2 : 1, timeout);
    // A connection that closed reports it here, through the I/O error handler.
    XPending(m_display);
}

}  // namespace port
