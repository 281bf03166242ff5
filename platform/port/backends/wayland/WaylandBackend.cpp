#include "WaylandBackend.h"

#include "OutputLayout.h"
#include "ShellSurface.h"
#include "WaylandGlobals.h"
#include "kernel/TerminationSignals.h"

#include <poll.h>
#include <wayland-client.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace port::wayland {
namespace {

uint32_t MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

}  // namespace

WaylandBackend::Window::Window() = default;
WaylandBackend::Window::Window(Window&&) noexcept = default;
WaylandBackend::Window& WaylandBackend::Window::operator=(Window&&) noexcept = default;
WaylandBackend::Window::~Window() = default;

std::unique_ptr<WaylandBackend> WaylandBackend::Create(std::string* error) {
    std::unique_ptr<WaylandGlobals> globals = WaylandGlobals::Connect(error);
    if (globals == nullptr)
        return nullptr;
    // The idle daemon ends a show by signal as often as the user does by a key.
    CatchTerminationSignals();
    return std::unique_ptr<WaylandBackend>(new WaylandBackend(std::move(globals)));
}

WaylandBackend::WaylandBackend(std::unique_ptr<WaylandGlobals> globals) : m_globals(std::move(globals)) {
    if (const char* wanted = std::getenv("VARNO_OUTPUT"))
        m_wantedOutput = wanted;
    m_globals->Outputs().OnChange([this](uint32_t output) { OutputChanged(output); });
    m_globals->OnOutputRemoved([this](uint32_t output) { OutputRemoved(output); });
    m_input = std::make_unique<WaylandInput>(m_globals->Seat(), static_cast<InputSink&>(*this));
    // Hear of the outputs, the seat's abilities and the keymap before the first window needs them.
    wl_display_roundtrip(m_globals->Display());
    wl_display_roundtrip(m_globals->Display());
    if (!m_wantedOutput.empty() && !HasOutputNamed(m_globals->Outputs().States(), m_wantedOutput))
        std::fprintf(stderr, "varno: no output is named \"%s\"; the show goes on the first one\n",
                     m_wantedOutput.c_str());
}

WaylandBackend::~WaylandBackend() {
    m_windows.clear();
    m_input.reset();
    wl_display_flush(m_globals->Display());
}

std::vector<PlacedOutput> WaylandBackend::Placed() const {
    return PlaceOutputs(m_globals->Outputs().States(), m_wantedOutput);
}

std::vector<Monitor> WaylandBackend::Monitors() {
    std::vector<Monitor> monitors;
    for (const PlacedOutput& output : Placed())
        monitors.push_back(output.monitor);
    if (monitors.empty()) {
        // Between outputs (all unplugged) the program keeps the last desktop it knew.
        if (m_lastMonitors.empty())
            m_lastMonitors.push_back(Monitor{0, 0, 640, 480, true});
        return m_lastMonitors;
    }
    m_lastMonitors = monitors;
    return monitors;
}

uint32_t WaylandBackend::NowMs() {
    return m_clock.Now(MonotonicMs());
}

NativeWindow WaylandBackend::CreateWindow(const NativeWindowSpec& desc) {
    if (desc.width <= 0 || desc.height <= 0)
        return 0;
    Window window;
    window.desc = desc;
    window.pixels = std::make_unique<Surface>(desc.width, desc.height);
    const NativeWindow id = m_next++;
    m_windows[id] = std::move(window);
    if (desc.visible)
        Map(id);
    return id;
}

void WaylandBackend::Map(NativeWindow id) {
    Window& window = m_windows.at(id);
    if (window.shell)
        return;
    if (window.desc.fullScreen) {
        MapFullScreen(id, window);
    } else {
        const std::vector<PlacedOutput> placed = Placed();
        ShellSurface::Handlers handlers;
        handlers.closed = [this, id] { Push(Event{EventType::CloseRequested, id}); };
        window.shell =
            ShellSurface::CreateToplevel(*m_globals, window.desc, placed.empty() ? 1 : placed[0].scale,
                                         window.pixels.get(), std::move(handlers));
        WatchFrames(id, window);
    }
    wl_display_flush(m_globals->Display());
}

