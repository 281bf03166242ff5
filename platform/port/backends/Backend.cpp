#include "Backend.h"

#include "headless/HeadlessBackend.h"
#include "wayland/WaylandBackend.h"
#include "x11/X11Backend.h"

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
    if (name.empty() && std::getenv("WAYLAND_DISPLAY") && !std::getenv("DISPLAY"))
        name = "wayland";
    if (name == "headless")
        return std::make_unique<HeadlessBackend>(HeadlessBackend::Options{});
    if (name == "wayland") {
        std::string error;
        auto wayland = wayland::WaylandBackend::Create(&error);
        if (!wayland)
            std::fprintf(stderr, "varno: cannot use the Wayland display: %s\n", error.c_str());
        return wayland;
    }
    if (name.empty() || name == "x11") {
        std::string error;
        auto x11 = x11::X11Backend::Create(&error);
        if (!x11)
            std::fprintf(stderr, "varno: cannot open a display: %s\n", error.c_str());
        return x11;
    }
    std::fprintf(stderr, "varno: unknown backend \"%s\" (known: x11, wayland, headless)\n", name.c_str());
    return nullptr;
}

}  // namespace port
