// Scene 0: the one-time set-up of the drawing objects and of the picture's and the
// emblem's places.
#include "ShowWnd.h"

#include "ShowGlobals.h"
#include "resource.h"

namespace {

// Size of m_rcPicture; the picture scenes copy exactly this many pixels from the bitmap's origin.
constexpr int kPictureWidth = 408;
constexpr int kPictureHeight = 412;
constexpr int kSpotDiameter = 75;

}  // namespace

// Finishes in one tick and returns 1, so the spotlights start on the next tick; every place set
// here derives from the client rectangle read first.
int CShowWnd::SceneSetup(CDC* pDC) {
    GetClientRect(&m_rcClient);
    const int nWidth = m_rcClient.right - m_rcClient.left;
    // The picture is centred by its top-left corner: in a 640 by 480 client it lands at 320 - 204
    // = 116, 240 - 206 = 34.
    const int nHeight = m_rcClient.bottom - m_rcClient.top;
    ::SetRect(&m_rcPicture, 0, 0, kPictureWidth, kPictureHeight);
    ::OffsetRect(&m_rcPicture, nWidth / 2 - kPictureWidth / 2, nHeight / 2 - kPictureHeight / 2);

    m_brRed.CreateSolidBrush(RGB(255, 0, 0));
    m_brBlack.CreateSolidBrush(RGB(0, 0, 0));
    // A negative height means character height in pixels: 25 points at 96 dpi is MulDiv(25, 96,
    // 72) = 33.
    m_fontNames.CreateFont(-::MulDiv(25, pDC->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, 1, 0, 0,
                           DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0, "Arial");
    m_penGreen.CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    // Must follow the picture's placement, since the circles start at its corners.
    CreateSpotlights();
    m_bmpPicture.LoadBitmap(IDB_PICTURE);

    m_ptEmblemCentre = POINT{nWidth / 2, nHeight / 2};
    PlaceEmblem();
    m_ptEmblemStep = POINT{15, -7};
    m_dcMem.CreateCompatibleDC(pDC);
    return 1;
}

void CShowWnd::CreateSpotlights() {
    const RECT& rc = m_rcPicture;
    m_rgnSpot[0].CreateEllipticRgn(rc.left, rc.top, rc.left + kSpotDiameter, rc.top + kSpotDiameter);
    m_rgnSpot[1].CreateEllipticRgn(rc.right - kSpotDiameter, rc.top, rc.right, rc.top + kSpotDiameter);
    m_rgnSpot[2].CreateEllipticRgn(rc.left, rc.bottom - kSpotDiameter, rc.left + kSpotDiameter, rc.bottom);
    m_ptSpotStep[0] = POINT{10, 10};
    m_ptSpotStep[1] = POINT{-9, 11};
    m_ptSpotStep[2] = POINT{7, -12};
}

void CShowWnd::PlaceEmblem() {
    // Scales the process-wide radii in place, so it relies on ResetEmblemOutlines having just set
    // them; a radius of 100 becomes 75.
    auto place = [this](CPolarPoint* pVertices, int nCount) {
        for (int i = 0; i < nCount; ++i) {
            pVertices[i].m_ptCentre = m_ptEmblemCentre;
            pVertices[i].m_dRadius = pVertices[i].m_dRadius * 0.75;
        }
    };
    place(g_polarSeven, kSevenVertexCount);
    place(g_polarTwo, kTwoVertexCount);
}
