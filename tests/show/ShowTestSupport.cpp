#include "ShowTestSupport.h"

#include "SelfDeletingWnd.h"
#include "resource.h"

namespace varno_test {

CShowWnd* CreateShowPopup(int width, int height) {
    return AfxCreateSelfDeleting<CShowWnd>(
        [&](CShowWnd& wnd) {
            return wnd.Create(0, WS_POPUP | WS_VISIBLE, RECT{0, 0, width, height}, nullptr);
        },
        TRUE);
}

CShowWnd* CreateShowChild(int width, int height) {
    HWND hParent =
        reinterpret_cast<HWND>(static_cast<uintptr_t>(Headless().CreateForeignWindow(width, height)));
    return AfxCreateSelfDeleting<CShowWnd>(
        [&](CShowWnd& wnd) {
            return wnd.Create(0, WS_CHILD | WS_VISIBLE, RECT{0, 0, width, height}, CWnd::FromHandle(hParent));
        },
        TRUE);
}

void Tick(CWnd* pWnd) {
    pWnd->SendMessage(WM_TIMER, kShowTimerId, 0);
}

COLORREF PixelAt(HWND hWnd, int x, int y) {
    HDC hdc = ::GetDC(hWnd);
    const COLORREF color = ::GetPixel(hdc, x, y);
    ::ReleaseDC(hWnd, hdc);
    return color;
}

void FillClient(HWND hWnd, COLORREF color) {
    HDC hdc = ::GetDC(hWnd);
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    HBRUSH hBrush = ::CreateSolidBrush(color);
    ::FillRect(hdc, &rc, hBrush);
    ::DeleteObject(hBrush);
    ::ReleaseDC(hWnd, hdc);
}

void DestroyAndDiscard(HWND hWnd) {
    if (hWnd != nullptr && ::IsWindow(hWnd)) {
        ::DestroyWindow(hWnd);
    }
    DiscardQueuedMessages();
    AfxDeleteTempObjects();
}

namespace {
DialogUser* g_pActiveUser = nullptr;
}

DialogUser::DialogUser(std::function<void(CWnd*)> action) : m_action(std::move(action)) {
    g_pActiveUser = this;
    m_nTimer = ::SetTimer(nullptr, 0, 100, &DialogUser::OnTimer);
}

DialogUser::~DialogUser() {
    ::KillTimer(nullptr, m_nTimer);
    g_pActiveUser = nullptr;
}

void CALLBACK DialogUser::OnTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    ::KillTimer(nullptr, nIDEvent);
    DialogUser* pUser = g_pActiveUser;
    CWnd* pDialog = AfxGetMainWnd();
    if (pUser == nullptr || pDialog == nullptr || pDialog->m_hWnd == nullptr) {
        return;
    }
    pUser->m_bActed = true;
    pUser->m_action(pDialog);
}

void SetSoundAndPress(CWnd* pDialog, bool bChecked, int nButton) {
    ::CheckDlgButton(pDialog->m_hWnd, IDC_SOUND, bChecked ? BST_CHECKED : BST_UNCHECKED);
    pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
}

}  // namespace varno_test
