// On Windows the settings store is the registry: HKEY_CURRENT_USER is mapped onto a fresh
// key of its own for the life of the object, so tests neither see nor leave values in the
// user's real settings.
#include "../FrameworkTestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace varno_test {

namespace {

constexpr const char* kTestRoot = "Software\\Varno tests";

[[noreturn]] void FailWith(const char* call, LSTATUS status) {
    std::fprintf(stderr, "ScopedSettingsHome: %s failed with %ld\n", call, static_cast<long>(status));
    std::abort();
}

}  // namespace

ScopedSettingsHome::ScopedSettingsHome() {
    static unsigned serial = 0;
    char name[64];
    std::snprintf(name, sizeof name, "%s\\%lu-%u", kTestRoot, ::GetCurrentProcessId(), ++serial);
    m_path = name;
    HKEY hKey = nullptr;
    const LSTATUS created =
        ::RegCreateKeyExA(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, &hKey, nullptr);
    if (created != ERROR_SUCCESS) {
        FailWith("RegCreateKeyExA", created);
    }
    const LSTATUS overridden = ::RegOverridePredefKey(HKEY_CURRENT_USER, hKey);
    ::RegCloseKey(hKey);
    if (overridden != ERROR_SUCCESS) {
        FailWith("RegOverridePredefKey", overridden);
    }
}

ScopedSettingsHome::~ScopedSettingsHome() {
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_path.c_str());
}

}  // namespace varno_test
