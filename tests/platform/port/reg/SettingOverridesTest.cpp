// A value given for one run: read through the registry calls as if stored, while the user's
// own file is neither read for it nor changed.
#include "Win32Api.h"
#include "reg/SettingOverrides.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh settings folder under the test temp dir and points XDG_CONFIG_HOME at it,
// so reads and writes reach only that folder.
class SettingOverridesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps parallel test processes from sharing one folder.
        m_home = fs::path(::testing::TempDir()) / ("overrides-" + std::to_string(::getpid()));
        // Leftovers from an earlier run with the same process id are removed first.
        fs::remove_all(m_home);
        fs::create_directories(File().parent_path());
        setenv("XDG_CONFIG_HOME", m_home.c_str(), 1);
    }
    void TearDown() override {
        port::ClearSettingOverrides();
        fs::remove_all(m_home);
    }

    // The tests treat this file as the store for the key ending in varno\Config: the key parts
    // name the folder and file, and the last part becomes the [Config] section.
    fs::path File() const { return m_home / "Talbek Reredivid" / "varno.conf"; }
    std::string Contents() const {
        std::stringstream s;
        s << std::ifstream(File()).rdbuf();
        return s.str();
    }
    // Opens the key read-only, then queries the value into a DWORD; status holds the code of the
    // last step run, and if the key cannot be opened the initial 0xDEAD comes back.
    static DWORD Read(const char* keyPath, const char* name, LSTATUS* status) {
        HKEY key = nullptr;
        DWORD value = 0xDEAD, size = sizeof value;
        *status =
            RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr);
        if (*status == ERROR_SUCCESS)
            *status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
        RegCloseKey(key);
        return value;
    }

    fs::path m_home;
};

port::SettingsValue Number(uint32_t n) {
    port::SettingsValue value;
    value.dword = n;
    return value;
}

TEST_F(SettingOverridesTest, TheRunsValueIsReadAndTheUsersFileStaysAsItWas) {
    // The file says 0 for Use Sound while the override says 1, so reads must give 1 and the file
    // must keep 0.
    const std::string stored = "[Config]\nUse Sound=dword:00000000\nOther=dword:00000005\n";
    std::ofstream(File()) << stored;
    port::OverrideSetting("Software\\Talbek Reredivid\\varno\\Config", "Use Sound", Number(1));

    struct Case {
        const char* keyPath;
        const char* name;
        DWORD value;
    } cases[] = {
        {"Software\\Talbek Reredivid\\varno\\Config", "Use Sound", 1},
        {"SOFTWARE\\talbek reredivid\\VARNO\\config", "use sound", 1},  // names match in any case
        {"Software\\Talbek Reredivid\\varno\\Config", "Other", 5},      // the rest comes from the file
    };
    for (const Case& c : cases) {
        LSTATUS status = 0;
        EXPECT_EQ(Read(c.keyPath, c.name, &status), c.value) << c.keyPath << " " << c.name;
        EXPECT_EQ(status, ERROR_SUCCESS);
    }
    EXPECT_EQ(Contents(), stored);

    // With overrides cleared the stored 0 is read again, so the override only hid the stored value
    // for the run.
    port::ClearSettingOverrides();
    LSTATUS status = 0;
    EXPECT_EQ(Read("Software\\Talbek Reredivid\\varno\\Config", "Use Sound", &status), 0u);
}

TEST_F(SettingOverridesTest, NoFileIsMadeForAValueGivenForTheRun) {
    port::OverrideSetting("Software\\Talbek Reredivid\\varno\\Config", "Use Sound", Number(0));
    LSTATUS status = 0;
    EXPECT_EQ(Read("Software\\Talbek Reredivid\\varno\\Config", "Use Sound", &status), 0u);
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(File()));
    // A value of another application is not touched by it.
    Read("Software\\Talbek Reredivid\\other\\Config", "Use Sound", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
}

}  // namespace
