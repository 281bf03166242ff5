// The X11 backend: the program's windows on an X display, and drawing into a window that
// another program owns, named by its X window id.
//
// The work is split by concern, as a display driver's is:
//   sdl2/SdlVideo, SdlInput, SdlKeyMap   SDL makes our own windows and brings their input
//   sdl2/FocusFilter                     which focus changes are the user's doing
//   x11/XWindowImage                     presentation: each window's image sent damage-only
//                                        through the server's shared memory, never through a
//                                        GL texture of the whole window
//   x11/XMonitorWatch, XScreenLayout     monitors, screen changes and the scale
//   x11/XForeignWindow                   other programs' windows
//   x11/XVisibilityWatch                 whether anybody can see the program: while
//                                        nobody can, its clock (PausableClock) stands still
//   backends/LogicalScreen               the program's coordinates: the primary monitor at
//                                        the origin, logical pixels
// This class holds the windows and puts the pieces together.
#pragma once

#include "backends/Backend.h"
#include "backends/PausableClock.h"
#include "backends/sdl2/FocusFilter.h"
#include "backends/x11/XMonitorWatch.h"
#include "backends/x11/XVisibilityWatch.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct _XDisplay;
union _XEvent;
union SDL_Event;

namespace port::x11 {

class XWindowImage;

class X11Backend : public Backend {
public:
    // Null (and a reason) when no X display can be opened.
    static std::unique_ptr<X11Backend> Create(std::string* error);
    ~X11Backend() override;

    const char* Name() const override { return "x11"; }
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

    int Scale() const { return m_monitors->Screen().Scale(); }

private:
    struct Window {
        SDL_Window* sdl = nullptr;  // null for another program's window
        unsigned long xid = 0;
        bool fullScreen = false;
        bool takesFocus = true;
        std::unique_ptr<XWindowImage> image;
        // Drawn, never shown: the window's image could not be made in its new size.
        std::unique_ptr<Surface> orphan;

        Window();
        Window(Window&&) noexcept;
        Window& operator=(Window&&) noexcept;
        ~Window();
    };

    explicit X11Backend(_XDisplay* display);
    const LogicalScreen& Screen() const { return m_monitors->Screen(); }
    NativeWindow Register(Window window);
    bool AttachImage(Window& window, int width, int height);
    Surface* PixelsOf(const Window& window) const;
    NativeWindow FromXid(unsigned long xid) const;
    bool TranslateSdlEvent(const SDL_Event& sdl, Event& event);
    bool TranslateWindowEvent(const SDL_Event& sdl, Event& event);
    sdl2::FocusFilter::Change FocusChangeOf(EventType type) const;
    void ReadConnections();
    bool NextXEvent(Event& event);
    bool TranslateXEvent(const _XEvent& xevent, Event& event);
    bool FollowMonitors(const _XEvent& xevent, Event& event);
    void KeepWindowsInPlace(const LogicalScreen& before);
    bool Resize(NativeWindow id, int physicalWidth, int physicalHeight, Event& event);
    void GiveRequestedFocus();
    bool TakeVisibilityChange(Event& event);
    bool ImagesBeingRead() const;

    std::map<NativeWindow, Window> m_windows;
    NativeWindow m_next = 1;
    _XDisplay* m_display;               // our own connection: images, other programs' windows, monitors
    _XDisplay* m_sdlDisplay = nullptr;  // SDL's, to wait on
    std::optional<XMonitorWatch> m_monitors;
    std::optional<XVisibilityWatch> m_visibility;
    PausableClock m_clock;
    sdl2::FocusFilter m_focus;
    // When both connections were last read, and whether a wait has ended since.
    uint32_t m_lastReadMs = 0;
    bool m_readDue = true;
};

}  // namespace port::x11
