#include "SaverApp.h"

#include "CommandLine.h"
#include "ConfigDlg.h"
#include "FullScreenWnd.h"
#include "ShowWnd.h"

#include <cstdio>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CSaverApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CSaverApp::CSaverApp() = default;

CSaverApp::~CSaverApp() = default;

BOOL CSaverApp::InitInstance() {
    Enable3dControls();
    SetRegistryKey("Talbek Reredivid");
    return StartFromCommandLine(__argc, __argv);
}

BOOL CSaverApp::StartFromCommandLine(int argc, char** argv) {
    if (argc <= 1 || MatchSwitch(argv[1], "c") || MatchConfigureWithHandle(argv[1])) {
        DoConfigure();
        return FALSE;
    }
    if (MatchSwitch(argv[1], "p")) {
        return StartPreview(argc, argv);
    }
    if (MatchSwitch(argv[1], "s")) {
        return StartFullScreen();
    }
    return FALSE;
}

void CSaverApp::DoConfigure() {
    CConfigDlg dlg(nullptr);
    dlg.m_bSound = static_cast<int>(GetProfileInt("Config", "Use Sound", 1));
    m_pMainWnd = &dlg;
    if (dlg.DoModal() == IDOK) {
        WriteProfileInt("Config", "Use Sound", dlg.m_bSound);
    }
    // A dialog that never opened was never destroyed, so nobody has forgotten it yet.
    if (m_pMainWnd == &dlg) {
        m_pMainWnd = nullptr;
    }
}

BOOL CSaverApp::StartPreview(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("varno: preview mode needs the parent window's handle\n", stderr);
        return FALSE;
    }
    HWND hWndParent = reinterpret_cast<HWND>(static_cast<LONG_PTR>(std::atol(argv[2])));
    if (hWndParent == nullptr || !::IsWindow(hWndParent)) {
        std::fprintf(stderr, "varno: \"%s\" names no window to preview in\n", argv[2]);
        return FALSE;
    }
    auto* pWnd = new CShowWnd(TRUE);
    RECT rcParent;
    ::GetClientRect(hWndParent, &rcParent);
    // A failed Create has already deleted the self-deleting window object.
    if (!pWnd->Create(0, WS_CHILD | WS_VISIBLE, rcParent, CWnd::FromHandle(hWndParent))) {
        std::fputs("varno: the preview window could not be created\n", stderr);
        return FALSE;
    }
    m_pMainWnd = pWnd;
    return TRUE;
}

BOOL CSaverApp::StartFullScreen() {
    auto* pWnd = new CFullScreenWnd;
    if (!pWnd->CreateFullScreen()) {
        std::fputs("varno: the full-screen window could not be created\n", stderr);
        return FALSE;
    }
    m_pMainWnd = pWnd;
    return TRUE;
}
