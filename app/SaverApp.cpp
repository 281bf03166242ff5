/*
 * Starts the saver in the mode named by the first argument and keeps the status the process ends
 * with. StartFromCommandLine dispatches as follows: no argument, "c" or "c:NNNN" run the modal
 * settings dialog; "p" creates a child show window inside the given parent; "s" creates the
 * full-screen window. Faults go through ReportCommandLineFault, and its result is stored in
 * m_nExitCode, which ExitInstance returns in place of the quit code.
 */
#include "SaverApp.h"

#include "CommandLine.h"
#include "CommandLineFault.h"
#include "ConfigDlg.h"
#include "FullScreenWnd.h"
#include "SelfDeletingWnd.h"
#include "ShowWnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

BEGIN_MESSAGE_MAP(CSaverApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CSaverApp::CSaverApp() = default;

CSaverApp::~CSaverApp() = default;

// SetRegistryKey makes the profile calls in DoConfigure read and write the registry under that
// key. A FALSE result ends the program without running the message loop.
BOOL CSaverApp::InitInstance() {
    Enable3dControls();
    SetRegistryKey("Talbek Reredivid");
    return StartFromCommandLine(__argc, __argv);
}

// A non-zero m_nExitCode wins; with 0, the base class's value is returned unchanged.
int CSaverApp::ExitInstance() {
    const int nQuitCode = CWinApp::ExitInstance();
    return m_nExitCode != 0 ? m_nExitCode : nQuitCode;
}

BOOL CSaverApp::StartFromCommandLine(int argc, char** argv) {
    // Cleared first, so a call that finds no fault leaves no status from an earlier run.
    m_nExitCode = 0;
    if (argc <= 1 || MatchSwitch(argv[1], "c") || MatchConfigureWithHandle(argv[1])) {
        if (!RefuseExtraArguments(argc, argv, 2)) {
            if (argc > 1 && MatchConfigureWithHandle(argv[1])) {
                m_hWndSettingsOwner = SettingsOwnerOf(argv[1]);
            }
            DoConfigure();
        }
        // FALSE even after the dialog ran: DoModal had its own loop, and nothing follows it.
        return FALSE;
    }
    if (MatchSwitch(argv[1], "p")) {
        return StartPreview(argc, argv);
    }
    if (MatchSwitch(argv[1], "s")) {
        // StartFullScreen runs only when no extra argument is refused.
        return !RefuseExtraArguments(argc, argv, 2) && StartFullScreen();
    }
    const std::string strMessage = QuotedArgument(argv[1]) + " is not a mode: use c, s or p WINDOW";
    m_nExitCode = ReportCommandLineFault(CommandLineFault::UnknownSwitch, strMessage.c_str());
    return FALSE;
}

// FALSE (carry on) when no word follows the taken ones, or when kRefuseExtraArguments is false, in
// which case extra words are ignored. For "/s x", argc is 3 and nTaken 2, so the message quotes
// "x" after "/s".
BOOL CSaverApp::RefuseExtraArguments(int argc, char** argv, int nTaken) {
    if (argc <= nTaken || !kRefuseExtraArguments) {
        return FALSE;
    }
    const std::string strMessage = QuotedArgument(argv[nTaken]) + " after " + QuotedArgument(argv[1]) +
                                   " is not taken: use c, s or p WINDOW alone";
    m_nExitCode = ReportCommandLineFault(CommandLineFault::ExtraArguments, strMessage.c_str());
    return TRUE;
}

// The window after "c:", when it still exists: the settings page that started us. Our dialog
// belongs to it, as a dialog of that page would.
HWND CSaverApp::SettingsOwnerOf(const char* lpszArg) {
    // Callers pass only arguments that MatchConfigureWithHandle accepted, so a colon is present
    // and decimal digits follow it.
    const char* lpszHandle = std::strchr(lpszArg, ':') + 1;
    HWND hWnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(lpszHandle, nullptr, 10)));
    // "c:0" gives a null handle and so no owner.
    return hWnd != nullptr && ::IsWindow(hWnd) ? hWnd : nullptr;
}

void CSaverApp::DoConfigure() {
    // A null owner gives a null CWnd, and the dialog then opens without an owner.
    CConfigDlg dlg(CWnd::FromHandle(m_hWndSettingsOwner));
    dlg.m_bSound = static_cast<int>(GetProfileInt("Config", "Use Sound", 1));
    m_pMainWnd = &dlg;
    // TRUE only when OK was pressed and the write failed; Cancel writes nothing.
    const BOOL bSaveFailed = dlg.DoModal() == IDOK && !WriteProfileInt("Config", "Use Sound", dlg.m_bSound);
    // A dialog that never opened was never destroyed, so nobody has forgotten it yet.
    if (m_pMainWnd == &dlg) {
        m_pMainWnd = nullptr;
    }
    if (bSaveFailed) {
        ReportSaveFailure();
    }
}

void CSaverApp::ReportSaveFailure() {
    // Closing the dialog, the main window, asked the thread to quit, which would end the
    // message box's own loop at once. No message loop follows the settings, so the request
    // can go.
    MSG msg;
    ::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    AfxMessageBox("The Sound setting could not be saved.", MB_OK);
    m_nExitCode = 1;
}

BOOL CSaverApp::StartPreview(int argc, char** argv) {
    if (argc < 3) {
        m_nExitCode = ReportCommandLineFault(CommandLineFault::NoPreviewWindow,
                                             "preview mode needs the parent window's handle");
        return FALSE;
    }
    // The handle is read as a decimal number; 0 and numbers that name no window are rejected next.
    HWND hWndParent = reinterpret_cast<HWND>(static_cast<LONG_PTR>(std::atol(argv[2])));
    if (hWndParent == nullptr || !::IsWindow(hWndParent)) {
        const std::string strMessage = QuotedArgument(argv[2]) + " names no window to preview in";
        m_nExitCode = ReportCommandLineFault(CommandLineFault::NoPreviewWindow, strMessage.c_str());
        return FALSE;
    }
    // Extra words are checked only after the window, so a bad handle is the fault that gets
    // reported.
    if (RefuseExtraArguments(argc, argv, 3)) {
        return FALSE;
    }
    RECT rcParent;
    ::GetClientRect(hWndParent, &rcParent);
    CShowWnd* pWnd = AfxCreateSelfDeleting<CShowWnd>(
        [&](CShowWnd& wnd) {
            return wnd.Create(0, WS_CHILD | WS_VISIBLE, rcParent, CWnd::FromHandle(hWndParent));
        },
        TRUE);
    // Null means creation failed and the object has already deleted itself.
    if (pWnd == nullptr) {
        std::fputs("varno: the preview window could not be created\n", stderr);
        m_nExitCode = 1;
        return FALSE;
    }
    // As the main window, the preview's destruction ends the message loop and so the program.
    m_pMainWnd = pWnd;
    return TRUE;
}

BOOL CSaverApp::StartFullScreen() {
    CFullScreenWnd* pWnd =
        AfxCreateSelfDeleting<CFullScreenWnd>([](CFullScreenWnd& wnd) { return wnd.CreateFullScreen(); });
    if (pWnd == nullptr) {
        std::fputs("varno: the full-screen window could not be created\n", stderr);
        m_nExitCode = 1;
        return FALSE;
    }
    // When this window is later replaced, ReplaceShow hands m_pMainWnd over to the new show
    // window.
    m_pMainWnd = pWnd;
    return TRUE;
}
