#include "X11Backend.h"

#include "backends/sdl2/SdlInput.h"
#include "backends/sdl2/SdlVideo.h"
#include "backends/x11/XConnectionWait.h"
#include "backends/x11/XErrorTrap.h"
#include "backends/x11/XForeignWindow.h"
#include "backends/x11/XPixelFormat.h"
#include "backends/x11/XWindowImage.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <climits>
#include <cstdlib>
#include <ctime>

namespace port::x11 {
namespace {

// Between waits the connections are read at most this often. Reading one that has nothing
// costs a few system calls, and a tick's messages are fetched several times over.
constexpr uint32_t kReadIntervalMs = 5;

uint32_t MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

}  // namespace

X11Backend::Window::Window() = default;
X11Backend::Window::Window(Window&&) noexcept = default;
X11Backend::Window& X11Backend::Window::operator=(Window&&) noexcept = default;
X11Backend::Window::~Window() = default;

std::unique_ptr<X11Backend> X11Backend::Create(std::string* error) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = XDisplayName(nullptr);
        *error = std::string("cannot open the X display \"") + (name ? name : "") +
                 "\" (VARNO_BACKEND=headless runs without one)";
        return nullptr;
    }
    if (!XPixelFormat::OfDefaultVisual(display, error)) {
        XCloseDisplay(display);
        return nullptr;
    }
    int randrEvents = 0, randrErrors = 0;
    if (!sdl2::StartVideo(XRRQueryExtension(display, &randrEvents, &randrErrors), error)) {
        XCloseDisplay(display);
        return nullptr;
    }
    InstallXErrorHandlers();
    return std::unique_ptr<X11Backend>(new X11Backend(display));
}

X11Backend::X11Backend(Display* display) : m_display(display) {
    m_monitors.emplace(display, std::getenv("VARNO_SCALE"));
    m_visibility.emplace(display);
}

X11Backend::~X11Backend() {
    for (auto& [id, window] : m_windows) {
        window.image.reset();
        if (window.sdl)
            SDL_DestroyWindow(window.sdl);
    }
    m_windows.clear();
    m_monitors.reset();
    XCloseDisplay(m_display);
    sdl2::StopVideo();
}

std::vector<Monitor> X11Backend::Monitors() {
    return Screen().ToLogical(m_monitors->Physical());
}

uint32_t X11Backend::NowMs() {
    return m_clock.Now(MonotonicMs());
}

NativeWindow X11Backend::Register(Window window) {
    NativeWindow id = m_next++;
    if (window.sdl)
        sdl2::TagWindow(window.sdl, id);
    m_windows[id] = std::move(window);
    return id;
}

bool X11Backend::AttachImage(Window& window, int width, int height) {
    window.image = XWindowImage::Create(m_display, window.xid, width, height, Screen().Scale());
    return window.image != nullptr;
}

Surface* X11Backend::PixelsOf(const Window& window) const {
    return window.image ? window.image->Pixels() : window.orphan.get();
}

NativeWindow X11Backend::CreateWindow(const NativeWindowSpec& desc) {
    if (desc.width <= 0 || desc.height <= 0)
        return 0;
    const LogicalScreen& screen = Screen();
    Window window;
    window.fullScreen = desc.fullScreen;
    window.takesFocus = desc.takesFocus;
    window.sdl =
        sdl2::CreateSdlWindow(desc, screen.ToPhysicalX(desc.x), screen.ToPhysicalY(desc.y),
                              screen.ToPhysicalLength(desc.width), screen.ToPhysicalLength(desc.height));
    if (window.sdl == nullptr)
        return 0;
    // Our connection draws into SDL's X window; SDL's own connection is one more to wait on.
    if (!sdl2::XWindowOf(window.sdl, &window.xid, &m_sdlDisplay) ||
        !AttachImage(window, desc.width, desc.height)) {
        SDL_DestroyWindow(window.sdl);
        return 0;
    }
    m_visibility->Track(window.xid);
    const NativeWindow id = Register(std::move(window));
    // Nobody manages a full-screen window, so nobody gives it the keyboard: it asks itself.
    if (desc.fullScreen && desc.visible && desc.takesFocus)
        m_focus.Request(id);
    return id;
}

