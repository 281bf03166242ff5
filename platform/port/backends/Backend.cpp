/*
 * Chooses, builds and holds the one backend of the process. CreateBackend takes a name from its
 * argument, then from VARNO_BACKEND, then from which display variables are set. Before it builds
 * an X11 or Wayland backend it checks that a display is named, and each refusal prints one line to
 * stderr and returns null. CurrentBackend creates a backend on first use and ends the process when
 * none can be made. InstallBackend replaces the held backend, which destroys any earlier one.
 */
#include "Backend.h"

#include "headless/HeadlessBackend.h"
#include "wayland/WaylandBackend.h"
#include "x11/X11Backend.h"

#include <cstdio>
#include <cstdlib>

namespace port {
namespace {
// A function-local static, so the holder is ready on the first call whatever the order of static
// initialisation.
std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

bool IsSet(const char* variable) {
    // An empty value counts as unset, so DISPLAY="" gets the one-line message rather than a
    // connection attempt.
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Without a display the libraries that look for one print their own complaints before
// failing; a missing display is an error of ours, said in one line.
bool DisplayIsNamed() {
    if (IsSet("DISPLAY"))
        return true;
    std::fprintf(stderr,
                 "varno: no display: neither DISPLAY nor WAYLAND_DISPLAY is set "
                 "(VARNO_BACKEND=headless runs without one)\n");
    return false;
}

// A Wayland display named by a relative name lives in XDG_RUNTIME_DIR.
bool WaylandIsNamed() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    // name is read only after IsSet has found it non-null and non-empty. A name starting with '/'
    // is a path and needs no XDG_RUNTIME_DIR.
    if (IsSet("WAYLAND_DISPLAY") && (name[0] == '/' || IsSet("XDG_RUNTIME_DIR")))
        return true;
    std::fprintf(stderr, "varno: no display: WAYLAND_DISPLAY needs XDG_RUNTIME_DIR, which is not set\n");
    return false;
}
}  // namespace

Backend& CurrentBackend() {
    if (!Installed()) {
        // An empty name leaves the choice to VARNO_BACKEND and the display variables.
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
    // Wayland is the default only when it is the sole display named; with both variables set, the
    // default stays X11.
    if (name.empty() && IsSet("WAYLAND_DISPLAY") && !IsSet("DISPLAY"))
        name = "wayland";
    // The headless backend needs no display, so no check comes before it.
    if (name == "headless")
        return std::make_unique<HeadlessBackend>(HeadlessBackend::Options{});
    if (name == "wayland") {
        if (!WaylandIsNamed())
            return nullptr;
        std::string error;
        auto wayland = wayland::WaylandBackend::Create(&error);
        if (!wayland)
            std::fprintf(stderr, "varno: cannot use the Wayland display: %s\n", error.c_str());
        return wayland;
    }
    // An explicit "x11" and no choice at all take the same path.
    if (name.empty() || name == "x11") {
        if (!DisplayIsNamed())
            return nullptr;
        std::string error;
        auto x11 = x11::X11Backend::Create(&error);
        if (!x11)
            std::fprintf(stderr, "varno: %s\n", error.c_str());
        return x11;
    }
    std::fprintf(stderr, "varno: unknown backend \"%s\" (known: x11, wayland, headless)\n", name.c_str());
    return nullptr;
}

}  // namespace port
