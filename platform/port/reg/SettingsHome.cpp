#include "SettingsHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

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

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The home folder the password database gives the user, or empty.
std::string HomeOfUser() {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return "";
    return IsAbsolute(found->pw_dir) ? found->pw_dir : "";
}

// HOME when it names a folder; a session started without it (a service, `env -i`) still
// belongs to a user with a home of their own, never the root of the file system.
std::string UserHome() {
    const char* home = std::getenv("HOME");
    return IsAbsolute(home) ? home : HomeOfUser();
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
    if (IsAbsolute(xdg))
        return xdg;
    std::string home = UserHome();
    return home.empty() ? "" : home + "/.config";
}

void RedirectSettingsHome(const std::string& folder) {
    std::lock_guard guard(TheRedirect().lock);
    TheRedirect().folder = folder;
}

}  // namespace port
