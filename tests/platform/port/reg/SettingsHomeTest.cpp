#include "reg/SettingsHome.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Puts one environment variable back as it was.
class ScopedVariable {
public:
    explicit ScopedVariable(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name))
            m_saved = value;
    }
    ~ScopedVariable() {
        if (m_saved)
            setenv(m_name, m_saved->c_str(), 1);
        else
            unsetenv(m_name);
    }
    void Set(const char* value) {
        if (value)
            setenv(m_name, value, 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

// Without a usable HOME the settings go to the user's home from the password database,
// never to a folder at the root of the file system.
TEST(SettingsHome, ComesFromTheEnvironmentOrElseThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string fromDatabase = std::string(user->pw_dir) + "/.config";
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {nullptr, "/home/someone", "/home/someone/.config"},
        {"/srv/settings", "/home/someone", "/srv/settings"},
        {nullptr, nullptr, fromDatabase},
        {nullptr, "", fromDatabase},
        {"relative/settings", "relative/home", fromDatabase},
    };
    ScopedVariable xdg("XDG_CONFIG_HOME"), home("HOME");
    for (const Case& c : cases) {
        xdg.Set(c.xdgConfigHome);
        home.Set(c.home);
        EXPECT_EQ(port::SettingsHome(), c.expected)
            << "XDG_CONFIG_HOME=" << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
