// What the framework tests need on either platform: a private settings store per test and
// direct looks at the message queue and the registry. The port's test programs implement
// the store in SaverTestSupport.cpp, the Windows ones in windows/.
#pragma once

#include "Win32Api.h"

#include <string>

namespace varno_test {

// Points the per-user settings store at a fresh, empty place for the life of the object:
// a folder on the port, a registry key standing in for HKEY_CURRENT_USER on Windows.
class ScopedSettingsHome {
public:
    ScopedSettingsHome();
    ~ScopedSettingsHome();
    ScopedSettingsHome(const ScopedSettingsHome&) = delete;
    ScopedSettingsHome& operator=(const ScopedSettingsHome&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_previous;  // where the store was before, if it was anywhere in particular
    bool m_hadPrevious = false;
};

// Takes one queued message of the given kind for the window off the queue; false if none.
bool TakeQueuedMessage(HWND hWnd, UINT message, MSG* pMsg = nullptr);

// Drops whatever is queued, WM_QUIT included, so that tests start from an empty queue;
// pending paints are carried out.
void DiscardQueuedMessages();

// Reads a registry DWORD below HKEY_CURRENT_USER directly, without the framework.
bool ReadRegistryDword(const std::string& keyPath, const char* valueName, DWORD* pValue,
                       DWORD* pType = nullptr);

}  // namespace varno_test