NativeWindow X11Backend::AdoptForeignWindow(uint64_t foreignId, int* width, int* height) {
    int physicalWidth = 0, physicalHeight = 0;
    if (!WatchForeignWindow(m_display, static_cast<unsigned long>(foreignId), &physicalWidth,
                            &physicalHeight))
        return 0;
    Window window;
    window.xid = static_cast<unsigned long>(foreignId);
    *width = Screen().ToLogicalLength(physicalWidth);
    *height = Screen().ToLogicalLength(physicalHeight);
    if (!AttachImage(window, *width, *height))
        return 0;
    // Whatever the scaled image does not reach (a width that is no multiple of the scale)
    // stays black, as the rest does until the first paint.
    window.image->Present(true);
    return Register(std::move(window));
}

void X11Backend::DestroyWindow(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    m_focus.Forget(id);
    it->second.image.reset();
    if (it->second.sdl) {
        m_visibility->Forget(it->second.xid);
        SDL_DestroyWindow(it->second.sdl);
    } else {
        UnwatchForeignWindow(m_display, it->second.xid);
    }
    m_windows.erase(it);
}

void X11Backend::SetWindowTitle(NativeWindow id, const std::string& title) {
    if (auto it = m_windows.find(id); it != m_windows.end() && it->second.sdl)
        SDL_SetWindowTitle(it->second.sdl, title.c_str());
}

void X11Backend::MoveWindow(NativeWindow id, int x, int y) {
    if (auto it = m_windows.find(id); it != m_windows.end() && it->second.sdl)
        SDL_SetWindowPosition(it->second.sdl, Screen().ToPhysicalX(x), Screen().ToPhysicalY(y));
}

void X11Backend::RaiseWindow(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end() || it->second.sdl == nullptr)
        return;
    SDL_ShowWindow(it->second.sdl);
    SDL_RaiseWindow(it->second.sdl);
    if (it->second.fullScreen && it->second.takesFocus)
        m_focus.Request(id);
}

void X11Backend::GiveRequestedFocus() {
    auto it = m_windows.find(m_focus.TakeRequest());
    if (it == m_windows.end() || it->second.sdl == nullptr)
        return;
    SDL_SetWindowInputFocus(it->second.sdl);
    // The server's answer is queued before anything else is read, so that the focus events
    // it causes are seen together with any they supersede.
    if (m_sdlDisplay)
        XSync(m_sdlDisplay, False);
}

// The program asks for the pixels each time it is about to draw.
Surface* X11Backend::WindowSurface(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return nullptr;
    if (it->second.image)
        it->second.image->FinishReading();
    return PixelsOf(it->second);
}

bool X11Backend::ImagesBeingRead() const {
    for (const auto& [id, window] : m_windows)
        if (window.image && window.image->Reading())
            return true;
    return false;
}

void X11Backend::Present(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end() || it->second.image == nullptr || !it->second.image->Pixels()->HasDamage())
        return;
    it->second.image->Present(false);
}

void X11Backend::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void X11Backend::CursorPosition(int* x, int* y) {
    int rootX = 0, rootY = 0;
    SDL_GetGlobalMouseState(&rootX, &rootY);
    Screen().ToLogicalPoint(rootX, rootY, x, y);
}

NativeWindow X11Backend::FromXid(unsigned long xid) const {
    for (const auto& [id, window] : m_windows)
        if (window.sdl == nullptr && window.xid == xid)
            return id;
    return 0;
}

