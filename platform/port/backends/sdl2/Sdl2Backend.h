// The SDL2 backend: real windows on the desktop (X11 or Wayland), and, on X11, drawing into
// a window that another program owns, named by its X window id.
//
// SDL makes our own windows and brings their input. On X11 the pixels go another way: each
// window's image is sent damage-only through the X server's shared memory (see
// x11/XWindowImage), never through SDL's window surface, which on most desktops is a GL
// texture of the whole window uploaded and drawn every frame. Windows of other programs are
// never handed to SDL: it would take their full-screen state as its own and change the video
// mode to suit. Monitors and scaling are read from the X server here too; the program sees
// monitors in its own coordinates (the primary monitor at the origin) and logical pixels.
#pragma once

#include "backends/Backend.h"

#include <map>
#include <memory>
#include <string>

struct SDL_Window;
struct _XDisplay;
union _XEvent;

namespace port {
namespace x11 {
class XWindowImage;
}

class Sdl2Backend : public Backend {
public:
    enum class Display {
        Any,  // X11 or Wayland, as SDL prefers
        X11,  // X11 only: the host names X windows by id
    };
    // Null (and a reason) when no display can be opened.
    static std::unique_ptr<Sdl2Backend> Create(std::string* error, Display display = Display::Any);
    ~Sdl2Backend() override;

    const char* Name() const override { return "sdl2"; }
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

    int Scale() const { return m_scale; }

private:
    struct Window {
        SDL_Window* sdl = nullptr;  // null for another program's window
        unsigned long xid = 0;      // the X window, on X11
        bool fullScreen = false;
        std::unique_ptr<x11::XWindowImage> image;  // on X11
        std::unique_ptr<Surface> surface;          // elsewhere

        Window();
        Window(Window&&) noexcept;
        Window& operator=(Window&&) noexcept;
        ~Window();
    };

    Sdl2Backend() = default;
    bool OpenX11();
    NativeWindow Register(Window window);
    bool AttachPixels(Window& window, int width, int height);
    Surface* PixelsOf(const Window& window) const;
    void PresentThroughSdl(Window& window);
    NativeWindow FromSdlId(uint32_t sdlId) const;
    NativeWindow FromXid(unsigned long xid) const;
    bool Translate(const void* sdlEvent, Event& event);
    bool TranslateWindowEvent(const void* sdlEvent, Event& event);
    bool NextXEvent(Event& event);
    bool TranslateXEvent(const _XEvent& xevent, Event& event);
    bool Resize(NativeWindow id, int physicalWidth, int physicalHeight, Event& event);
    void ApplyPendingFocus();
    bool FocusSuperseded() const;
    bool HeedsFocusChange(NativeWindow id, const Window& window) const;
    int ToLogical(int physical) const;

    std::map<NativeWindow, Window> m_windows;
    NativeWindow m_next = 1;
    _XDisplay* m_display = nullptr;     // our own connection: images, other programs' windows, monitors
    _XDisplay* m_sdlDisplay = nullptr;  // SDL's, to wait on
    int m_randrEventBase = -1;
    int m_scale = 1;
    int m_originX = 0;  // the primary monitor's top-left corner in root coordinates
    int m_originY = 0;
    std::vector<Monitor> m_monitors;  // physical, root coordinates
    NativeWindow m_pendingFocus = 0;
    NativeWindow m_focusGiven = 0;
};

}  // namespace port
