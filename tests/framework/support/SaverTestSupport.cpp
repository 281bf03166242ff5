/*
 * Starts the test program on the headless backend and implements the helpers the tests share: a
 * settings store that XDG_CONFIG_HOME points at a fresh temporary folder, and a message pump that
 * moves the backend's virtual clock. StartHeadlessFramework must run before anything calls
 * Headless().
 */
#include "SaverTestSupport.h"

#include "TempFolder.h"
#include "WinApp.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace varno_test {

void StartHeadlessFramework(int argc, char** argv) {
    // Set as the startup code before WinMain would set them, so framework code that reads them
    // sees the test's arguments.
    __argc = argc;
    __argv = argv;
    port::HeadlessBackend::Options options;
    options.screenWidth = 640;
    options.screenHeight = 480;
    port::InstallBackend(std::make_unique<port::HeadlessBackend>(options));
    // Static, so the command line stays valid after this function returns; a writable array
    // because the parameter is not const.
    static char emptyCommandLine[] = "";
    AfxWinInit(::GetModuleHandleA(nullptr), nullptr, emptyCommandLine, SW_SHOWNORMAL);
}

port::HeadlessBackend& Headless() {
    return *port::CurrentHeadless();
}

ScopedSettingsHome::ScopedSettingsHome() {
    // The previous value is kept so that the destructor can restore it exactly, or unset the
    // variable if there was none.
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    m_hadPrevious = previous != nullptr;
    if (m_hadPrevious) {
        m_previous = previous;
    }
    m_path = MakeTempFolder("varno-settings");
    ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
}

ScopedSettingsHome::~ScopedSettingsHome() {
    if (m_hadPrevious) {
        ::setenv("XDG_CONFIG_HOME", m_previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

PumpResult PumpMessagesFor(DWORD ms) {
    PumpResult result;
    // Each round empties the queue, checks the time, then advances the clock 10 ms. For ms = 25
    // the queue is emptied at 0, 10, 20 and 30 ms, so the clock moves on 30 ms; for ms = 0 the
    // queue is emptied once and the clock does not move.
    for (DWORD elapsed = 0;; elapsed += 10) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                result.quit = true;
                // WM_QUIT is taken off the queue and its code reported; any messages after it stay
                // queued.
                result.quitCode = msg.wParam;
                return result;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
            // Temporary objects are freed after each message, as the framework's idle processing
            // would.
            AfxDeleteTempObjects();
        }
        if (elapsed >= ms) {
            return result;
        }
        Headless().Advance(10);
    }
}

}  // namespace varno_test
