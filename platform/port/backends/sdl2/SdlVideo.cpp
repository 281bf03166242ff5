#include "SdlVideo.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

namespace port::sdl2 {

bool StartVideo(bool serverHasRandr, std::string* error) {
    // Over SDL_VIDEODRIVER too: the backend draws through its own X connection, which no
    // other driver would give it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    // Termination signals are ours (kernel/TerminationSignals.h): SDL's handler would only
    // queue an event, and leave a program whose display stopped answering running.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A screen saver must let the machine rest: SDL would otherwise keep resetting the
    // server's idle timer, so that its own blanking and the monitor's power saving never came.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1", SDL_HINT_OVERRIDE);
    // The monitors come from the backend's own connection; SDL's look at them is only for
    // its own use, and on a server without RandR it would complain on standard error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, serverHasRandr ? "1" : "0");
    // SDL asks the session bus about input methods; outside a desktop session there is none,
    // and the bus library would start one of its own that outlives the saver.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("SDL cannot use the X display (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Window* CreateSdlWindow(const NativeWindowSpec& desc, int x, int y, int width, int height) {
    Uint32 flags = desc.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (!desc.decorated || desc.fullScreen)
        flags |= SDL_WINDOW_BORDERLESS;
    if (desc.topmost || desc.fullScreen)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (desc.fullScreen)
        SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "1");
    SDL_Window* sdl = SDL_CreateWindow(desc.title.c_str(), x, y, width, height, flags);
    SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "0");
    return sdl;
}

bool XWindowOf(SDL_Window* sdl, unsigned long* xid, _XDisplay** connection) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    *xid = info.info.x11.window;
    *connection = info.info.x11.display;
    return true;
}

bool FocusChangeQueued() {
    SDL_Event queued[64];
    const int count = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        if (queued[i].window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            queued[i].window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return true;
    return false;
}

}  // namespace port::sdl2
