/*
 * An in-memory backend that needs no display. Windows are map entries, and their pixels are
 * Surfaces made on first use. Events come from a script of (event, time) pairs and from a ready
 * queue that the backend fills itself (focus, resize, destroy, display change, quit). Scripted
 * events move to the ready queue once their time comes on m_now, which WaitForEvent advances when
 * advanceWhileWaiting is set. Foreign windows are surfaces made through CreateForeignWindow and
 * adopted as native windows; destroying or resizing one queues Destroyed or Resized for the window
 * that adopted it.
 */
#include "HeadlessBackend.h"

#include "kernel/TerminationSignals.h"

#include <cstdio>
#include <cstdlib>

namespace port {

// Catching signals here lets PollEvent turn one into a single Quit event.
HeadlessBackend::HeadlessBackend(const Options& options) : m_options(options), m_now(options.startMs) {
    CatchTerminationSignals();
}

HeadlessBackend::~HeadlessBackend() = default;

HeadlessBackend* CurrentHeadless() {
    // Null when no backend is installed or the installed one is of another kind. HasBackend comes
    // first so that this never makes a backend through CurrentBackend.
    return HasBackend() ? dynamic_cast<HeadlessBackend*>(&CurrentBackend()) : nullptr;
}

void HeadlessBackend::PushEvent(const Event& event, uint32_t atMs) {
    // PollEvent releases entries only from the front, so an entry timed earlier than the one
    // before it waits for that one.
    m_script.push_back({event, atMs});
}

uint64_t HeadlessBackend::CreateForeignWindow(int width, int height) {
    uint64_t id = m_nextForeign;
    m_nextForeign += 0x10;
    m_foreign[id].surface = std::make_unique<Surface>(width, height);
    return id;
}

void HeadlessBackend::DestroyForeignWindow(uint64_t foreignId) {
    auto it = m_foreign.find(foreignId);
    if (it == m_foreign.end())
        return;
    // As when the owner destroys the window, Destroyed is queued and the adopting native window's
    // entry is dropped.
    if (it->second.adoptedAs) {
        Event event;
        event.type = EventType::Destroyed;
        event.window = it->second.adoptedAs;
        m_ready.push_back(event);
        m_windows.erase(it->second.adoptedAs);
    }
    m_foreign.erase(it);
}

void HeadlessBackend::ResizeForeignWindow(uint64_t foreignId, int width, int height) {
    auto it = m_foreign.find(foreignId);
    if (it == m_foreign.end())
        return;
    // The old surface is freed, which is why Resized is queued: a pointer from WindowSurface is
    // valid only until a resize.
    it->second.surface = std::make_unique<Surface>(width, height);
    if (it->second.adoptedAs) {
        Event event;
        event.type = EventType::Resized;
        event.window = it->second.adoptedAs;
        event.width = width;
        event.height = height;
        m_ready.push_back(event);
    }
}

const HeadlessBackend::WindowInfo* HeadlessBackend::Info(NativeWindow window) const {
    auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

NativeWindow HeadlessBackend::NativeOfForeign(uint64_t foreignId) const {
    auto it = m_foreign.find(foreignId);
    return it == m_foreign.end() ? 0 : it->second.adoptedAs;
}

Surface* HeadlessBackend::ForeignSurface(uint64_t foreignId) const {
    auto it = m_foreign.find(foreignId);
    return it == m_foreign.end() ? nullptr : it->second.surface.get();
}

void HeadlessBackend::ChangeMonitors(int primaryWidth, int primaryHeight, std::vector<Monitor> others) {
    // Only the primary's size changes; it stays at (0, 0).
    m_options.screenWidth = primaryWidth;
    m_options.screenHeight = primaryHeight;
    m_options.otherMonitors = std::move(others);
    Event change;
    change.type = EventType::DisplayChanged;
    m_ready.push_back(change);
}

std::vector<Monitor> HeadlessBackend::Monitors() {
    // The primary always comes first at the origin, so the list is never empty.
    std::vector<Monitor> monitors{{0, 0, m_options.screenWidth, m_options.screenHeight, true}};
    monitors.insert(monitors.end(), m_options.otherMonitors.begin(), m_options.otherMonitors.end());
    return monitors;
}

std::vector<NativeWindow> HeadlessBackend::Windows() const {
    std::vector<NativeWindow> out;
    for (const auto& [id, info] : m_windows)
        out.push_back(id);
    return out;
}

NativeWindow HeadlessBackend::CreateWindow(const NativeWindowSpec& desc) {
    // Non-positive sizes are refused with 0, the invalid window.
    if (desc.width <= 0 || desc.height <= 0)
        return 0;
    NativeWindow id = m_next++;
    WindowInfo& info = m_windows[id];
    info.desc = desc;
    // Only a visible window that takes focus gets FocusGained. It is queued at once, so it comes
    // before any scripted event that is not yet released.
    if (desc.visible && desc.takesFocus) {
        Event focus;
        focus.type = EventType::FocusGained;
        focus.window = id;
        m_ready.push_back(focus);
    }
    return id;
}

NativeWindow HeadlessBackend::AdoptForeignWindow(uint64_t foreignId, int* width, int* height) {
    auto it = m_foreign.find(foreignId);
    if (it == m_foreign.end())
        return 0;
    // Adopting the same id again gives the same native window; only the first adoption makes an
    // entry.
    if (it->second.adoptedAs == 0) {
        NativeWindow id = m_next++;
        it->second.adoptedAs = id;
        WindowInfo& info = m_windows[id];
        info.foreignId = foreignId;
        info.desc.width = it->second.surface->Width();
        info.desc.height = it->second.surface->Height();
    }
    *width = it->second.surface->Width();
    *height = it->second.surface->Height();
    return it->second.adoptedAs;
}

void HeadlessBackend::DestroyWindow(NativeWindow window) {
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return;
    // Destroying the adopting window only un-adopts; the foreign surface stays and can be adopted
    // again.
    if (it->second.foreignId) {
        auto foreign = m_foreign.find(it->second.foreignId);
        if (foreign != m_foreign.end())
            foreign->second.adoptedAs = 0;
    }
    m_windows.erase(it);
}

void HeadlessBackend::SetWindowTitle(NativeWindow window, const std::string& title) {
    if (auto it = m_windows.find(window); it != m_windows.end())
        it->second.desc.title = title;
}

void HeadlessBackend::MoveWindow(NativeWindow window, int x, int y) {
    if (auto it = m_windows.find(window); it != m_windows.end()) {
        it->second.desc.x = x;
        it->second.desc.y = y;
    }
}

void HeadlessBackend::RaiseWindow(NativeWindow window) {
    // Only recorded; no focus event follows.
    if (auto it = m_windows.find(window); it != m_windows.end())
        it->second.raised = true;
}

Surface* HeadlessBackend::WindowSurface(NativeWindow window) {
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return nullptr;
    WindowInfo& info = it->second;
    // An adopted window draws straight into the foreign surface, so a resize of that surface shows
    // through here.
    if (info.foreignId)
        return ForeignSurface(info.foreignId);
    // Made on first use: a window that is made and destroyed without ever being drawn (a refused
    // dialog, a window of a test) costs no pixels.
    if (!info.surface)
        info.surface = std::make_unique<Surface>(info.desc.width, info.desc.height);
    return info.surface.get();
}

void HeadlessBackend::Present(NativeWindow window) {
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return;
    Surface* surface = WindowSurface(window);
    if (surface == nullptr || !surface->HasDamage())
        return;
    // The damage is taken and discarded: presenting here only clears it and counts.
    pixman_region32_t damage;
    pixman_region32_init(&damage);
    surface->TakeDamage(&damage);
    pixman_region32_fini(&damage);
    // Counts only presentations that had damage.
    ++it->second.presentCount;
}

void HeadlessBackend::CursorPosition(int* x, int* y) {
    *x = m_cursorX;
    *y = m_cursorY;
}

bool HeadlessBackend::PollEvent(Event& event) {
    // m_quitForSignal makes the signal's Quit come once; later polls go on to scripted events.
    if (CaughtTerminationSignal() != 0 && !m_quitForSignal) {
        m_quitForSignal = true;
        event = Event{};
        event.type = EventType::Quit;
        return true;
    }
    // atMs 0 means due at once, whatever m_now is.
    while (!m_script.empty() && (m_script.front().atMs == 0 || m_script.front().atMs <= m_now)) {
        m_ready.push_back(m_script.front().event);
        m_script.pop_front();
    }
    if (m_ready.empty())
        return false;
    event = m_ready.front();
    m_ready.pop_front();
    // Only MouseMove and ButtonDown move the pointer.
    if (event.type == EventType::MouseMove || event.type == EventType::ButtonDown) {
        // Event positions are the window's; the pointer's is the screen's.
        const WindowInfo* info = Info(event.window);
        const bool placed = info && !info->foreignId;
        // An adopted window counts as placed at the screen origin. A placed window at (100, 50)
        // with an event at (10, 20) puts the cursor at (110, 70).
        m_cursorX = event.x + (placed ? info->desc.x : 0);
        m_cursorY = event.y + (placed ? info->desc.y : 0);
    }
    return true;
}

void HeadlessBackend::WaitForEvent(uint32_t timeoutMs) {
    // Returns at once when an event is ready or a signal's Quit is still to be reported.
    if (!m_ready.empty() || (CaughtTerminationSignal() != 0 && !m_quitForSignal))
        return;
    if (!m_script.empty() && m_script.front().atMs > m_now) {
        // The wait is shortened to the next scripted time: with m_now 1000, the next event at 1300
        // and a timeout of 500, it becomes 300.
        uint32_t untilScripted = m_script.front().atMs - m_now;
        if (untilScripted < timeoutMs)
            timeoutMs = untilScripted;
    } else if (!m_script.empty()) {
        // The front entry is already due, so there is nothing to wait for; the next poll releases
        // it.
        return;
    }
    if (timeoutMs == UINT32_MAX) {
        // Nothing is scripted and nothing is timed: no event can ever come.
        std::fprintf(stderr,
                     "varno headless: the program waits for input, but no input is scripted; "
                     "ending it\n");
        Event quit;
        quit.type = EventType::Quit;
        // Queued as ready, so the next PollEvent delivers it and the program ends instead of
        // waiting forever.
        m_ready.push_back(quit);
        return;
    }
    // Without advanceWhileWaiting m_now stays put, and scripted events later than it are not
    // released by this wait.
    if (m_options.advanceWhileWaiting)
        m_now += timeoutMs;
}

}  // namespace port
