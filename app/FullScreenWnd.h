// The full-screen saver window: a show window over the whole screen that closes at the
// first sign of a user.
#pragma once

#include "ShowWnd.h"

class CFullScreenWnd : public CShowWnd {
public:
    CFullScreenWnd();
    ~CFullScreenWnd() override;

    // Over the whole screen, topmost. FALSE when the window could not be created; the
    // self-deleting object is gone by then.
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
};
