// Roster (scene 3): twelve red bars grow in from both screen edges, then the players' names
// stand on them for a while, all under a looped clip.
#include "ShowWnd.h"

#include "RosterNames.h"
#include "ShowClip.h"
#include "TickOrder.h"
#include "resource.h"

namespace {

constexpr LONG kBarPitch = 40;
constexpr LONG kBarHeight = 35;
constexpr LONG kGrowth = 20;         // pixels per tick, also a bar's starting width
constexpr LONG kStopShort = 50;      // bar 0 stops growing this far from the right edge
constexpr DWORD kNamesStand = 3000;  // ms

bool IsLeftBar(int i) {
    return i % 2 == 0;
}

// Even bars start at the left edge, odd ones at the right; stacked from the top whatever
// the client height.
void PlaceBars(CShowWnd& wnd) {
    const LONG nRight = wnd.m_rcClient.right;
    for (int i = 0; i < kRosterSize; ++i) {
        const LONG nTop = kBarPitch * i;
        if (IsLeftBar(i)) {
            ::SetRect(&wnd.m_rcBars[i], 0, nTop, kGrowth, nTop + kBarHeight);
        } else {
            ::SetRect(&wnd.m_rcBars[i], nRight - kGrowth, nTop, nRight, nTop + kBarHeight);
        }
    }
}

void StartRoster(CShowWnd& wnd, CDC* pDC) {
    if (wnd.m_pClipSpot2 == nullptr) {
        wnd.m_pClipSpot2 = LoadShowClip(IDW_SPOT_ACT2);
    }
    if (wnd.m_bSound && wnd.m_pClipSpot2 != nullptr) {
        PlayShowClip(wnd.m_pClipSpot2, TRUE);
    }
    pDC->FillRect(&wnd.m_rcClient, &wnd.m_brBlack);
    wnd.m_bSceneStarted = TRUE;
    wnd.m_bPhase = FALSE;
    PlaceBars(wnd);
}

// Each rectangle is one block wide and moves inward after painting it, so the painted
// blocks add up to a bar.
void GrowBars(CShowWnd& wnd, CDC* pDC) {
    for (int i = 0; i < kRosterSize; ++i) {
        pDC->FillRect(&wnd.m_rcBars[i], &wnd.m_brRed);
        ::OffsetRect(&wnd.m_rcBars[i], IsLeftBar(i) ? kGrowth : -kGrowth, 0);
    }
}

// Paints each bar's last block and turns its rectangle into the text rectangle, from the
// bar's screen edge to where the bar stood before that block.
void FinishBars(CShowWnd& wnd, CDC* pDC) {
    for (int i = 0; i < kRosterSize; ++i) {
        RECT& rc = wnd.m_rcBars[i];
        pDC->FillRect(&rc, &wnd.m_brRed);
        if (IsLeftBar(i)) {
            ::OffsetRect(&rc, -kGrowth, 0);
            rc.left = 0;
        } else {
            ::OffsetRect(&rc, kGrowth, 0);
            rc.right = wnd.m_rcClient.right;
        }
    }
}

// The device context's background mode stays opaque, so every name sits on a red cell.
void WriteNames(CShowWnd& wnd, CDC* pDC) {
    const HGDIOBJ hOldFont = pDC->SelectObject(static_cast<HGDIOBJ>(wnd.m_fontNames.m_hObject));
    const COLORREF crOldText = pDC->SetTextColor(RGB(255, 255, 255));
    const COLORREF crOldBack = pDC->SetBkColor(RGB(255, 0, 0));
    FinishBars(wnd, pDC);
    for (int i = 0; i < kRosterSize; ++i) {
        const RosterName& name = kRosterNames[i];
        pDC->DrawText(name.pszName, name.nCount, &wnd.m_rcBars[i], name.nFormat);
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
    if (hOldFont != nullptr) {
        pDC->SelectObject(hOldFont);
    }
}

bool BarsHaveGrown(const CShowWnd& wnd) {
    return wnd.m_rcBars[0].right >= wnd.m_rcClient.right - kStopShort;
}

}  // namespace

int CShowWnd::SceneRoster(CDC* pDC) {
    if (!m_bSceneStarted) {
        StartRoster(*this, pDC);
    }
    if (!m_bPhase) {
        if (!BarsHaveGrown(*this)) {
            GrowBars(*this, pDC);
            return 0;
        }
        WriteNames(*this, pDC);
        m_bPhase = TRUE;
        m_dwEndTick = ::GetTickCount() + kNamesStand;
        return 0;
    }
    if (!IsLaterTick(::GetTickCount(), m_dwEndTick)) {
        return 0;
    }
    m_bSceneStarted = FALSE;
    m_bPhase = FALSE;
    if (m_bSound) {
        StopShowSound();
    }
    m_pClipSpot2 = nullptr;
    return 1;
}
