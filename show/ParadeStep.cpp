/*
 * Runs one tick of a picture parade, sharing the window's picture, palette, clip slot and scene
 * flags with the other scenes and keeping its progress in a ParadeState that outlives each
 * short-lived step object. Run starts a showing on its first tick, loads a new picture when the
 * phase flag is set or the last one has glided off, then erases the uncovered band and draws.
 * Every ending path goes through Finish, which clears the scene flag so that the next call starts
 * afresh.
 */
#include "ParadeStep.h"

#include "Dib.h"
#include "DibPalette.h"
#include "ShowClip.h"

ParadeStep::ParadeStep(CShowWnd& wnd, ParadeState& state, const ParadeRules& rules)
    : m_wnd(wnd), m_state(state), m_rules(rules) {}

int ParadeStep::Run(CDC* pDC) {
    if (!m_wnd.m_bSceneStarted) {
        StartShowing(pDC);
    }
    // The phase flag set by StartShowing makes the first tick load a picture; a false result means
    // StartNextPicture has already called Finish.
    if (IsNextPictureDue() && !StartNextPicture()) {
        return 1;
    }
    if (m_wnd.m_pPalette == nullptr || m_wnd.m_pDIB == nullptr) {
        return Finish();
    }
    DrawPicture(pDC);
    return 0;
}

void ParadeStep::StartShowing(CDC* pDC) {
    HGLOBAL& hClip = m_wnd.*m_rules.pClipSlot;
    if (hClip == nullptr) {
        hClip = LoadShowClip(m_rules.nClipId);
    }
    if (m_wnd.m_bSound && hClip != nullptr) {
        PlayShowClip(hClip, TRUE);
    }
    pDC->FillRect(&m_wnd.m_rcClient, &m_wnd.m_brBlack);
    m_wnd.m_bSceneStarted = TRUE;
    m_wnd.m_bPhase = TRUE;
    if (m_wnd.m_pDIB == nullptr) {
        m_wnd.m_pDIB = new CDIB;
    }
    if (m_wnd.m_pPalette == nullptr) {
        m_wnd.m_pPalette = new CDIBPalette;
    }
    m_state.Refill(m_rules);
}

bool ParadeStep::IsNextPictureDue() const {
    if (m_wnd.m_bPhase) {
        return true;
    }
    // Without a picture object nothing is drawn; the draw step ends the scene.
    return m_wnd.m_pDIB != nullptr && m_state.HasLeft(m_wnd.m_rcClient, m_wnd.m_pDIB->GetWidth());
}

bool ParadeStep::StartNextPicture() {
    m_wnd.m_bPhase = FALSE;
    // With 8 per showing, pictures start while nStarted is 0 to 7; the ninth due picture ends the
    // parade.
    if (m_state.nStarted >= m_rules.nPicturesPerShowing) {
        delete m_wnd.m_pPalette;
        m_wnd.m_pPalette = nullptr;
        delete m_wnd.m_pDIB;
        m_wnd.m_pDIB = nullptr;
        Finish();
        return false;
    }
    // Refill leaves a leftward step, so the first picture glides rightwards and the later ones
    // alternate.
    m_state.Reverse();
    const int nId = m_state.DrawPictureId();
    if (!m_wnd.m_pDIB->LoadFromResource(nId)) {
        // The palette object stays for the next picture scene.
        delete m_wnd.m_pDIB;
        m_wnd.m_pDIB = nullptr;
        Finish();
        return false;
    }
    if (!m_wnd.m_pPalette->Create(m_wnd.m_pDIB)) {
        delete m_wnd.m_pPalette;
        m_wnd.m_pPalette = nullptr;
        delete m_wnd.m_pDIB;
        m_wnd.m_pDIB = nullptr;
        Finish();
        return false;
    }
    m_state.Place(m_wnd.m_rcClient, m_wnd.m_pDIB->GetWidth(), m_wnd.m_pDIB->GetHeight());
    ++m_state.nStarted;
    return true;
}

// Only what changed: the band the picture has just uncovered goes black and the picture is
// drawn whole at its new place, through its own palette every time.
void ParadeStep::DrawPicture(CDC* pDC) {
    pDC->FillRect(&m_state.rcErase, &m_wnd.m_brBlack);
    CPalette* pOldPalette = pDC->SelectPalette(m_wnd.m_pPalette, TRUE);
    pDC->RealizePalette();
    m_wnd.m_pDIB->Draw(pDC, m_state.ptPosition.x, m_state.ptPosition.y);
    if (pOldPalette != nullptr) {
        pDC->SelectPalette(pOldPalette, FALSE);
    }
    m_state.Advance();
}

int ParadeStep::Finish() {
    m_wnd.m_bSceneStarted = FALSE;
    if (m_wnd.m_bSound) {
        StopShowSound();
    }
    // StartShowing loads a clip only into an empty slot, so clearing it makes the next showing
    // load it again.
    m_wnd.*m_rules.pClipSlot = nullptr;
    return 1;
}
