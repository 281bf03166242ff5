// The SDL2 backend: real windows on the desktop (X11 or Wayland), and, on X11, drawing into
// a window that another program owns, named by its X window id.
#pragma once

#include "backends/Backend.h"

#include <map>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Surface;
struct _XDisplay;

namespace port {

class Sdl2Backend : public Backend {
public:
    // Null (and a reason) when no display can be opened.
    static std::unique_ptr<Sdl2Backend> Create(std::string* error);
    ~Sdl2Backend() override;

    const char* Name() const override { return "sdl2"; }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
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
        SDL_Window* sdl = nullptr;
        std::unique_ptr<Surface> surface;
        uint64_t foreignId = 0;
    };

    Sdl2Backend() = default;
    NativeWindow Register(SDL_Window* sdl, int width, int height, uint64_t foreignId);
    NativeWindow FromSdlId(uint32_t sdlId) const;
    bool Translate(const void* sdlEvent, Event& event);
    bool CheckForeignWindows(Event& event);

    std::map<NativeWindow, Window> m_windows;
    NativeWindow m_next = 1;
    _XDisplay* m_display = nullptr;  // our own connection, to watch foreign windows
    uint32_t m_lastForeignCheck = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};

}  // namespace port
