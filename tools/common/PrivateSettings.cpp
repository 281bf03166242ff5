#include "PrivateSettings.h"

#include "PortHost.h"
#include "WinApp.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

PrivateSettings::~PrivateSettings() {
    Remove();
}

bool PrivateSettings::UseSound(bool sound) {
    Remove();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/varno-settings-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data()) == nullptr)
        return false;
    m_folder = buffer.data();
    // The store looks for its folder on every access, so pointing it elsewhere now is
    // enough for every later read, the show window's included.
    port::host::RedirectSettings(m_folder);
    CWinApp* app = AfxGetApp();
    app->SetRegistryKey("Talbek Reredivid");
    return app->WriteProfileInt("Config", "Use Sound", sound ? 1 : 0);
}

void PrivateSettings::Remove() {
    if (m_folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    m_folder.clear();
    port::host::RedirectSettings("");
}
