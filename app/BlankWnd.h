// A plain black, topmost, cursor-less window over a monitor the show does not use. What the
// user does there counts as done to the show window, so the saver ends on any monitor.
#pragma once

#include "Afx.h"

class CBlankWnd : public CWnd {
public:
    explicit CBlankWnd(CWnd* pShowWnd);
    ~CBlankWnd() override;

    // FALSE when the window could not be created; the self-deleting object is gone by then.
    BOOL CreateOver(const RECT& rcMonitor);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    void ForwardMouseMove(WPARAM wParam, LPARAM lParam);
    void ForwardDeactivation(HWND hWndOther);

    CWnd* m_pShowWnd;
};
