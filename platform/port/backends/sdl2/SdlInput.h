// SDL's input events as the port's: keys, text, the pointer and the end of the session.
// Window events (focus, exposure, size) depend on the backend's windows and stay there.
#pragma once

#include "backends/Backend.h"
#include "backends/LogicalScreen.h"

#include <SDL_events.h>
#include <SDL_video.h>

namespace port::sdl2 {

// Tags an SDL window with the backend's name for it, and reads the tag back (0 for a
// window SDL does not know or that carries none).
void TagWindow(SDL_Window* sdl, NativeWindow window);
NativeWindow WindowOf(uint32_t sdlWindowId);

// Fills `event` from an input event of SDL's, for the native window `window`; pointer
// positions become logical pixels of `screen`. False for any other kind of event, and for
// text the port cannot carry (it is single-byte: a UTF-8 sequence is dropped rather than
// sent as stray bytes).
bool TranslateInput(const SDL_Event& sdl, NativeWindow window, const LogicalScreen& screen, Event& event);

// The SDL window an event is for (0 when it is for none).
uint32_t SdlWindowIdOf(const SDL_Event& sdl);

}  // namespace port::sdl2
