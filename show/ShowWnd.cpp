/*
 * Runs the show window's life. Construction reads the sound setting and resets the shared emblem
 * tables, the first paint in the process starts the show timer, each tick takes a window DC and
 * lets Animate run one step of the current scene, and the destructor stops sound and frees the GDI
 * objects the set-up scene made. Animate moves on to the next scene only when a step returns 1, so
 * a scene lasts as many ticks as it needs.
 */
#include "ShowWnd.h"

#include "ShowGlobals.h"
#include "resource.h"

#include <ctime>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CShowWnd, CWnd)
ON_WM_TIMER()
ON_WM_PAINT()
END_MESSAGE_MAP()

CShowWnd::CShowWnd(BOOL)
    : m_bSound(AfxGetApp()->GetProfileInt("Config", "Use Sound", 1) != 0 ? TRUE : FALSE),
      m_bAutoDelete(TRUE),
      m_bSceneStarted(FALSE),
      m_bPhase(FALSE),
      m_pClipSpot1(nullptr),
      m_pClipSpot2(nullptr),
      m_pClipSpot3(nullptr),
      m_pClipSpot4(nullptr),
      m_pClipSplash(nullptr),
      m_pClipParade1(nullptr),
      m_pClipParade2(nullptr),
      m_pClipClosing(nullptr),
      m_pPalette(nullptr),
      m_pDIB(nullptr),
      m_nScene(0) {
    // The vertex tables are process-wide; resetting them here lets PlaceEmblem scale fresh radii.
    ResetEmblemOutlines();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

CShowWnd::~CShowWnd() {
    ::PlaySoundA(nullptr, nullptr, 0);
    DeletePictureObjects();
    m_bmpPicture.DeleteObject();
    m_brRed.DeleteObject();
    m_brBlack.DeleteObject();
    for (CRgn& rgn : m_rgnSpot) {
        rgn.DeleteObject();
    }
    m_penGreen.DeleteObject();
    m_penBlack.DeleteObject();
    m_dcMem.DeleteDC();
}

BOOL CShowWnd::Create(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd) {
    if (g_lpszShowClass == nullptr) {
        // Registered once per process; CS_HREDRAW and CS_VREDRAW repaint the whole client on a
        // resize, and the cursor is the blank one.
        HCURSOR hBlankCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDC_BLANK_CURSOR));
        g_lpszShowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, hBlankCursor, nullptr, nullptr);
    }
    return CreateEx(dwExStyle, g_lpszShowClass, "", dwStyle, rect, pParentWnd, 0);
}

void CShowWnd::OnPaint() {
    CPaintDC dc(this);
    CBrush brBlack;
    brBlack.CreateSolidBrush(RGB(0, 0, 0));
    // The whole client area: the paint DC clips the fill to what needs repainting.
    RECT rcClient;
    GetClientRect(&rcClient);
    dc.FillRect(&rcClient, &brBlack);
    // Only the first paint of the process starts the timer; a later show window gets its own only
    // after ResetShowGlobals clears the flag.
    if (g_bTimerStarted == 0) {
        g_bTimerStarted = 1;
        SetTimer(kShowTimerId, kShowTimerPeriod, nullptr);
    }
    brBlack.DeleteObject();
}

void CShowWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kShowTimerId) {
        Default();
        return;
    }
    CDC* pDC = GetDC();
    Animate(pDC);
    ReleaseDC(pDC);
}

void CShowWnd::PostNcDestroy() {
    // The object deletes itself once its window is gone, so it must be made with new.
    if (m_bAutoDelete) {
        delete this;
    }
}

void CShowWnd::Animate(CDC* pDC) {
    int nResult = 0;
    switch (m_nScene) {
        case 0:
            nResult = SceneSetup(pDC);
            break;
        case 1:
            nResult = SceneSpotlights(pDC);
            DrawEmblem(pDC);
            break;
        case 2:
            nResult = SceneSplash(pDC);
            break;
        case 3:
            nResult = SceneRoster(pDC);
            break;
        case 4:
            nResult = SceneParade1(pDC);
            break;
        case 5:
            nResult = SceneParade2(pDC);
            break;
        case 6:
            nResult = SceneClosing(pDC);
            break;
        default:
            // After the closing scene (or any stray number) the show starts over with the
            // spotlights; this tick draws nothing.
            m_nScene = 1;
            break;
    }
    // Scene 6 returning 1 makes m_nScene 7; the next tick's default branch sets 1, so the set-up
    // scene runs only once per window.
    if (nResult != 0) {
        ++m_nScene;
    }
}

void CShowWnd::ResetEmblemOutlines() {
    auto reset = [](CPolarPoint* pVertices, const POINT* pOutline, int nCount) {
        for (int i = 0; i < nCount; ++i) {
            const CPolarPoint fresh(pOutline[i].x, pOutline[i].y);
            pVertices[i].m_dAngle = fresh.m_dAngle;
            pVertices[i].m_dRadius = fresh.m_dRadius;
        }
    };
    reset(g_polarSeven, kSevenOutline, kSevenVertexCount);
    reset(g_polarTwo, kTwoOutline, kTwoVertexCount);
}
