// The Wayland backend: the program's windows as surfaces of a Wayland compositor, drawn
// by us into shared memory (no toolkit, no GL).
//
// The work is split by concern:
//   WaylandGlobals          the connection and the globals the compositor offers
//   WaylandOutputs,         the outputs, and which one is the primary monitor (the first
//   OutputLayout            announced, or the one VARNO_OUTPUT names)
//   ShellSurface            roles: layer-shell overlays (or full-screen toplevels) covering
//                           an output each, toplevels for dialogs
//   SurfacePresenter,       presentation: damage-only copies into two buffers, a frame
//   BufferSlots, ShmBuffer  only when the compositor asks for one
//   WaylandInput, XkbKeyMap the seat's keys, pointer and touch
//   KeyboardWatch           whether another program took the keyboard from the show
//   FrameWatch              whether the compositor still shows us; while it does not, the
//                           clock (PausableClock) stands still and the process sleeps
// This class holds the windows and puts the pieces together. Outputs that come while the
// show runs are covered in black; input there counts as input on the show.
#pragma once

#include "FrameWatch.h"
#include "KeyboardWatch.h"
#include "WaylandInput.h"
#include "backends/Backend.h"
#include "backends/PausableClock.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace port::wayland {

class ShellSurface;
class WaylandGlobals;
struct PlacedOutput;

class WaylandBackend : public Backend, private InputSink {
public:
    // Null (and a reason) when no compositor can be reached or it lacks what we need.
    static std::unique_ptr<WaylandBackend> Create(std::string* error);
    ~WaylandBackend() override;

    const char* Name() const override { return "wayland"; }
    bool HasDesktop() const override { return true; }
    std::vector<Monitor> Monitors() override;
    uint32_t NowMs() override;
    NativeWindow CreateWindow(const NativeWindowSpec& desc) override;
    NativeWindow AdoptForeignWindow(uint64_t foreignId, int* width, int* height) override;
    void DestroyWindow(NativeWindow window) override;
    void SetWindowTitle(NativeWindow window, const std::string& title) override;
    void MoveWindow(NativeWindow window, int x, int y) override;
    void RaiseWindow(NativeWindow window) override;
    Surface* WindowSurface(NativeWindow window) override;
    void Present(NativeWindow window) override;
    void SetCursorVisible(bool visible) override;
    void CursorPosition(int* x, int* y) override;
    bool PollEvent(Event& event) override;
    void WaitForEvent(uint32_t timeoutMs) override;

private:
    struct Window {
        NativeWindowSpec desc;  // x and y: where the program believes it is
        std::unique_ptr<Surface> pixels;
        std::unique_ptr<ShellSurface> shell;  // null while hidden or without an output
        uint32_t output = 0;                  // the output a full-screen window covers
        bool cover = false;                   // ours, over an output that came during the show
        bool closed = false;                  // the compositor took its surface away

        Window();
        Window(Window&&) noexcept;
        Window& operator=(Window&&) noexcept;
        ~Window();
    };

    explicit WaylandBackend(std::unique_ptr<WaylandGlobals> globals);
    std::vector<PlacedOutput> Placed() const;
    void Map(NativeWindow id);
    void MapFullScreen(NativeWindow id, Window& window);
    void Configured(NativeWindow id, int width, int height);
    void OutputChanged(uint32_t output);
    void OutputRemoved(uint32_t output);
    NativeWindow ShowWindow() const;
    void DropClosedSurfaces();
    void WatchKeyboard();
    void WatchFrames(NativeWindow id, Window& window);
    void NoteVisibility();
    // Waits up to `timeoutMs` for the compositor (without `wakeForCompositor`, only for the
    // time), then reads and dispatches what it sent.
    bool Pump(int timeoutMs, bool wakeForCompositor);
    void Push(const Event& event) { m_events.push_back(event); }

    void Deliver(wl_surface* surface, Event& event) override;
    bool HidesPointer(wl_surface* surface) override;
    void ToWindow(wl_surface* surface, double x, double y, int* windowX, int* windowY) override;
    std::map<NativeWindow, Window>::iterator WindowOf(wl_surface* surface);

    std::unique_ptr<WaylandGlobals> m_globals;
    std::unique_ptr<WaylandInput> m_input;
    std::map<NativeWindow, Window> m_windows;
    NativeWindow m_next = 1;
    std::deque<Event> m_events;
    std::string m_wantedOutput;
    std::vector<Monitor> m_lastMonitors;
    int m_cursorX = 0;
    int m_cursorY = 0;
    bool m_lost = false;
    bool m_quitForSignal = false;
    KeyboardWatch m_keyboard;
    FrameWatch m_frames;
    PausableClock m_clock;
};

}  // namespace port::wayland
