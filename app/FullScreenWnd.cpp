#include "FullScreenWnd.h"

#include "BlankWnd.h"
#include "SelfDeletingWnd.h"
#include "ShowGlobals.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFullScreenWnd, CShowWnd)
ON_WM_SYSCOMMAND()
ON_WM_DESTROY()
ON_WM_SETCURSOR()
ON_WM_NCACTIVATE()
ON_WM_ACTIVATE()
ON_WM_ACTIVATEAPP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_WM_DISPLAYCHANGE()
END_MESSAGE_MAP()

CFullScreenWnd::CFullScreenWnd() : CShowWnd(TRUE), m_ptLastMouse(-1, -1) {}

CFullScreenWnd::~CFullScreenWnd() {
    DestroyBlankWindows();
}

BOOL CFullScreenWnd::CreateFullScreen() {
    // The blank windows come first, so that the show window is the one left active.
    CoverOtherMonitors();
    return Create(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, PrimaryMonitorRect(), nullptr);
}

// What a one-monitor system of the primary monitor's size calls the screen.
RECT CFullScreenWnd::PrimaryMonitorRect() {
    return RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

std::vector<RECT> CFullScreenWnd::OtherMonitorRects() {
    std::vector<RECT> rcOthers;
    ::EnumDisplayMonitors(nullptr, nullptr, &CFullScreenWnd::CollectOtherMonitor,
                          reinterpret_cast<LPARAM>(&rcOthers));
    return rcOthers;
}

BOOL CALLBACK CFullScreenWnd::CollectOtherMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM dwData) {
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    if (::GetMonitorInfoA(hMonitor, &mi) && (mi.dwFlags & MONITORINFOF_PRIMARY) == 0) {
        reinterpret_cast<std::vector<RECT>*>(dwData)->push_back(mi.rcMonitor);
    }
    return TRUE;
}

void CFullScreenWnd::CoverOtherMonitors() {
    std::vector<RECT> rcUncovered = OtherMonitorRects();
    std::vector<HWND> kept;
    for (HWND hWnd : m_blankWnds) {
        RECT rcBlank;
        if (!::IsWindow(hWnd) || !::GetWindowRect(hWnd, &rcBlank)) {
            continue;
        }
        const auto it = std::find_if(rcUncovered.begin(), rcUncovered.end(),
                                     [&](const RECT& rc) { return ::EqualRect(&rc, &rcBlank) != FALSE; });
        if (it == rcUncovered.end()) {
            ::DestroyWindow(hWnd);
        } else {
            kept.push_back(hWnd);
            rcUncovered.erase(it);
        }
    }
    m_blankWnds = kept;
    for (const RECT& rcMonitor : rcUncovered) {
        CoverMonitor(rcMonitor);
    }
}

void CFullScreenWnd::CoverMonitor(const RECT& rcMonitor) {
    CBlankWnd* pBlank =
        AfxCreateSelfDeleting<CBlankWnd>([&](CBlankWnd& wnd) { return wnd.CreateOver(rcMonitor); }, this);
    if (pBlank != nullptr) {
        m_blankWnds.push_back(pBlank->GetSafeHwnd());
    }
}

void CFullScreenWnd::DestroyBlankWindows() {
    for (HWND hWnd : m_blankWnds) {
        if (::IsWindow(hWnd)) {
            ::DestroyWindow(hWnd);
        }
    }
    m_blankWnds.clear();
}

BOOL CFullScreenWnd::FitsPrimaryMonitor() const {
    RECT rcWindow;
    const RECT rcPrimary = PrimaryMonitorRect();
    return ::GetWindowRect(m_hWnd, &rcWindow) && ::EqualRect(&rcWindow, &rcPrimary);
}

void CFullScreenWnd::OnDisplayChange(UINT, int, int) {
    if (!FitsPrimaryMonitor()) {
        ReplaceShow();
        return;
    }
    // A pointer that stood still may now be elsewhere in the screen's coordinates: the next
    // position seen is a new starting point, not a movement.
    m_ptLastMouse = CPoint(-1, -1);
    CoverOtherMonitors();
}

// The show lays itself out once, for the window it starts in; on a primary monitor of a new
// size it starts over in a new window, as a new run of the saver would. That window takes
// activation from this one and becomes the application's main window, so that destroying
// this one ends nothing. The show's process-wide state is reset once this one is gone.
void CFullScreenWnd::ReplaceShow() {
    DestroyBlankWindows();
    CFullScreenWnd* pNew =
        AfxCreateSelfDeleting<CFullScreenWnd>([](CFullScreenWnd& wnd) { return wnd.CreateFullScreen(); });
    if (pNew == nullptr) {
        CloseShow();
        return;
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = pNew;
    }
    m_bReplaced = TRUE;
    DestroyWindow();
    ResetShowGlobals();
}

// Posted, not sent: default processing of WM_CLOSE destroys the window, and the handler
// that decided to close must not run on a destroyed window.
void CFullScreenWnd::CloseShow() {
    PostMessage(WM_CLOSE, 0, 0);
}

void CFullScreenWnd::OnSysCommand(UINT nID, LPARAM) {
    // The whole value is compared: the low four bits are not masked.
    if (nID == SC_SCREENSAVE || nID == SC_CLOSE) {
        return;
    }
    Default();
}

void CFullScreenWnd::OnDestroy() {
    DestroyBlankWindows();
    if (!m_bReplaced) {
        ::PostQuitMessage(0);
    }
    Default();
}

BOOL CFullScreenWnd::OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(nullptr);
    return TRUE;
}

BOOL CFullScreenWnd::OnNcActivate(BOOL bActive) {
    // FALSE with an inactive flag asks the system to keep the window drawn as active.
    if (!bActive) {
        return FALSE;
    }
    return static_cast<BOOL>(Default());
}

void CFullScreenWnd::OnActivate(UINT nState, CWnd*, BOOL) {
    if (nState == WA_INACTIVE) {
        CloseShow();
    }
    Default();
}

void CFullScreenWnd::OnActivateApp(BOOL bActive, DWORD) {
    if (!bActive) {
        CloseShow();
    }
    Default();
}

void CFullScreenWnd::OnMouseMove(UINT, CPoint point) {
    // The system sends synthetic moves when windows change; only a move away from the
    // first position seen counts, and that position is never updated.
    if (m_ptLastMouse.x == -1 && m_ptLastMouse.y == -1) {
        m_ptLastMouse = point;
    } else if (point != m_ptLastMouse) {
        CloseShow();
    }
    Default();
}

void CFullScreenWnd::OnLButtonDown(UINT, CPoint) {
    CloseShow();
    Default();
}

void CFullScreenWnd::OnMButtonDown(UINT, CPoint) {
    CloseShow();
    Default();
}

void CFullScreenWnd::OnRButtonDown(UINT, CPoint) {
    CloseShow();
    Default();
}

void CFullScreenWnd::OnKeyDown(UINT, UINT, UINT) {
    CloseShow();
    Default();
}

void CFullScreenWnd::OnSysKeyDown(UINT, UINT, UINT) {
    CloseShow();
    Default();
}
