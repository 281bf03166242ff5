// Spotlights (scene 1): three circles wander over the picture and reveal it through
// themselves, in four acts timed to their clips; between acts the whole picture stands.
#include "ShowWnd.h"

#include "MoveSpot.h"
#include "ShowClip.h"
#include "ShowGlobals.h"
#include "SpotlightActs.h"
#include "TickOrder.h"

namespace {

void LoadSpotlightClips(CShowWnd& wnd) {
    for (short nAct = kFirstSpotlightAct; nAct <= kLastSpotlightAct; ++nAct) {
        const SpotlightAct& act = GetSpotlightAct(nAct);
        if (wnd.*act.pClipSlot == nullptr) {
            wnd.*act.pClipSlot = LoadShowClip(act.nClipId);
        }
    }
}

void ForgetSpotlightClips(CShowWnd& wnd) {
    for (short nAct = kFirstSpotlightAct; nAct <= kLastSpotlightAct; ++nAct) {
        wnd.*GetSpotlightAct(nAct).pClipSlot = nullptr;
    }
}

void StartAct(CShowWnd& wnd) {
    // The act number is process-wide; one that is out of range starts the scene over
    // rather than index past the acts.
    if (g_nSpotAct < kFirstSpotlightAct || g_nSpotAct > kLastSpotlightAct) {
        g_nSpotAct = kFirstSpotlightAct;
    }
    if (wnd.m_bSound) {
        LoadSpotlightClips(wnd);
    }
    wnd.m_bSceneStarted = TRUE;
    wnd.m_bPhase = FALSE;
    const SpotlightAct& act = GetSpotlightAct(g_nSpotAct);
    if (wnd.m_bSound && wnd.*act.pClipSlot != nullptr) {
        PlayShowClip(wnd.*act.pClipSlot, FALSE);
    }
    wnd.m_dwEndTick = ::GetTickCount() + act.dwLength;
    wnd.m_dwStartTick = ::GetTickCount() + act.dwOpening;
}

void SelectPicture(CShowWnd& wnd) {
    g_pOldBitmap =
        static_cast<HBITMAP>(wnd.m_dcMem.SelectObject(static_cast<HGDIOBJ>(wnd.m_bmpPicture.m_hObject)));
}

void DeselectPicture(CShowWnd& wnd) {
    wnd.m_dcMem.SelectObject(static_cast<HGDIOBJ>(g_pOldBitmap));
}

// The whole picture in its rectangle; a clip region on the DC limits it to the spotlights.
void CopyPicture(CShowWnd& wnd, CDC* pDC) {
    const RECT& rc = wnd.m_rcPicture;
    pDC->BitBlt(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, &wnd.m_dcMem, 0, 0, SRCCOPY);
}

void EraseSpotlights(CShowWnd& wnd, CDC* pDC) {
    for (CRgn& rgn : wnd.m_rgnSpot) {
        RECT box;
        rgn.GetRgnBox(&box);
        pDC->FillRect(&box, &wnd.m_brBlack);
    }
}

void RevealThroughSpotlights(CShowWnd& wnd, CDC* pDC) {
    if (!wnd.m_bPhase) {
        // Once per act: the whole picture (and any emblem over it) goes, the lights begin.
        wnd.m_bPhase = TRUE;
        pDC->FillRect(&wnd.m_rcClient, &wnd.m_brBlack);
    }
    EraseSpotlights(wnd, pDC);
    for (int i = 0; i < 3; ++i) {
        MoveSpot(&wnd.m_rgnSpot[i], &wnd.m_ptSpotStep[i], wnd.m_rcPicture);
    }
    for (CRgn& rgn : wnd.m_rgnSpot) {
        pDC->SelectClipRgn(&rgn);
        CopyPicture(wnd, pDC);
    }
    pDC->SelectClipRgn(nullptr);
}

// 1 when the act just ended was the last one.
int FinishAct(CShowWnd& wnd) {
    ++g_nSpotAct;
    wnd.m_bSceneStarted = FALSE;
    if (g_nSpotAct <= kLastSpotlightAct) {
        return 0;
    }
    g_nSpotAct = kFirstSpotlightAct;
    if (wnd.m_bSound) {
        StopShowSound();
    }
    ForgetSpotlightClips(wnd);
    return 1;
}

}  // namespace

int CShowWnd::SceneSpotlights(CDC* pDC) {
    if (!m_bSceneStarted) {
        StartAct(*this);
    }
    SelectPicture(*this);
    if (IsLaterTick(m_dwStartTick, ::GetTickCount())) {
        CopyPicture(*this, pDC);
        DeselectPicture(*this);
        return 0;
    }
    RevealThroughSpotlights(*this, pDC);
    const bool bActOver = IsLaterTick(::GetTickCount(), m_dwEndTick);
    if (bActOver) {
        CopyPicture(*this, pDC);
    }
    DeselectPicture(*this);
    return bActOver ? FinishAct(*this) : 0;
}
