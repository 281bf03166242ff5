/*
 * Translates SDL input events into the port's Event, and ties each SDL window to the backend's
 * NativeWindow by storing that number as SDL window data under kTag. SdlWindowIdOf finds the SDL
 * window an event names, WindowOf turns it into the NativeWindow, and TranslateInput fills the
 * event for it.
 */
#include "SdlInput.h"

#include "SdlKeyMap.h"
#include "Win32Api.h"

#include <cstdint>

namespace port::sdl2 {
namespace {

constexpr const char* kTag = "varno";

// Left is 1 and middle 2; right and every other button, the side buttons too, report 3.
int ButtonNumberOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

void TagWindow(SDL_Window* sdl, NativeWindow window) {
    // The number is held in the pointer value itself, not pointed to, so nothing is allocated or
    // freed.
    SDL_SetWindowData(sdl, kTag, reinterpret_cast<void*>(uintptr_t(window)));
}

NativeWindow WindowOf(uint32_t sdlWindowId) {
    SDL_Window* sdl = SDL_GetWindowFromID(sdlWindowId);
    // An unknown id and an untagged window both give 0.
    return sdl ? static_cast<NativeWindow>(reinterpret_cast<uintptr_t>(SDL_GetWindowData(sdl, kTag))) : 0;
}

uint32_t SdlWindowIdOf(const SDL_Event& sdl) {
    switch (sdl.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return sdl.key.windowID;
        case SDL_TEXTINPUT:
            return sdl.text.windowID;
        case SDL_MOUSEMOTION:
            return sdl.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return sdl.button.windowID;
        case SDL_WINDOWEVENT:
            return sdl.window.windowID;
        // Quit and every other type not listed carry no window.
        default:
            return 0;
    }
}

bool TranslateInput(const SDL_Event& sdl, NativeWindow window, const LogicalScreen& screen, Event& event) {
    event.window = window;
    switch (sdl.type) {
        case SDL_QUIT:
            event.type = EventType::Quit;
            // Quit ends the session for every window, so it names none.
            event.window = 0;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.type = sdl.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            event.vk = VirtualKeyOf(sdl.key.keysym.sym);
            // The Alt key's own press and release count as Alt, whatever the modifier state holds
            // at that moment.
            event.alt = (sdl.key.keysym.mod & KMOD_ALT) != 0 || event.vk == VK_MENU;
            event.repeat = sdl.key.repeat != 0;
            return true;
        case SDL_TEXTINPUT:
            event.type = EventType::Text;
            event.text = sdl.text.text[0];
            // Only a one-byte string with a nonzero first byte passes; a multi-byte UTF-8 sequence
            // has a second byte and is dropped.
            return sdl.text.text[0] > 0 && sdl.text.text[1] == 0;
        case SDL_MOUSEMOTION:
            event.type = EventType::MouseMove;
            event.x = screen.ToLogical(sdl.motion.x);
            event.y = screen.ToLogical(sdl.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.type = sdl.type == SDL_MOUSEBUTTONDOWN ? EventType::ButtonDown : EventType::ButtonUp;
            event.button = ButtonNumberOf(sdl.button.button);
            event.x = screen.ToLogical(sdl.button.x);
            event.y = screen.ToLogical(sdl.button.y);
            return true;
        default:
            return false;
    }
}

}  // namespace port::sdl2
