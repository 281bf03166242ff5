#include "SoundChoice.h"

#include "PortHost.h"
#include "WinApp.h"

#include <string>

void ChooseSoundForThisRun(bool sound) {
    CWinApp* app = AfxGetApp();
    // Where the saver keeps the choice: its maker's key and its own name below it.
    app->SetRegistryKey("Talbek Reredivid");
    const std::string section =
        std::string("Software\\") + app->m_pszRegistryKey + "\\" + app->m_pszProfileName + "\\Config";
    port::host::OverrideSettingNumber(section, "Use Sound", sound ? 1 : 0);
}
