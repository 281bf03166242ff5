/*
 * Creates show windows for the tests through AfxCreateSelfDeleting, either as a popup or as a
 * child of a foreign window made by the headless backend. It then drives and inspects them through
 * plain window messages and window DCs.
 */
#include "ShowTestSupport.h"

#include "SelfDeletingWnd.h"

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
    // SendMessage runs the timer handler at once, whether or not the window's timer was ever
    // started.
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
    // A self-deleting window may already be gone, hence IsWindow. The queue and MFC's temporary
    // objects are cleared either way.
    if (hWnd != nullptr && ::IsWindow(hWnd)) {
        ::DestroyWindow(hWnd);
    }
    DiscardQueuedMessages();
    AfxDeleteTempObjects();
}

}  // namespace varno_test
