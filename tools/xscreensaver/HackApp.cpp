#include "HackApp.h"

#include "ShowWnd.h"
#include "backends/Backend.h"
#include "mm/AudioOutput.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// How long a new size must hold before the show starts over in it.
constexpr uint32_t kResizeSettleMs = 300;
constexpr int kOwnWindowWidth = 640;
constexpr int kOwnWindowHeight = 480;

// Without the daemon's window, -root means what it always meant: the screen's root window.
uint64_t RootWindowId() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 0;
    const uint64_t root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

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
    const uint64_t windowId = m_options.windowId != 0 ? m_options.windowId : RootWindowId();
    if (windowId == 0)
        return Fail("cannot open the display to find its root window");
    return OpenInside(windowId);
}

BOOL CHackApp::Fail(const char* message) {
    std::fprintf(stderr, "varno: %s\n", message);
    m_exitCode = 1;
    return FALSE;
}

// The show reads "Use Sound" when its window object is made; this run's choice goes into
// a store of its own, so the saver's dialog keeps the user's. Of the instances on one
// display, only the holder of the sound token is heard.
BOOL CHackApp::UseSound() {
    if (!m_settings.UseSound(m_options.sound && m_soundToken.Take()))
        return Fail("cannot make a private settings store");
    return TRUE;
}

BOOL CHackApp::OpenInside(uint64_t windowId) {
    HWND hWndHost = reinterpret_cast<HWND>(static_cast<uintptr_t>(windowId));
    // The id names an X window, whatever display system SDL would prefer otherwise.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Opens the display first, so that SIGTERM from here on ends the message loop.
    if (!::IsWindow(hWndHost)) {
        std::fprintf(stderr, "varno: no window 0x%llx to draw into\n",
                     static_cast<unsigned long long>(windowId));
        m_exitCode = 1;
        return FALSE;
    }
    if (!UseSound())
        return FALSE;
    RECT rcHost;
    ::GetClientRect(hWndHost, &rcHost);
    auto* pShow = new CShowWnd(TRUE);
    // A failed Create has already deleted the self-deleting window object.
    if (!pShow->Create(0, WS_CHILD | WS_VISIBLE, rcHost, CWnd::FromHandle(hWndHost)))
        return Fail("the show window could not be created");
    m_pMainWnd = pShow;
    m_hWndHost = hWndHost;
    m_resizeWatch.emplace(rcHost.right, rcHost.bottom, kResizeSettleMs);
    return TRUE;
}

BOOL CHackApp::OpenOwnWindow() {
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    if (!UseSound())
        return FALSE;
    RECT rect;
    ::SetRect(&rect, 0, 0, kOwnWindowWidth, kOwnWindowHeight);
    ::OffsetRect(&rect, (cxScreen - kOwnWindowWidth) / 2, (cyScreen - kOwnWindowHeight) / 2);
    auto* pShow = new CShowWnd(TRUE);
    if (!pShow->Create(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr))
        return Fail("the show window could not be created");
    ::SetWindowTextA(pShow->m_hWnd, "Varno");
    m_pMainWnd = pShow;
    return TRUE;
}

int CHackApp::Run() {
    for (;;) {
        const BOOL bResult = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
        if (bResult == 0 || bResult == -1)
            break;
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
        AfxDeleteTempObjects();
        if (HostSettledOnNewSize())
            StartOver();
    }
    return ExitInstance();
}

bool CHackApp::HostSettledOnNewSize() {
    if (!m_resizeWatch || m_pMainWnd == nullptr || !::IsWindow(m_hWndHost))
        return false;
    RECT rcHost;
    ::GetClientRect(m_hWndHost, &rcHost);
    return m_resizeWatch->Settled(rcHost.right, rcHost.bottom, ::GetTickCount());
}

// The show lays itself out once, on its first tick, and its timer starts once per
// process. A new size therefore needs a new process image; exec keeps the process id,
// which is the one the daemon will signal.
void CHackApp::StartOver() {
    m_pMainWnd->DestroyWindow();  // its destructor stops the sound
    port::mm::AudioOutput::Close();
    m_settings.Remove();
    port::InstallBackend(nullptr);  // lets go of the display
    std::fflush(nullptr);
    ::execv("/proc/self/exe", __argv);
    std::perror("varno: cannot start over in the new window size");
    std::_Exit(1);
}

// After SIGTERM the show window is still there: destroying it stops the sound and frees
// what the show holds before the process ends.
int CHackApp::ExitInstance() {
    if (m_pMainWnd != nullptr && ::IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->DestroyWindow();
    m_settings.Remove();
    return m_exitCode != 0 ? m_exitCode : CWinApp::ExitInstance();
}

CHackApp theHackApp;
