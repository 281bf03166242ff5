// The full-screen saver window: a show window over the primary monitor, laid out as on a
// one-monitor system of that size, that closes at the first sign of a user. Every other
// monitor is covered by a blank window that passes what happens there on to this one. When
// the monitors change, the blank windows follow them, and a primary monitor of a new size
// gets a new show window.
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
    void OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen);

    DECLARE_MESSAGE_MAP()

private:
    void CloseShow();
    // Blank windows over exactly the monitors other than the primary: those over a monitor
    // that is still there stay, the others go, and new monitors get one.
    void CoverOtherMonitors();
    void CoverMonitor(const RECT& rcMonitor);
    void DestroyBlankWindows();
    BOOL FitsPrimaryMonitor() const;
    // Makes the show again in a new show window over the primary monitor; this object is
    // gone afterwards.
    void ReplaceShow();
    static RECT PrimaryMonitorRect();
    static std::vector<RECT> OtherMonitorRects();
    static BOOL CALLBACK CollectOtherMonitor(HMONITOR hMonitor, HDC hdc, LPRECT lprcMonitor, LPARAM dwData);

    std::vector<HWND> m_blankWnds;
    // Destroyed to make way for a new show window, which carries on the program.
    BOOL m_bReplaced = FALSE;
};
