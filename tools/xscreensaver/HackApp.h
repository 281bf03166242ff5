// The XScreenSaver entry program: the show, as the preview draws it, inside the daemon's
// window, a window named on the command line, or a window of its own. No input rules:
// the daemon decides when the show ends, by destroying the window or with SIGTERM.
#pragma once

#include "HackOptions.h"
#include "PrivateSettings.h"
#include "ResizeWatch.h"
#include "SoundToken.h"
#include "WinApp.h"

#include <optional>

class CHackApp : public CWinApp {
public:
    // The saver's name, so that the show finds its settings where the saver keeps them.
    CHackApp();

    BOOL InitInstance() override;
    // The framework's loop, watching the window we draw into for a new size.
    int Run() override;
    int ExitInstance() override;

private:
    BOOL Fail(const char* message);
    BOOL OpenInside(uint64_t windowId);
    BOOL OpenOwnWindow();
    BOOL UseSound();
    bool HostSettledOnNewSize();
    [[noreturn]] void StartOver();

    HackOptions m_options;
    PrivateSettings m_settings;
    SoundToken m_soundToken;
    HWND m_hWndHost = nullptr;  // the window we draw inside; none in a window of our own
    std::optional<ResizeWatch> m_resizeWatch;
    int m_exitCode = 0;
};