void WaylandBackend::MapFullScreen(NativeWindow id, Window& window) {
    const std::vector<PlacedOutput> placed = Placed();
    int under = OutputUnder(placed, window.desc.x, window.desc.y, window.desc.width, window.desc.height);
    if (under < 0 && !placed.empty())
        under = 0;
    if (under < 0)
        return;
    window.output = placed[under].id;
    ShellSurface::Handlers handlers;
    handlers.configured = [this, id](int width, int height) { Configured(id, width, height); };
    handlers.closed = [this, id] { m_windows.at(id).closed = true; };
    window.shell =
        ShellSurface::CreateFullScreen(*m_globals, m_globals->Outputs().Find(window.output),
                                       ShellSurface::Scale{placed[under].scale, placed[under].factor},
                                       window.pixels.get(), std::move(handlers));
    WatchFrames(id, window);
}

void WaylandBackend::WatchFrames(NativeWindow id, Window& window) {
    if (window.shell == nullptr)
        return;
    window.shell->Presenter().OnFrameRequest([this, id](bool waiting) {
        if (waiting)
            m_frames.Requested(id, MonotonicMs());
        else
            m_frames.Answered(id, MonotonicMs());
    });
}

// A full-screen window takes the size the compositor gives it; the program hears of it.
void WaylandBackend::Configured(NativeWindow id, int width, int height) {
    Window& window = m_windows.at(id);
    if (width <= 0 || height <= 0 || (width == window.pixels->Width() && height == window.pixels->Height()))
        return;
    window.pixels = std::make_unique<Surface>(width, height);
    window.desc.width = width;
    window.desc.height = height;
    window.shell->Presenter().Rebind(window.pixels.get());
    if (!window.cover) {
        Event event{EventType::Resized, id};
        event.width = width;
        event.height = height;
        Push(event);
    }
}

NativeWindow WaylandBackend::AdoptForeignWindow(uint64_t, int*, int*) {
    // Drawing into another program's window is an X11 affair; nothing else can follow.
    std::fputs("varno: the preview draws into an X window, and there is no X display here\n", stderr);
    std::exit(2);
}

void WaylandBackend::DestroyWindow(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    if (it->second.shell)
        m_input->Forget(it->second.shell->Handle());
    m_frames.Forget(id);
    m_windows.erase(it);
    wl_display_flush(m_globals->Display());
}

void WaylandBackend::SetWindowTitle(NativeWindow id, const std::string& title) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    it->second.desc.title = title;
    if (it->second.shell)
        it->second.shell->SetTitle(title);
}

// Wayland leaves placement to the compositor; the program's idea of the place is kept.
void WaylandBackend::MoveWindow(NativeWindow id, int x, int y) {
    if (auto it = m_windows.find(id); it != m_windows.end()) {
        it->second.desc.x = x;
        it->second.desc.y = y;
    }
}

void WaylandBackend::RaiseWindow(NativeWindow id) {
    if (m_windows.count(id))
        Map(id);
}

Surface* WaylandBackend::WindowSurface(NativeWindow id) {
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second.pixels.get();
}

void WaylandBackend::Present(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    if (it->second.shell) {
        it->second.shell->Presenter().Present();
        wl_display_flush(m_globals->Display());
    } else if (it->second.pixels->HasDamage()) {
        // Nobody sees it; when it is shown it is shown whole.
        pixman_region32_t dropped;
        pixman_region32_init(&dropped);
        it->second.pixels->TakeDamage(&dropped);
        pixman_region32_fini(&dropped);
    }
}

// Our surfaces hide the pointer themselves, and only they.
void WaylandBackend::SetCursorVisible(bool) {}

void WaylandBackend::CursorPosition(int* x, int* y) {
    *x = m_cursorX;
    *y = m_cursorY;
}

