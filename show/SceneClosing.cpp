// Closing (scene 6): banner 193 centred once on a black screen while clip 191 plays; after
// 19940 ms the show starts over with the spotlights.
#include "ShowWnd.h"

#include "Dib.h"
#include "DibPalette.h"
#include "ShowClip.h"
#include "TickOrder.h"
#include "resource.h"

namespace {

constexpr DWORD kClosingLength = 19940;  // ms; the clip runs a little longer

int FinishClosing(CShowWnd& wnd) {
    wnd.m_bSceneStarted = FALSE;
    if (wnd.m_bSound) {
        StopShowSound();
    }
    wnd.m_pClipClosing = nullptr;
    return 1;
}

void StartClosingClip(CShowWnd& wnd) {
    if (wnd.m_pClipClosing == nullptr) {
        wnd.m_pClipClosing = LoadShowClip(IDW_CLOSING);
    }
    if (wnd.m_bSound && wnd.m_pClipClosing != nullptr) {
        PlayShowClip(wnd.m_pClipClosing, FALSE);
    }
}

// False when the banner or its palette cannot be had; what failed is deleted, and a
// palette object that was not at fault stays for the next picture scene.
bool LoadBanner(CShowWnd& wnd) {
    if (!wnd.m_pDIB->LoadFromResource(IDP_CLOSING)) {
        delete wnd.m_pDIB;
        wnd.m_pDIB = nullptr;
        return false;
    }
    if (!wnd.m_pPalette->Create(wnd.m_pDIB)) {
        delete wnd.m_pPalette;
        wnd.m_pPalette = nullptr;
        delete wnd.m_pDIB;
        wnd.m_pDIB = nullptr;
        return false;
    }
    return true;
}

// Centred by halves, each truncated: a banner wider or taller than the client area
// overhangs its edges evenly.
void DrawBanner(CShowWnd& wnd, CDC* pDC) {
    CPalette* pOldPalette = pDC->SelectPalette(wnd.m_pPalette, TRUE);
    pDC->RealizePalette();
    const RECT& rc = wnd.m_rcClient;
    const int y = (rc.bottom - rc.top) / 2 - wnd.m_pDIB->GetHeight() / 2;
    const int x = (rc.right - rc.left) / 2 - wnd.m_pDIB->GetWidth() / 2;
    wnd.m_pDIB->Draw(pDC, x, y);
    if (pOldPalette != nullptr) {
        pDC->SelectPalette(pOldPalette, FALSE);
    }
}

// The scene's time starts before the banner is loaded. False when the scene ends at once.
bool StartClosing(CShowWnd& wnd, CDC* pDC) {
    pDC->FillRect(&wnd.m_rcClient, &wnd.m_brBlack);
    wnd.m_bSceneStarted = TRUE;
    wnd.m_dwEndTick = ::GetTickCount() + kClosingLength;
    if (wnd.m_pDIB == nullptr) {
        wnd.m_pDIB = new CDIB;
    }
    if (wnd.m_pPalette == nullptr) {
        wnd.m_pPalette = new CDIBPalette;
    }
    StartClosingClip(wnd);
    if (!LoadBanner(wnd)) {
        return false;
    }
    DrawBanner(wnd, pDC);
    return true;
}

}  // namespace

int CShowWnd::SceneClosing(CDC* pDC) {
    if (!m_bSceneStarted && !StartClosing(*this, pDC)) {
        return FinishClosing(*this);
    }
    if (!IsLaterTick(::GetTickCount(), m_dwEndTick)) {
        return 0;
    }
    DeletePictureObjects();
    return FinishClosing(*this);
}
