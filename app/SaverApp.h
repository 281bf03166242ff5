// The application object: reads the command line and starts the settings dialog, the
// preview or the full-screen show.
#pragma once

#include "Afx.h"

class CSaverApp : public CWinApp {
public:
    CSaverApp();
    ~CSaverApp() override;

    BOOL InitInstance() override;
    // The quit code, unless the start failed: then the status the failure calls for.
    int ExitInstance() override;

    // Starts the mode the arguments name; the same result as InitInstance.
    BOOL StartFromCommandLine(int argc, char** argv);
    // The settings dialog; OK stores the "Use Sound" choice.
    void DoConfigure();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Words after the ones the mode takes (nTaken of them, the program's name included) end
    // the program where the platform refuses them: TRUE, with the status set.
    BOOL RefuseExtraArguments(int argc, char** argv, int nTaken);
    BOOL StartPreview(int argc, char** argv);
    BOOL StartFullScreen();
    // OK was pressed but the choice could not be stored: the user is told.
    void ReportSaveFailure();

    static HWND SettingsOwnerOf(const char* lpszArg);

    int m_nExitCode = 0;
    // The window whose settings page asked for our settings; null when started alone.
    HWND m_hWndSettingsOwner = nullptr;
};
