// The application object: start-up, the message loop, the main window and per-user
// profile settings in the registry.
#pragma once

#include "CmdTarget.h"

#include <string>

class CWnd;

// The framework's standard Help command.
#define ID_HELP 0xE146

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the executable's file name without its extension serves.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Called once after the framework's start-up. FALSE ends the application without a
    // message loop; TRUE runs the loop until WM_QUIT.
    virtual BOOL InitInstance();
    // The message loop; returns the quit code through ExitInstance.
    virtual int Run();
    // Called by the loop whenever the queue is empty, before it waits for the next message.
    // `lCount` counts the calls since the last message; TRUE asks to be called again before
    // waiting, FALSE lets the loop wait.
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();

    // Dialog controls are drawn with the three-dimensional look already; kept so that
    // start-up code reads as written against the framework.
    BOOL Enable3dControls();

    // From now on profile settings live under HKEY_CURRENT_USER\Software\<key>\<app name>.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);

    // The framework's Help command handler; this program ships no help file.
    void OnHelp();

    // Called by the framework's start-up before InitInstance.
    void SetCurrentHandles(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow);

    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 0;
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur = {};

private:
    HKEY OpenSectionKey(LPCSTR lpszSection);

    std::string m_strAppName;
    std::string m_strRegistryKey;
    std::string m_strProfileName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// The framework's start-up, as the framework's WinMain runs it.
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

// Deletes the temporary wrappers made by FromHandle since the last call.
void AfxDeleteTempObjects();

// A message box owned by the main window, captioned with the application name.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
