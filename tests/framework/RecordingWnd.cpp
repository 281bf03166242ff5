/*
 * Windows that record what reaches them, for the framework tests. WindowProc notes every message
 * before the normal dispatch, DefWindowProc notes each default call with its parameters, and the
 * handlers append their own names to m_handled, so a test can tell which handler a message reached
 * and whether it went on to default processing. The derived class maps WM_TIMER again alongside a
 * command and mouse moves; both timer handlers call Default(), so a timer also shows up in
 * m_defaulted.
 */
#include "RecordingWnd.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CRecordingWnd::CreatePopup() {
    LPCSTR lpszClass = AfxRegisterWndClass(0);
    return CreateEx(0, lpszClass, "recording", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr);
}

LRESULT CRecordingWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Noted before dispatch, so m_seen holds even the messages that no handler takes.
    m_seen.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CRecordingWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    m_defaulted.push_back({message, wParam, lParam});
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CRecordingWnd::PostNcDestroy() {
    ++m_nPostNcDestroy;
    // True only when WM_NCDESTROY was the last message WindowProc received before this call.
    m_bSawNcDestroyBeforePost = !m_seen.empty() && m_seen.back() == WM_NCDESTROY;
}

bool CRecordingWnd::Defaulted(UINT message) const {
    return std::any_of(m_defaulted.begin(), m_defaulted.end(),
                       [message](const RecordedMessage& m) { return m.message == message; });
}

void CRecordingWnd::OnPaint() {
    // The paint DC validates the window; without it WM_PAINT would keep arriving.
    CPaintDC dc(this);
    m_handled.push_back("base paint");
}

void CRecordingWnd::OnTimer(UINT_PTR) {
    m_handled.push_back("base timer");
    // Default() sends the current message on to DefWindowProc, so the timer also lands in
    // m_defaulted.
    Default();
}

void CRecordingWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    m_handled.push_back("base keydown");
    m_nLastChar = nChar;
    m_nLastRepCnt = nRepCnt;
    m_nLastFlags = nFlags;
}

BEGIN_MESSAGE_MAP(CDerivedRecordingWnd, CRecordingWnd)
ON_WM_TIMER()
ON_COMMAND(100, CDerivedRecordingWnd::OnCommand100)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CDerivedRecordingWnd::OnTimer(UINT_PTR nIDEvent) {
    m_handled.push_back("derived timer");
    m_nLastTimer = nIDEvent;
    // Passing the timer on keeps the default processing that the base handler also gives it.
    Default();
}

void CDerivedRecordingWnd::OnCommand100() {
    m_handled.push_back("command 100");
}

void CDerivedRecordingWnd::OnMouseMove(UINT, CPoint point) {
    m_handled.push_back("derived mousemove");
    m_ptLastMouse = point;
}
