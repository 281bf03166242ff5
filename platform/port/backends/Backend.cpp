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
}  // namespace

Backend& CurrentBackend() {
    if (!Installed()) {
        InstallBackend(CreateBackend(""));
        if (!Installed()) {
            std::fprintf(stderr, "varno: no display backend could be started\n");
            std::exit(1);
        }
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
