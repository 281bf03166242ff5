#include "Sdl2Backend.h"

#include "Win32Api.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>
#include <ctime>

namespace port {
namespace {

// X errors about windows that vanished under us (a foreign window destroyed by its owner)
// are expected; Xlib's default reaction would end the process.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

unsigned VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return 0x70 + (key - SDLK_F1);
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    default: return 0xFF;  // a key with no virtual-key code of its own
    }
}

}  // namespace

std::unique_ptr<Sdl2Backend> Sdl2Backend::Create(std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Sdl2Backend> backend(new Sdl2Backend());
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        backend->m_screenWidth = mode.w;
        backend->m_screenHeight = mode.h;
    }
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        backend->m_display = XOpenDisplay(nullptr);
        XSetErrorHandler(IgnoreXError);
    }
    return backend;
}

Sdl2Backend::~Sdl2Backend() {
    for (auto& [id, window] : m_windows)
        if (window.sdl)
            SDL_DestroyWindow(window.sdl);
    m_windows.clear();
    if (m_display)
        XCloseDisplay(m_display);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Sdl2Backend::ScreenWidth() const { return m_screenWidth; }
int Sdl2Backend::ScreenHeight() const { return m_screenHeight; }

uint32_t Sdl2Backend::NowMs() {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

NativeWindow Sdl2Backend::Register(SDL_Window* sdl, int width, int height, uint64_t foreignId) {
    NativeWindow id = m_next++;
    Window& window = m_windows[id];
    window.sdl = sdl;
    window.surface = std::make_unique<Surface>(width, height);
    window.foreignId = foreignId;
    SDL_SetWindowData(sdl, "varno", reinterpret_cast<void*>(uintptr_t(id)));
    return id;
}

NativeWindow Sdl2Backend::CreateWindow(const NativeWindowSpec& desc) {
    Uint32 flags = desc.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    int x = desc.x, y = desc.y, width = desc.width, height = desc.height;
    if (desc.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = y = 0;
        width = m_screenWidth;
        height = m_screenHeight;
    } else if (!desc.decorated) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (desc.topmost)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    SDL_Window* sdl = SDL_CreateWindow(desc.title.c_str(), x, y, width, height, flags);
    if (sdl == nullptr)
        return 0;
    SDL_GetWindowSize(sdl, &width, &height);
    return Register(sdl, width, height, 0);
}

NativeWindow Sdl2Backend::AdoptForeignWindow(uint64_t foreignId, int* width, int* height) {
    if (m_display == nullptr)
        return 0;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, static_cast<::Window>(foreignId), &attributes))
        return 0;
    SDL_Window* sdl = SDL_CreateWindowFrom(reinterpret_cast<void*>(uintptr_t(foreignId)));
    if (sdl == nullptr)
        return 0;
    *width = attributes.width;
    *height = attributes.height;
    return Register(sdl, attributes.width, attributes.height, foreignId);
}

void Sdl2Backend::DestroyWindow(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end())
        return;
    // A foreign window stays; SDL only lets go of it.
    SDL_DestroyWindow(it->second.sdl);
    m_windows.erase(it);
}

void Sdl2Backend::SetWindowTitle(NativeWindow id, const std::string& title) {
    if (auto it = m_windows.find(id); it != m_windows.end())
        SDL_SetWindowTitle(it->second.sdl, title.c_str());
}

void Sdl2Backend::MoveWindow(NativeWindow id, int x, int y) {
    if (auto it = m_windows.find(id); it != m_windows.end())
        SDL_SetWindowPosition(it->second.sdl, x, y);
}

void Sdl2Backend::RaiseWindow(NativeWindow id) {
    if (auto it = m_windows.find(id); it != m_windows.end() && !it->second.foreignId) {
        SDL_ShowWindow(it->second.sdl);
        SDL_RaiseWindow(it->second.sdl);
    }
}

Surface* Sdl2Backend::WindowSurface(NativeWindow id) {
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second.surface.get();
}

// Copies what changed into SDL's window surface and uploads those rectangles only.
void Sdl2Backend::Present(NativeWindow id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end() || !it->second.surface->HasDamage())
        return;
    Surface& ours = *it->second.surface;
    SDL_Surface* target = SDL_GetWindowSurface(it->second.sdl);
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
        SDL_UpdateWindowSurfaceRects(it->second.sdl, rects.data(), static_cast<int>(rects.size()));
}

void Sdl2Backend::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Sdl2Backend::CursorPosition(int* x, int* y) { SDL_GetGlobalMouseState(x, y); }

NativeWindow Sdl2Backend::FromSdlId(uint32_t sdlId) const {
    SDL_Window* sdl = SDL_GetWindowFromID(sdlId);
    return sdl ? static_cast<NativeWindow>(reinterpret_cast<uintptr_t>(SDL_GetWindowData(sdl, "varno"))) : 0;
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
        event.x = e.motion.x;
        event.y = e.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::ButtonDown : EventType::ButtonUp;
        event.window = FromSdlId(e.button.windowID);
        event.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
        event.x = e.button.x;
        event.y = e.button.y;
        return true;
    case SDL_WINDOWEVENT:
        event.window = FromSdlId(e.window.windowID);
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: event.type = EventType::FocusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: event.type = EventType::FocusLost; return true;
        case SDL_WINDOWEVENT_CLOSE: event.type = EventType::CloseRequested; return true;
        case SDL_WINDOWEVENT_EXPOSED: {
            event.type = EventType::Exposed;
            auto it = m_windows.find(event.window);
            if (it == m_windows.end())
                return false;
            event.width = it->second.surface->Width();
            event.height = it->second.surface->Height();
            return true;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            auto it = m_windows.find(event.window);
            if (it == m_windows.end())
                return false;
            it->second.surface = std::make_unique<Surface>(e.window.data1, e.window.data2);
            event.type = EventType::Resized;
            event.width = e.window.data1;
            event.height = e.window.data2;
            return true;
        }
        default: return false;
        }
    default: return false;
    }
}

// SDL does not tell when a window it did not create goes away; ask the X server.
bool Sdl2Backend::CheckForeignWindows(Event& event) {
    if (m_display == nullptr)
        return false;
    uint32_t now = NowMs();
    if (now - m_lastForeignCheck < 100)
        return false;
    m_lastForeignCheck = now;
    for (auto& [id, window] : m_windows) {
        if (!window.foreignId)
            continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, static_cast<::Window>(window.foreignId), &attributes)) {
            event.type = EventType::Destroyed;
            event.window = id;
            SDL_DestroyWindow(window.sdl);
            m_windows.erase(id);
            return true;
        }
        if (attributes.width != window.surface->Width() || attributes.height != window.surface->Height()) {
            window.surface = std::make_unique<Surface>(attributes.width, attributes.height);
            event.type = EventType::Resized;
            event.window = id;
            event.width = attributes.width;
            event.height = attributes.height;
            return true;
        }
    }
    return false;
}

bool Sdl2Backend::PollEvent(Event& event) {
    if (CheckForeignWindows(event))
        return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        event = Event{};
        if (Translate(&e, event))
            return true;
    }
    return false;
}

void Sdl2Backend::WaitForEvent(uint32_t timeoutMs) {
    bool watchingForeign = false;
    for (const auto& [id, window] : m_windows)
        watchingForeign = watchingForeign || window.foreignId != 0;
    if (watchingForeign && timeoutMs > 100)
        timeoutMs = 100;
    if (timeoutMs > 0x7FFFFFFF)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
}

}  // namespace port
