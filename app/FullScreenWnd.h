// The full-screen saver window: a show window over the primary monitor, laid out as on a
// one-monitor system of that size, that closes at the first sign of a user. Every other
// monitor is covered by a blank window that passes what happens there on to this one.
#pragma once

#include "ShowWnd.h"

#include <vector>

class CFullScreenWnd : public CShowWnd {
public:
    CFullScreenWnd();
    ~CFullScreenWnd() override;

    // Over the primary monitor, topmost, with the other monitors blanked. FALSE when the
    // window could not be created; the self-deleting object is gone by then.
    BOOL CreateFullScreen();

    // The first mouse position seen, (-1, -1) until then.
    CPoint m_ptLastMouse;

protected:
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDestroy();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnNcActivate(BOOL bActive);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    void CloseShow();
    void CoverOtherMonitors();
    void DestroyBlankWindows();
    static BOOL CALLBACK CoverMonitor(HMONITOR hMonitor, HDC hdc, LPRECT lprcMonitor, LPARAM dwData);

    std::vector<HWND> m_blankWnds;
};