bool X11Backend::TranslateSdlEvent(const SDL_Event& sdl, Event& event) {
    if (sdl.type == SDL_WINDOWEVENT)
        return TranslateWindowEvent(sdl, event);
    return sdl2::TranslateInput(sdl, sdl2::WindowOf(sdl2::SdlWindowIdOf(sdl)), Screen(), event);
}

bool X11Backend::TranslateWindowEvent(const SDL_Event& sdl, Event& event) {
    event.window = sdl2::WindowOf(sdl.window.windowID);
    auto it = m_windows.find(event.window);
    if (it == m_windows.end())
        return false;
    switch (sdl.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.type = sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? EventType::FocusGained
                                                                          : EventType::FocusLost;
            return m_focus.Heeds(it->first, FocusChangeOf(event.type), it->second.fullScreen,
                                 sdl2::FocusChangeQueued());
        case SDL_WINDOWEVENT_CLOSE:
            event.type = EventType::CloseRequested;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            event.type = EventType::Exposed;
            event.width = PixelsOf(it->second)->Width();
            event.height = PixelsOf(it->second)->Height();
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Resize(event.window, sdl.window.data1, sdl.window.data2, event);
        default:
            return false;
    }
}

// A loss is someone taking the keyboard only when the server gave it to another window,
// not to none or to whichever the pointer is over.
sdl2::FocusFilter::Change X11Backend::FocusChangeOf(EventType type) const {
    if (type == EventType::FocusGained)
        return sdl2::FocusFilter::Change::Gained;
    ::Window focus = None;
    int revertTo = 0;
    XGetInputFocus(m_display, &focus, &revertTo);
    return focus != None && focus != PointerRoot ? sdl2::FocusFilter::Change::Lost
                                                 : sdl2::FocusFilter::Change::LostToNobody;
}

// A window's new size replaces its pixels; the program hears of it in logical pixels.
bool X11Backend::Resize(NativeWindow id, int physicalWidth, int physicalHeight, Event& event) {
    Window& window = m_windows.at(id);
    const int width = Screen().ToLogicalLength(physicalWidth);
    const int height = Screen().ToLogicalLength(physicalHeight);
    Surface* pixels = PixelsOf(window);
    if (pixels && pixels->Width() == width && pixels->Height() == height)
        return false;
    window.image.reset();
    window.orphan.reset();
    if (!AttachImage(window, width, height))
        window.orphan = std::make_unique<Surface>(width, height);
    event.type = EventType::Resized;
    event.window = id;
    event.width = width;
    event.height = height;
    return true;
}

// What the server has sent on either connection is taken in: on our own, the answers to
// presentations and what we hear about other programs' windows and the monitors; on SDL's,
// input and window changes, which SDL turns into its events.
void X11Backend::ReadConnections() {
    XEventsQueued(m_display, QueuedAfterReading);
    SDL_PumpEvents();
    m_lastReadMs = MonotonicMs();
    m_readDue = false;
}

bool X11Backend::NextXEvent(Event& event) {
    while (XEventsQueued(m_display, QueuedAlready) > 0) {
        XEvent xevent;
        XNextEvent(m_display, &xevent);
        event = Event{};
        if (TranslateXEvent(xevent, event))
            return true;
    }
    return false;
}

bool X11Backend::TranslateXEvent(const XEvent& xevent, Event& event) {
    if (m_monitors->IsRandrEvent(xevent))
        return FollowMonitors(xevent, event);
    if (XWindowImage::IsCompletion(m_display, xevent) || m_visibility->Handle(xevent))
        return false;
    const ForeignWindowChange change = ForeignWindowChangeOf(xevent);
    event.window = change.kind == ForeignWindowChange::Kind::Other ? 0 : FromXid(change.window);
    if (event.window == 0)
        return false;
    switch (change.kind) {
        case ForeignWindowChange::Kind::Destroyed:
            event.type = EventType::Destroyed;
            m_windows.at(event.window).image.reset();
            m_windows.erase(event.window);
            return true;
        case ForeignWindowChange::Kind::Resized:
            return Resize(event.window, change.width, change.height, event);
        case ForeignWindowChange::Kind::Exposed: {
            event.type = EventType::Exposed;
            Surface* pixels = PixelsOf(m_windows.at(event.window));
            event.width = pixels->Width();
            event.height = pixels->Height();
            return true;
        }
        case ForeignWindowChange::Kind::Other:
            break;
    }
    return false;
}

