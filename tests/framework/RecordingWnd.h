// Test windows that record what reaches their handlers and default processing.
#pragma once

#include "Afx.h"

#include <string>
#include <vector>

struct RecordedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A base class with its own map: WM_PAINT, WM_TIMER (passed on with Default()) and
// WM_KEYDOWN.
class CRecordingWnd : public CWnd {
public:
    // A visible 200 x 100 popup with a class of the framework.
    BOOL CreatePopup();

    std::vector<std::string> m_handled;
    std::vector<RecordedMessage> m_defaulted;  // every call of DefWindowProc
    std::vector<UINT> m_seen;                  // every message WindowProc received
    int m_nPostNcDestroy = 0;
    bool m_bSawNcDestroyBeforePost = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    bool Defaulted(UINT message) const;

    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    UINT m_nLastChar = 0, m_nLastRepCnt = 0, m_nLastFlags = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

// A derived class whose map lists WM_TIMER again, a command and the mouse.
class CDerivedRecordingWnd : public CRecordingWnd {
public:
    void OnTimer(UINT_PTR nIDEvent);
    void OnCommand100();
    void OnMouseMove(UINT nFlags, CPoint point);

    CPoint m_ptLastMouse{-100, -100};
    UINT_PTR m_nLastTimer = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