void WaylandBackend::OutputChanged(uint32_t output) {
    if (m_input)
        m_input->RehidePointer();
    const std::vector<PlacedOutput> placed = Placed();
    ShellSurface::Scale scale;
    Monitor monitor;
    for (const PlacedOutput& entry : placed)
        if (entry.id == output) {
            scale = {entry.scale, entry.factor};
            monitor = entry.monitor;
        }
    bool covered = false;
    for (auto& [id, window] : m_windows) {
        if (window.output != output)
            continue;
        covered = covered || window.shell != nullptr;
        if (window.shell)
            window.shell->SetScale(scale);
    }
    if (covered || ShowWindow() == 0)
        return;
    // An output that came while the show runs: black, as the program's own blank windows are.
    Window cover;
    cover.desc.x = monitor.x;
    cover.desc.y = monitor.y;
    cover.desc.width = monitor.width;
    cover.desc.height = monitor.height;
    cover.desc.fullScreen = true;
    cover.cover = true;
    cover.pixels = std::make_unique<Surface>(monitor.width, monitor.height);
    const NativeWindow id = m_next++;
    Window& stored = m_windows[id] = std::move(cover);
    MapFullScreen(id, stored);
    wl_display_flush(m_globals->Display());
}

void WaylandBackend::OutputRemoved(uint32_t output) {
    for (auto& [id, window] : m_windows)
        if (window.output == output)
            window.closed = true;
}

// The program's full-screen window on the primary output, else any of its full-screen windows.
NativeWindow WaylandBackend::ShowWindow() const {
    const std::vector<PlacedOutput> placed = Placed();
    NativeWindow any = 0;
    for (const auto& [id, window] : m_windows) {
        if (window.cover || !window.desc.fullScreen)
            continue;
        if (!placed.empty() && window.output == placed.front().id)
            return id;
        if (any == 0)
            any = id;
    }
    return any;
}

// Measured on the real clock: another program may take the keyboard while ours stands still.
void WaylandBackend::WatchKeyboard() {
    wl_surface* focus = m_input->KeyboardSurface();
    auto it = focus ? WindowOf(focus) : m_windows.end();
    const bool ours = it != m_windows.end() && it->second.desc.fullScreen;
    if (m_keyboard.Update(ours, MonotonicMs()))
        if (const NativeWindow show = ShowWindow())
            Push(Event{EventType::FocusLost, show});
}

// While the compositor shows none of our surfaces the clock stands still, so no timer comes
// due and the show neither draws nor moves on; it resumes where it was.
void WaylandBackend::NoteVisibility() {
    const uint32_t real = MonotonicMs();
    for (const NativeWindow id : m_frames.ToProbe(real))
        if (auto it = m_windows.find(id); it != m_windows.end() && it->second.shell) {
            it->second.shell->Presenter().Probe();
            wl_display_flush(m_globals->Display());
        }
    const bool watched = m_frames.Watched(real);
    if (watched != m_clock.Paused())
        return;
    if (watched)
        m_clock.Resume(real);
    else
        m_clock.Pause(real);
    Push(Event{watched ? EventType::Shown : EventType::Hidden});
}

// A surface the compositor took away is let go of outside its own events.
void WaylandBackend::DropClosedSurfaces() {
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (!it->second.closed) {
            ++it;
            continue;
        }
        if (it->second.shell)
            m_input->Forget(it->second.shell->Handle());
        m_frames.Forget(it->first);
        it->second.shell.reset();
        it->second.closed = false;
        it->second.output = 0;
        it = it->second.cover ? m_windows.erase(it) : std::next(it);
    }
}

std::map<NativeWindow, WaylandBackend::Window>::iterator WaylandBackend::WindowOf(wl_surface* surface) {
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        if (it->second.shell && it->second.shell->Handle() == surface)
            return it;
    return m_windows.end();
}

