// Splash (scene 2): the spotlight picture whole, once, while its clip plays.
#include "ShowWnd.h"

#include "ShowClip.h"
#include "ShowGlobals.h"
#include "TickOrder.h"
#include "resource.h"

namespace {

constexpr DWORD kSplashLength = 8920;  // ms; the clip runs a little longer

// The picture stays selected in the memory DC until the splash ends.
void ShowSplashPicture(CShowWnd& wnd, CDC* pDC) {
    pDC->FillRect(&wnd.m_rcClient, &wnd.m_brBlack);
    g_pOldBitmap =
        static_cast<HBITMAP>(wnd.m_dcMem.SelectObject(static_cast<HGDIOBJ>(wnd.m_bmpPicture.m_hObject)));
    // The bitmap's own pixels only: a larger block would copy from beyond the bitmap, which
    // shows nothing anyone meant.
    const RECT& rc = wnd.m_rcPicture;
    pDC->BitBlt(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, &wnd.m_dcMem, 0, 0, SRCCOPY);
}

void StartSplash(CShowWnd& wnd, CDC* pDC) {
    ShowSplashPicture(wnd, pDC);
    wnd.m_bSceneStarted = TRUE;
    wnd.m_dwEndTick = ::GetTickCount() + kSplashLength;
    if (wnd.m_pClipSplash == nullptr) {
        wnd.m_pClipSplash = LoadShowClip(IDW_SPLASH);
    }
    if (wnd.m_bSound && wnd.m_pClipSplash != nullptr) {
        PlayShowClip(wnd.m_pClipSplash, FALSE);
    }
}

}  // namespace

int CShowWnd::SceneSplash(CDC* pDC) {
    if (!m_bSceneStarted) {
        StartSplash(*this, pDC);
    }
    if (!IsLaterTick(::GetTickCount(), m_dwEndTick)) {
        return 0;
    }
    m_dcMem.SelectObject(static_cast<HGDIOBJ>(g_pOldBitmap));
    if (m_bSound) {
        StopShowSound();
    }
    m_pClipSplash = nullptr;
    m_bSceneStarted = FALSE;
    return 1;
}
