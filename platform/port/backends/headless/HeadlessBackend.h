// The headless backend: windows are in-memory surfaces, time is a virtual clock and input
// is a script. Tests and the recorder run the real program through it. SIGTERM and SIGINT
// arrive as a quit request (kernel/TerminationSignals.h).
#pragma once

#include "backends/Backend.h"

#include <deque>
#include <map>
#include <memory>

namespace port {

class HeadlessBackend : public Backend {
public:
    struct Options {
        // The primary monitor, at (0, 0).
        int screenWidth = 640;
        int screenHeight = 480;
        // Any further monitors, in screen coordinates.
        std::vector<Monitor> otherMonitors;
        uint32_t startMs = 1000;
        // Waiting moves the virtual clock on to the end of the wait (so a program that only
        // waits for its timers runs at full speed); without it the clock moves only when told.
        bool advanceWhileWaiting = true;
    };

    explicit HeadlessBackend(const Options& options);
    ~HeadlessBackend() override;

    // The clock.
    void SetNow(uint32_t ms) { m_now = ms; }
    void Advance(uint32_t ms) { m_now += ms; }

    // Monitors beside the primary one, for tests of several monitors.
    void SetOtherMonitors(std::vector<Monitor> monitors) { m_options.otherMonitors = std::move(monitors); }
    // A new layout while the program runs, as when a monitor is plugged in or set to another
    // mode: the primary monitor's size and the others. The program hears of it at once.
    void ChangeMonitors(int primaryWidth, int primaryHeight, std::vector<Monitor> others);

    // Scripted input: the event is delivered once the clock has reached `atMs` (now, if 0).
    void PushEvent(const Event& event, uint32_t atMs = 0);
    size_t PendingEvents() const { return m_script.size(); }

    // Windows of "another program": a stand-in for the window a preview is drawn into.
    uint64_t CreateForeignWindow(int width, int height);
    // Destroys it; an adopted window reports Destroyed.
    void DestroyForeignWindow(uint64_t foreignId);
    // Resizes it; an adopted window reports Resized.
    void ResizeForeignWindow(uint64_t foreignId, int width, int height);

    // Inspection.
    struct WindowInfo {
        NativeWindowSpec desc;
        std::unique_ptr<Surface> surface;  // null until the window is first drawn
        uint64_t foreignId = 0;
        int presentCount = 0;
        bool raised = false;
    };
    const WindowInfo* Info(NativeWindow window) const;
    NativeWindow NativeOfForeign(uint64_t foreignId) const;
    Surface* ForeignSurface(uint64_t foreignId) const;
    std::vector<NativeWindow> Windows() const;
    bool CursorVisible() const { return m_cursorVisible; }

    // Backend
    const char* Name() const override { return "headless"; }
    bool HasDesktop() const override { return false; }
    std::vector<Monitor> Monitors() override;
    uint32_t NowMs() override { return m_now; }
    NativeWindow CreateWindow(const NativeWindowSpec& desc) override;
    NativeWindow AdoptForeignWindow(uint64_t foreignId, int* width, int* height) override;
    void DestroyWindow(NativeWindow window) override;
    void SetWindowTitle(NativeWindow window, const std::string& title) override;
    void MoveWindow(NativeWindow window, int x, int y) override;
    void RaiseWindow(NativeWindow window) override;
    Surface* WindowSurface(NativeWindow window) override;
    void Present(NativeWindow window) override;
    void SetCursorVisible(bool visible) override { m_cursorVisible = visible; }
    void CursorPosition(int* x, int* y) override;
    bool PollEvent(Event& event) override;
    void WaitForEvent(uint32_t timeoutMs) override;

private:
    struct ForeignWindow {
        std::unique_ptr<Surface> surface;
        NativeWindow adoptedAs = 0;
    };
    struct Scripted {
        Event event;
        uint32_t atMs = 0;
    };

    Options m_options;
    uint32_t m_now = 0;
    NativeWindow m_next = 1;
    uint64_t m_nextForeign = 0x5000001;
    std::map<NativeWindow, WindowInfo> m_windows;
    std::map<uint64_t, ForeignWindow> m_foreign;
    std::deque<Scripted> m_script;
    std::deque<Event> m_ready;
    bool m_quitForSignal = false;  // SIGTERM or SIGINT has been turned into a quit request
    bool m_cursorVisible = true;
    int m_cursorX = 0;
    int m_cursorY = 0;
};

// The installed backend as the headless one, or null when another backend is in use.
HeadlessBackend* CurrentHeadless();

}  // namespace port
