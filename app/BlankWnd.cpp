#include "BlankWnd.h"

#include "resource.h"

CBlankWnd::CBlankWnd(CWnd* pShowWnd) : m_pShowWnd(pShowWnd) {}

CBlankWnd::~CBlankWnd() = default;

BOOL CBlankWnd::CreateOver(const RECT& rcMonitor) {
    static LPCSTR lpszBlankClass = nullptr;
    if (lpszBlankClass == nullptr) {
        HCURSOR hBlankCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDC_BLANK_CURSOR));
        lpszBlankClass =
            AfxRegisterWndClass(0, hBlankCursor, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)), nullptr);
    }
    // Shown without taking activation: a blank window made while the show runs must leave
    // the show window active, or losing activation would end the show.
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, lpszBlankClass, "", WS_POPUP,
                  rcMonitor, nullptr, 0)) {
        return FALSE;
    }
    ::ShowWindow(m_hWnd, SW_SHOWNA);
    return TRUE;
}

LRESULT CBlankWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hWndShow = m_pShowWnd->GetSafeHwnd();
    switch (message) {
        case WM_SETCURSOR:
            ::SetCursor(nullptr);
            return TRUE;
        case WM_MOUSEMOVE:
            ForwardMouseMove(wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (hWndShow != nullptr) {
                ::SendMessageA(hWndShow, message, wParam, lParam);
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                ForwardDeactivation(reinterpret_cast<HWND>(lParam));
            }
            break;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// The show window judges movement in its own client coordinates.
void CBlankWnd::ForwardMouseMove(WPARAM wParam, LPARAM lParam) {
    const HWND hWndShow = m_pShowWnd->GetSafeHwnd();
    if (hWndShow == nullptr) {
        return;
    }
    POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ClientToScreen(m_hWnd, &pt);
    ::ScreenToClient(hWndShow, &pt);
    ::SendMessageA(hWndShow, WM_MOUSEMOVE, wParam, MAKELPARAM(pt.x, pt.y));
}

// Losing the keyboard to the show window is how the saver starts; to anything else, it ends.
void CBlankWnd::ForwardDeactivation(HWND hWndOther) {
    const HWND hWndShow = m_pShowWnd->GetSafeHwnd();
    if (hWndShow != nullptr && hWndOther != hWndShow) {
        ::PostMessageA(hWndShow, WM_CLOSE, 0, 0);
    }
}

void CBlankWnd::PostNcDestroy() {
    delete this;
}
