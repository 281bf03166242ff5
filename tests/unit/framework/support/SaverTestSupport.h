// What the framework, saver and show tests share: the headless backend with its virtual
// clock, a private settings folder per test, and message pumping.
#pragma once

#include "Win32Api.h"
#include "backends/headless/HeadlessBackend.h"

#include <functional>
#include <string>

namespace varno_test {

// Installs the headless backend (640 x 480 screen) and starts the framework as WinMain
// would, with the application object the test program defines.
void StartHeadlessFramework(int argc, char** argv);

port::HeadlessBackend& Headless();

// Points the per-user settings store at a fresh, empty folder for the life of the object.
class ScopedSettingsHome {
public:
    ScopedSettingsHome();
    ~ScopedSettingsHome();
    ScopedSettingsHome(const ScopedSettingsHome&) = delete;
    ScopedSettingsHome& operator=(const ScopedSettingsHome&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_previous;
    bool m_hadPrevious = false;
};

struct PumpResult {
    bool quit = false;
    WPARAM quitCode = 0;
};

// Dispatches the queued messages, moving the virtual clock on in 10 ms steps, for the
// given time or until WM_QUIT (which is taken off the queue and reported).
PumpResult PumpMessagesFor(DWORD ms);

// Takes one queued message of the given kind for the window off the queue; false if none.
bool TakeQueuedMessage(HWND hWnd, UINT message, MSG* pMsg = nullptr);

// Drops whatever is queued, WM_QUIT included, so that tests start from an empty queue;
// pending paints are carried out.
void DiscardQueuedMessages();

// Reads a registry DWORD below HKEY_CURRENT_USER directly, without the framework.
bool ReadRegistryDword(const std::string& keyPath, const char* valueName, DWORD* pValue,
                       DWORD* pType = nullptr);

}  // namespace varno_test
