#include "Backend.h"

#include "headless/HeadlessBackend.h"
#include "sdl2/Sdl2Backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace port {
namespace {
std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// SDL tries every video driver it has until one starts, and the libraries of those that
// cannot start print their complaints on the way. Only a display the environment names is
// tried: none is an error of ours, in one line; one of the two is the only driver asked.
bool ChooseVideoDriver() {
    // A relative Wayland socket lives in XDG_RUNTIME_DIR: without that there is none.
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY") && (socket[0] == '/' || IsSet("XDG_RUNTIME_DIR"));
    if (!x11 && !wayland) {
        std::fprintf(stderr,
                     "varno: no display: neither DISPLAY nor WAYLAND_DISPLAY (with XDG_RUNTIME_DIR) is set "
                     "(VARNO_BACKEND=headless runs without one)\n");
        return false;
    }
    if (x11 != wayland)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    return true;
}
}  // namespace

Backend& CurrentBackend() {
    if (!Installed()) {
        InstallBackend(CreateBackend(""));
        // CreateBackend has said why.
        if (!Installed())
            std::exit(1);
    }
    return *Installed();
}

bool HasBackend() {
    return Installed() != nullptr;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

std::unique_ptr<Backend> CreateBackend(const std::string& requested) {
    std::string name = requested;
    if (name.empty()) {
        const char* env = std::getenv("VARNO_BACKEND");
        name = env ? env : "";
    }
    if (name == "headless")
        return std::make_unique<HeadlessBackend>(HeadlessBackend::Options{});
    if (name.empty() || name == "sdl2") {
        // Termination signals are ours (kernel/TerminationSignals.h): SDL's handler would only
        // queue an event, and leave a program whose display stopped answering running.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!ChooseVideoDriver())
            return nullptr;
        std::string error;
        auto sdl = Sdl2Backend::Create(&error);
        if (!sdl)
            std::fprintf(stderr, "varno: cannot open a display: %s\n", error.c_str());
        return sdl;
    }
    std::fprintf(stderr, "varno: unknown backend \"%s\" (known: sdl2, headless)\n", name.c_str());
    return nullptr;
}

}  // namespace port
