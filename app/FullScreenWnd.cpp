#include "FullScreenWnd.h"

#include "BlankWnd.h"
#include "SelfDeletingWnd.h"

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
END_MESSAGE_MAP()

CFullScreenWnd::CFullScreenWnd() : CShowWnd(TRUE), m_ptLastMouse(-1, -1) {}

CFullScreenWnd::~CFullScreenWnd() {
    DestroyBlankWindows();
}

BOOL CFullScreenWnd::CreateFullScreen() {
    // The blank windows come first, so that the show window is the one left active.
    CoverOtherMonitors();
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    return Create(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, RECT{0, 0, cx, cy}, nullptr);
}

void CFullScreenWnd::CoverOtherMonitors() {
    ::EnumDisplayMonitors(nullptr, nullptr, &CFullScreenWnd::CoverMonitor, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK CFullScreenWnd::CoverMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM dwData) {
    auto* pThis = reinterpret_cast<CFullScreenWnd*>(dwData);
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    if (!::GetMonitorInfoA(hMonitor, &mi) || (mi.dwFlags & MONITORINFOF_PRIMARY) != 0) {
        return TRUE;
    }
    CBlankWnd* pBlank =
        AfxCreateSelfDeleting<CBlankWnd>([&](CBlankWnd& wnd) { return wnd.CreateOver(mi.rcMonitor); }, pThis);
    if (pBlank != nullptr) {
        pThis->m_blankWnds.push_back(pBlank->GetSafeHwnd());
    }
    return TRUE;
}

void CFullScreenWnd::DestroyBlankWindows() {
    for (HWND hWnd : m_blankWnds) {
        if (::IsWindow(hWnd)) {
            ::DestroyWindow(hWnd);
        }
    }
    m_blankWnds.clear();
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
    ::PostQuitMessage(0);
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
