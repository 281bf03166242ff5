// SDL as the X11 backend uses it: it makes the program's own windows and brings their
// input; it never presents their pixels and never sees another program's windows.
#pragma once

#include "backends/Backend.h"

#include <string>

struct SDL_Window;
struct _XDisplay;

namespace port::sdl2 {

// Starts SDL's video on its X11 driver. False, with the reason, when there is no X display.
// `serverHasRandr`: whether SDL may ask the server about RandR (it would print a warning on
// a server without it).
bool StartVideo(bool serverHasRandr, std::string* error);
void StopVideo();

// A window of SDL's at a physical position and size. A full-screen window is one the window
// manager leaves alone, placed over its monitor: no video mode is ever asked for.
SDL_Window* CreateSdlWindow(const NativeWindowSpec& desc, int x, int y, int width, int height);

// The X window behind one of SDL's, and SDL's own connection to the server.
bool XWindowOf(SDL_Window* sdl, unsigned long* xid, _XDisplay** connection);

// Whether a change of keyboard focus is queued and not yet read.
bool FocusChangeQueued();

}  // namespace port::sdl2
