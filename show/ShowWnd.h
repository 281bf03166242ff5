// The show window: owns the state of the scripted show and runs one step of it per tick of
// its 50 ms timer. It is the preview window, and the base of the full-screen window.
#pragma once

#include "Afx.h"

class CDIB;
class CDIBPalette;

// The show timer: identifier and period.
constexpr UINT_PTR kShowTimerId = 1025;
constexpr UINT kShowTimerPeriod = 50;

class CShowWnd : public CWnd {
public:
    // Both creators pass TRUE; the value has no effect. Creates no window: Create does.
    explicit CShowWnd(BOOL bUnused);
    ~CShowWnd() override;

    // Creates the window with the show's window class, registering the class on first use.
    virtual BOOL Create(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd);

    // One tick of the show: one step of the current scene on the tick's device context.
    void Animate(CDC* pDC);

    // Scene steps: 1 when the scene has finished, 0 to be called again next tick.
    int SceneSetup(CDC* pDC);
    int SceneSpotlights(CDC* pDC);
    int SceneSplash(CDC* pDC);
    int SceneRoster(CDC* pDC);
    int SceneParade1(CDC* pDC);
    int SceneParade2(CDC* pDC);
    int SceneClosing(CDC* pDC);
    // The rotating emblem, drawn after every spotlight step; always 0.
    int DrawEmblem(CDC* pDC);

    // The show's state, public so that tests and the recorder can inspect it.
    BOOL m_bSound;
    BOOL m_bAutoDelete;
    BOOL m_bSceneStarted;
    BOOL m_bPhase;
    HGLOBAL m_pClipSpot1;
    HGLOBAL m_pClipSpot2;
    HGLOBAL m_pClipSpot3;
    HGLOBAL m_pClipSpot4;
    HGLOBAL m_pClipSplash;
    HGLOBAL m_pClipParade1;
    HGLOBAL m_pClipParade2;
    HGLOBAL m_pClipClosing;
    CDIBPalette* m_pPalette;
    CDIB* m_pDIB;
    CBitmap m_bmpPicture;
    short m_nScene;
    DWORD m_dwEndTick;
    DWORD m_dwStartTick;
    RECT m_rcPicture;
    RECT m_rcClient;
    RECT m_rcBars[12];
    CRgn m_rgnSpot[3];
    POINT m_ptSpotStep[3];
    POINT m_ptEmblemCentre;
    POINT m_ptEmblemStep;
    CDC m_dcMem;
    CBrush m_brRed;
    CBrush m_brBlack;
    CFont m_fontNames;
    CPen m_penGreen;
    CPen m_penBlack;

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    static void ResetEmblemOutlines();
    void PlaceEmblem();
    void CreateSpotlights();
    void DeletePictureObjects();
};
