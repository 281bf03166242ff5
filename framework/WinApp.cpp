/*
 * Runs the application from start-up to exit and keeps its per-user integer settings in the
 * registry. The one application object stores itself in a file-level pointer when it is
 * constructed. AfxWinMain finds it there, and AfxWinInit hands it the instance handle, command
 * line and show flag, deriving a name when none was given. InitInstance then decides whether Run's
 * message loop starts. Run alternates idle calls with dispatching, deletes the FromHandle
 * temporaries after each message and ends through ExitInstance. Each profile call opens
 * HKEY_CURRENT_USER\Software\<key>\<profile name>\<section> afresh and closes it again, so
 * SetRegistryKey must come first.
 */
#include "WinApp.h"

#include "Dc.h"
#include "Diagnostics.h"
#include "GdiObject.h"
#include "Wnd.h"

#include <cstdio>
#include <string>

namespace {

// Constant-initialised, so the application object can register itself from its own
// static construction.
CWinApp* g_pApp = nullptr;

// The extension is sought only after the last slash, so a dot in a folder name is ignored:
// "C:\Savers\Varno.scr" gives "Varno", and a name without a dot comes back whole.
std::string BaseNameWithoutExtension(const char* lpszPath) {
    std::string path(lpszPath);
    const size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The program's path by its long name. Older systems start a saver by its short alias
// ("VARN~J2K.SCR"), and the name gives the settings key: the alias must find the key that
// the long name uses. A file renamed on purpose keeps its own name, and its own key.
std::string LongModuleFileName() {
    char szModule[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szModule, MAX_PATH);
    char szLong[MAX_PATH] = {};
    const DWORD nLength = ::GetLongPathNameA(szModule, szLong, MAX_PATH);
    // GetLongPathNameA returns 0 on failure and a length of at least MAX_PATH when the buffer is
    // too small; in either case the module path is used as the system gave it.
    return nLength > 0 && nLength < MAX_PATH ? szLong : szModule;
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCSTR lpszAppName) {
    if (lpszAppName != nullptr) {
        // Copied into the object's own string, so m_pszAppName does not depend on the caller's
        // buffer.
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName.c_str();
    }
    // The last object constructed becomes the application; the destructor clears the pointer only
    // if it still names this object.
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    LONG lIdleCount = 0;
    for (;;) {
        // While the queue is empty and OnIdle keeps returning TRUE, OnIdle is called with 0, 1, 2
        // and so on. PM_NOREMOVE leaves the message for GetMessageA, and the count starts again
        // from 0 after every message.
        while (!::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(lIdleCount++)) {
        }
        lIdleCount = 0;
        const BOOL bResult = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
        // GetMessageA returns 0 for WM_QUIT and -1 on error, and both end the loop. After WM_QUIT,
        // m_msgCur.wParam holds the quit code that ExitInstance returns.
        if (bResult == 0 || bResult == -1) {
            break;
        }
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
        AfxDeleteTempObjects();
    }
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG) {
    return FALSE;
}

int CWinApp::ExitInstance() {
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::Enable3dControls() {
    return TRUE;
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey.c_str();
    // The profile name is the application name at the time of the call. AfxWinMain runs
    // SetCurrentHandles before InitInstance, so a name derived from the file exists by then.
    m_strProfileName = m_pszAppName != nullptr ? m_pszAppName : "";
    m_pszProfileName = m_strProfileName.c_str();
}

HKEY CWinApp::OpenSectionKey(LPCSTR lpszSection) {
    if (m_pszRegistryKey == nullptr) {
        AfxNotSupported("CWinApp profile settings without SetRegistryKey (profile files)");
    }
    // With key "Key", application "Varno" and section "Settings", this gives
    // "Software\Key\Varno\Settings".
    const std::string path =
        std::string("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName + "\\" + lpszSection;
    HKEY hKey = nullptr;
    DWORD dwDisposition = 0;
    // RegCreateKeyExA creates any missing keys, so reading on a first run opens an empty section
    // and falls back to the default.
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_READ | KEY_WRITE, nullptr, &hKey, &dwDisposition) != ERROR_SUCCESS) {
        return nullptr;
    }
    return hKey;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    HKEY hKey = OpenSectionKey(lpszSection);
    if (hKey == nullptr) {
        return static_cast<UINT>(nDefault);
    }
    DWORD dwType = REG_NONE;
    DWORD dwValue = 0;
    DWORD cbData = sizeof dwValue;
    const LSTATUS status =
        ::RegQueryValueExA(hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &cbData);
    ::RegCloseKey(hKey);
    // A missing value, or one of another type or size, gives nDefault. A negative default comes
    // back as its unsigned bit pattern, so -1 gives 0xFFFFFFFF.
    if (status != ERROR_SUCCESS || dwType != REG_DWORD || cbData != sizeof dwValue) {
        return static_cast<UINT>(nDefault);
    }
    return static_cast<UINT>(dwValue);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    HKEY hKey = OpenSectionKey(lpszSection);
    if (hKey == nullptr) {
        return FALSE;
    }
    const DWORD dwValue = static_cast<DWORD>(nValue);
    const LSTATUS status = ::RegSetValueExA(hKey, lpszEntry, 0, REG_DWORD,
                                            reinterpret_cast<const BYTE*>(&dwValue), sizeof dwValue);
    ::RegCloseKey(hKey);
    return status == ERROR_SUCCESS;
}

void CWinApp::OnHelp() {
    AfxNotSupported("CWinApp::OnHelp (no help file)");
}

void CWinApp::SetCurrentHandles(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow) {
    m_hInstance = hInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;
    if (m_pszAppName == nullptr) {
        m_strAppName = BaseNameWithoutExtension(LongModuleFileName().c_str());
        m_pszAppName = m_strAppName.c_str();
    }
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

CWnd* AfxGetMainWnd() {
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return g_pApp != nullptr && g_pApp->m_hInstance != nullptr ? g_pApp->m_hInstance
                                                               : ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    if (g_pApp == nullptr) {
        return FALSE;
    }
    g_pApp->SetCurrentHandles(hInstance, lpCmdLine, nCmdShow);
    return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* pApp = AfxGetApp();
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) {
        std::fputs("varno: the program has no application object\n", stderr);
        return -1;
    }
    // m_msgCur is still zeroed here, so an InitInstance that fails makes the program exit with
    // code 0.
    if (!pApp->InitInstance()) {
        return pApp->ExitInstance();
    }
    return pApp->Run();
}

void AfxDeleteTempObjects() {
    // Temporary wrappers are deleted in this order: windows, then device contexts, then GDI
    // objects.
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
    CWnd* pMainWnd = AfxGetMainWnd();
    CWinApp* pApp = AfxGetApp();
    LPCSTR lpszCaption = pApp != nullptr ? pApp->m_pszAppName : nullptr;
    // Without a main window the box has no owner.
    return ::MessageBoxA(pMainWnd != nullptr ? pMainWnd->m_hWnd : nullptr, lpszText, lpszCaption, nType);
}
