// The XScreenSaver entry program: the show, as the preview draws it, inside the daemon's
// window, a window named on the command line, or a window of its own. No input rules:
// the daemon decides when the show ends, by destroying the window or with SIGTERM.
#pragma once

#include "HackOptions.h"
#include "HostedShow.h"
#include "WinApp.h"

#include <optional>

class CHackApp : public CWinApp {
public:
    // The saver's name, so that the show finds its settings where the saver keeps them.
    CHackApp();

    BOOL InitInstance() override;
    // Keeps the show the size of the window it is drawn into.
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;

private:
    BOOL Fail(const char* message);
    BOOL OpenInside(uint64_t windowId);
    BOOL OpenOwnWindow();
    void UseSound();

    HackOptions m_options;
    std::optional<HostedShow> m_hostedShow;  // none in a window of our own
    int m_exitCode = 0;
};