bool X11Backend::FollowMonitors(const XEvent& xevent, Event& event) {
    const LogicalScreen before = Screen();
    if (!m_monitors->Handle(xevent))
        return false;
    KeepWindowsInPlace(before);
    event.type = EventType::DisplayChanged;
    return true;
}

// The program's origin follows the primary monitor. A window keeps its place in the
// program's coordinates, as on Windows, so that what the program knows of it stays true;
// on the display it moves with the origin.
void X11Backend::KeepWindowsInPlace(const LogicalScreen& before) {
    for (auto& [id, window] : m_windows) {
        if (window.sdl == nullptr)
            continue;
        int physicalX = 0, physicalY = 0, x = 0, y = 0;
        SDL_GetWindowPosition(window.sdl, &physicalX, &physicalY);
        before.ToLogicalPoint(physicalX, physicalY, &x, &y);
        if (Screen().ToPhysicalX(x) != physicalX || Screen().ToPhysicalY(y) != physicalY)
            SDL_SetWindowPosition(window.sdl, Screen().ToPhysicalX(x), Screen().ToPhysicalY(y));
    }
}

// A wait that ended is followed by a read; so is a poll some time after the last read,
// which keeps a loop that only polls hearing its input.
bool X11Backend::PollEvent(Event& event) {
    if (m_readDue || MonotonicMs() - m_lastReadMs >= kReadIntervalMs)
        ReadConnections();
    if (NextXEvent(event))
        return true;
    SDL_Event sdl;
    while (SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        event = Event{};
        if (TranslateSdlEvent(sdl, event))
            return true;
    }
    return TakeVisibilityChange(event);
}

// While nobody can see the program its clock stands still, so no timer comes due and the
// show neither draws nor moves on; it resumes where it was.
bool X11Backend::TakeVisibilityChange(Event& event) {
    const uint32_t real = MonotonicMs();
    const bool watched = m_visibility->Watched(real);
    if (watched != m_clock.Paused())
        return false;
    if (watched)
        m_clock.Resume(real);
    else
        m_clock.Pause(real);
    event = Event{};
    event.type = watched ? EventType::Shown : EventType::Hidden;
    return true;
}

// An idle saver wakes only for its timer: once a tick, not once more for the server's
// answer to the frame it just sent. That answer comes within moments, so while it is on
// its way and the next tick is near, our own connection is left to be read then; what else
// comes on it (monitors, visibility, other programs' windows) is heard at most that late.
// Nothing draws before the answer is in (WindowSurface).
void X11Backend::WaitForEvent(uint32_t timeoutMs) {
    GiveRequestedFocus();
    // What either library has already taken in would not wake the wait.
    m_readDue = true;
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
        XEventsQueued(m_display, QueuedAlready) > 0 ||
        (m_sdlDisplay && XEventsQueued(m_sdlDisplay, QueuedAlready) > 0))
        return;
    XFlush(m_display);
    if (m_sdlDisplay)
        XFlush(m_sdlDisplay);
    int timeout = timeoutMs > INT_MAX ? -1 : static_cast<int>(timeoutMs);
    // No timer comes due on a stopped clock: only the display can end the pause.
    if (m_clock.Paused())
        timeout = m_visibility->RecheckMs() > 0 ? m_visibility->RecheckMs() : -1;
    const bool answerDue = IsShortWait(timeout) && ImagesBeingRead();
    WaitForConnections(m_display, m_sdlDisplay, timeout, !answerDue);
}

}  // namespace port::x11