void WaylandBackend::Deliver(wl_surface* surface, Event& event) {
    auto it = WindowOf(surface);
    if (it == m_windows.end())
        return;
    const Window& window = it->second;
    const bool pointer = event.type == EventType::MouseMove || event.type == EventType::ButtonDown ||
                         event.type == EventType::ButtonUp;
    if (pointer) {
        m_cursorX = window.desc.x + event.x;
        m_cursorY = window.desc.y + event.y;
    }
    event.window = it->first;
    if (window.cover) {
        // Input over a cover is input over the show, at the same place on the desktop.
        event.window = ShowWindow();
        if (event.window == 0)
            return;
        const Window& show = m_windows.at(event.window);
        event.x = m_cursorX - show.desc.x;
        event.y = m_cursorY - show.desc.y;
    }
    Push(event);
}

void WaylandBackend::ToWindow(wl_surface* surface, double x, double y, int* windowX, int* windowY) {
    auto it = WindowOf(surface);
    if (it != m_windows.end()) {
        it->second.shell->ToPixels(x, y, windowX, windowY);
    } else {
        *windowX = static_cast<int>(std::floor(x));
        *windowY = static_cast<int>(std::floor(y));
    }
}

bool WaylandBackend::HidesPointer(wl_surface* surface) {
    auto it = WindowOf(surface);
    return it != m_windows.end() && it->second.desc.fullScreen;
}

// Reads and handles what the compositor sent, waiting up to `timeoutMs` for it (-1: for
// ever); false once the connection is gone.
bool WaylandBackend::Pump(int timeoutMs, bool wakeForCompositor) {
    if (m_lost)
        return false;
    wl_display* display = m_globals->Display();
    bool ok = true;
    while (ok && wl_display_prepare_read(display) != 0)
        ok = wl_display_dispatch_pending(display) >= 0;
    if (ok) {
        wl_display_flush(display);
        // A negative descriptor is one that poll leaves alone.
        pollfd fd{wakeForCompositor ? wl_display_get_fd(display) : -1, POLLIN, 0};
        const int ready = poll(&fd, 1, m_events.empty() ? timeoutMs : 0);
        if (ready > 0 && (fd.revents & POLLIN)) {
            ok = wl_display_read_events(display) >= 0;
        } else {
            wl_display_cancel_read(display);
            ok = !(ready > 0 && (fd.revents & (POLLERR | POLLHUP)));
        }
        ok = ok && wl_display_dispatch_pending(display) >= 0;
        wl_display_flush(display);
    }
    DropClosedSurfaces();
    WatchKeyboard();
    NoteVisibility();
    if (!ok) {
        std::fputs("varno: the Wayland compositor ended the connection\n", stderr);
        m_lost = true;
        Push(Event{EventType::Quit});
    }
    return ok;
}

bool WaylandBackend::PollEvent(Event& event) {
    if (CaughtTerminationSignal() != 0 && !m_quitForSignal) {
        m_quitForSignal = true;
        event = Event{};
        return true;  // a quit request
    }
    if (m_events.empty())
        Pump(0, true);
    if (m_events.empty())
        return false;
    event = m_events.front();
    m_events.pop_front();
    return true;
}

// An idle saver wakes only for its timer and the compositor. No timer comes due on a stopped
// clock: while hidden only the compositor (its answer to a frame request, which shows us
// again, or input) wakes the process.
//
// Nor does it wake once more for the compositor's answer to the frame it just sent, which
// comes within a refresh or two: while it is on its way and the next tick is near, the
// connection is left to be read then.
void WaylandBackend::WaitForEvent(uint32_t timeoutMs) {
    if (!m_events.empty() || (CaughtTerminationSignal() != 0 && !m_quitForSignal))
        return;
    int timeout = timeoutMs > INT_MAX || m_clock.Paused() ? -1 : static_cast<int>(timeoutMs);
    const uint32_t real = MonotonicMs();
    const int frameOverdue = m_frames.MsUntilOverdue(real);  // -1 while no answer is due
    for (const int due : {m_keyboard.GraceLeft(real), frameOverdue})
        if (due >= 0 && (timeout < 0 || due < timeout))
            timeout = due + 1;
    Pump(timeout, !(frameOverdue >= 0 && IsShortWait(timeout)));
}

}  // namespace port::wayland
