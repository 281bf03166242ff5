#include "SettingsHome.h"

#include <cstdlib>
#include <mutex>

namespace port {
namespace {

struct Redirect {
    std::mutex lock;
    std::string folder;
};

// Lives until the process ends: an application object, destroyed after any static made
// during the run, may still end its redirect on the way out.
Redirect& TheRedirect() {
    static Redirect* redirect = new Redirect;
    return *redirect;
}

}  // namespace

// Looked up on every access, so that a redirect applies to every later read and write.
std::string SettingsHome() {
    {
        std::lock_guard guard(TheRedirect().lock);
        if (!TheRedirect().folder.empty())
            return TheRedirect().folder;
    }
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

void RedirectSettingsHome(const std::string& folder) {
    std::lock_guard guard(TheRedirect().lock);
    TheRedirect().folder = folder;
}

}  // namespace port
