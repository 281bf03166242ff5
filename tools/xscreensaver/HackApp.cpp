#include "HackApp.h"

#include "PortHost.h"
#include "SelfDeletingWnd.h"
#include "SoundChoice.h"
#include "ShowWnd.h"

#include <cstdio>
#include <cstdlib>

namespace {

// How long a new size must hold before the show starts over in it.
constexpr uint32_t kResizeSettleMs = 300;
constexpr int kOwnWindowWidth = 640;
constexpr int kOwnWindowHeight = 480;

}  // namespace

CHackApp::CHackApp() : CWinApp("varno") {}

BOOL CHackApp::InitInstance() {
    std::string error;
    auto options = ParseHackOptions(__argc, __argv, std::getenv("XSCREENSAVER_WINDOW"), &error);
    if (!options) {
        std::fprintf(stderr, "varno: %s\n%s", error.c_str(), kHackUsage);
        m_exitCode = 1;
        return FALSE;
    }
    m_options = *options;
    if (m_options.help) {
        std::fputs(kHackUsage, stdout);
        return FALSE;
    }
    if (m_options.target == HackTarget::OwnWindow)
        return OpenOwnWindow();
    // The ids name X windows, whatever other display the session offers.
    if (!port::host::UseX11Desktop()) {
        m_exitCode = 1;
        return FALSE;
    }
    // Without the daemon's window, -root means what it always meant: the screen's root window.
    const uint64_t windowId = m_options.windowId != 0 ? m_options.windowId : port::host::X11RootWindow();
    if (windowId == 0)
        return Fail("cannot open the display to find its root window");
    return OpenInside(windowId);
}

BOOL CHackApp::Fail(const char* message) {
    std::fprintf(stderr, "varno: %s\n", message);
    m_exitCode = 1;
    return FALSE;
}

// This run's choice is its own, so the saver's dialog keeps the user's. Of the instances on
// one display, only the holder of the sound token is heard.
void CHackApp::UseSound() {
    ChooseSoundForThisRun(m_options.sound && port::host::ClaimDisplaySound());
}

BOOL CHackApp::OpenInside(uint64_t windowId) {
    const HWND hWndHost = port::host::AdoptForeignWindow(windowId);
    if (hWndHost == nullptr) {
        std::fprintf(stderr, "varno: no window 0x%llx to draw into\n",
                     static_cast<unsigned long long>(windowId));
        m_exitCode = 1;
        return FALSE;
    }
    UseSound();
    m_hostedShow.emplace(hWndHost, kResizeSettleMs);
    m_pMainWnd = m_hostedShow->Open();
    if (m_pMainWnd == nullptr)
        return Fail("the show window could not be created");
    return TRUE;
}

BOOL CHackApp::OpenOwnWindow() {
    if (!port::host::UseDefaultBackend()) {
        m_exitCode = 1;
        return FALSE;
    }
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    UseSound();
    RECT rect;
    ::SetRect(&rect, 0, 0, kOwnWindowWidth, kOwnWindowHeight);
    ::OffsetRect(&rect, (cxScreen - kOwnWindowWidth) / 2, (cyScreen - kOwnWindowHeight) / 2);
    CShowWnd* pShow = AfxCreateSelfDeleting<CShowWnd>(
        [&](CShowWnd& wnd) { return wnd.Create(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr); }, TRUE);
    if (pShow == nullptr)
        return Fail("the show window could not be created");
    ::SetWindowTextA(pShow->m_hWnd, "Varno");
    m_pMainWnd = pShow;
    return TRUE;
}

// The loop comes here whenever the queue runs dry, at the latest after each of the show's
// ticks, so a new size of the host is seen within a tick of settling.
BOOL CHackApp::OnIdle(LONG) {
    if (m_hostedShow && !m_hostedShow->Follow(::GetTickCount())) {
        Fail("the show window could not be made again in the new size");
        ::PostQuitMessage(1);
    }
    return FALSE;
}

// After SIGTERM the show window is still there: destroying it stops the sound and frees
// what the show holds before the process ends.
int CHackApp::ExitInstance() {
    if (m_pMainWnd != nullptr && ::IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->DestroyWindow();
    return m_exitCode != 0 ? m_exitCode : CWinApp::ExitInstance();
}

CHackApp theHackApp;
