// Scene 0: the picture centred in the client area, the spotlights at its corners, the
// emblem scaled and centred, and the drawing objects made once.
#include "ShowGlobals.h"
#include "ShowTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// One client size and what scene 0 should make of it: the 408 x 412 picture centred on the
// half-size point, e.g. 640 x 480 gives centre (320, 240) and picture 320 - 204 = 116 to 524
// across, 240 - 206 = 34 to 446 down.
struct Geometry {
    int width, height;
    RECT picture;
    POINT centre;
};

// Checks each edge on its own so a failure names both the edge and the label.
void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

// The bounding box the platform reports for a circle in the given square.
RECT CircleBox(int left, int top) {
    // The expectation is the platform's own box for the 75-pixel circle, so it does not depend on
    // how the ellipse's edge is rounded.
    HRGN hRgn = ::CreateEllipticRgn(left, top, left + 75, top + 75);
    RECT box;
    ::GetRgnBox(hRgn, &box);
    ::DeleteObject(hRgn);
    return box;
}

// Each test gets a fresh child window of the parameter's size, already one tick in; the settings
// home member outlives the window because it is declared first.
class SceneSetupTest : public ::testing::TestWithParam<Geometry> {
protected:
    void SetUp() override {
        theApp.SetRegistryKey("Talbek Reredivid");
        m_pWnd = varno_test::CreateShowChild(GetParam().width, GetParam().height);
        ASSERT_NE(m_pWnd, nullptr);
        // This single tick runs scene 0, which makes every object and placement checked below.
        varno_test::Tick(m_pWnd);
    }
    void TearDown() override {
        // Null when creation failed and the assertion in SetUp returned early.
        if (m_pWnd != nullptr) {
            varno_test::DestroyAndDiscard(m_pWnd->m_hWnd);
        }
    }

    varno_test::ScopedSettingsHome m_home;
    CShowWnd* m_pWnd = nullptr;
};

TEST_P(SceneSetupTest, PlacesThePictureAndTheEmblemCentre) {
    const Geometry& g = GetParam();
    ExpectRect(m_pWnd->m_rcClient, RECT{0, 0, g.width, g.height}, "client");
    ExpectRect(m_pWnd->m_rcPicture, g.picture, "picture");
    EXPECT_EQ(m_pWnd->m_ptEmblemCentre.x, g.centre.x);
    EXPECT_EQ(m_pWnd->m_ptEmblemCentre.y, g.centre.y);
    // The emblem's step is the same for every client size.
    EXPECT_EQ(m_pWnd->m_ptEmblemStep.x, 15);
    EXPECT_EQ(m_pWnd->m_ptEmblemStep.y, -7);
    EXPECT_EQ(m_pWnd->m_nScene, 1) << "scene 0 finishes on its first tick";
}

TEST_P(SceneSetupTest, PutsTheSpotlightsInThePictureCorners) {
    const RECT& p = GetParam().picture;
    // Top-left, top-right and bottom-left corners of the picture; at 640 x 480 the second square
    // starts at 524 - 75 = 449, 34.
    const RECT expected[3] = {CircleBox(p.left, p.top), CircleBox(p.right - 75, p.top),
                              CircleBox(p.left, p.bottom - 75)};
    const POINT steps[3] = {{10, 10}, {-9, 11}, {7, -12}};
    for (int i = 0; i < 3; ++i) {
        RECT box;
        // ERROR means the region holds no valid handle, so the box would be meaningless.
        ASSERT_NE(m_pWnd->m_rgnSpot[i].GetRgnBox(&box), ERROR) << i;
        ExpectRect(box, expected[i], "spotlight");
        EXPECT_EQ(m_pWnd->m_ptSpotStep[i].x, steps[i].x) << i;
        EXPECT_EQ(m_pWnd->m_ptSpotStep[i].y, steps[i].y) << i;
    }
}

TEST_P(SceneSetupTest, ScalesAndCentresTheEmblemVertices) {
    const POINT centre = GetParam().centre;
    // Each vertex is its outline offset in polar form with the radius scaled by 0.75, e.g. (3, 4)
    // gives radius 3.75 and angle atan2(4, 3), about the emblem centre.
    auto check = [&centre](const CPolarPoint* pVertices, const POINT* pOutline, int nCount) {
        for (int i = 0; i < nCount; ++i) {
            const double x = pOutline[i].x;
            const double y = pOutline[i].y;
            EXPECT_DOUBLE_EQ(pVertices[i].m_dRadius, std::sqrt(x * x + y * y) * 0.75) << i;
            EXPECT_DOUBLE_EQ(pVertices[i].m_dAngle, std::atan2(y, x)) << i;
            EXPECT_EQ(pVertices[i].m_ptCentre.x, centre.x) << i;
            EXPECT_EQ(pVertices[i].m_ptCentre.y, centre.y) << i;
        }
    };
    check(g_polarSeven, kSevenOutline, kSevenVertexCount);
    check(g_polarTwo, kTwoOutline, kTwoVertexCount);
}

TEST_P(SceneSetupTest, CreatesTheDrawingObjects) {
    LOGBRUSH brush;
    // GetObjectA returns the bytes it wrote; a full LOGBRUSH shows the handle is a real brush.
    ASSERT_EQ(::GetObjectA(m_pWnd->m_brRed.m_hObject, sizeof brush, &brush), static_cast<int>(sizeof brush));
    EXPECT_EQ(brush.lbColor, RGB(255, 0, 0));
    ASSERT_EQ(::GetObjectA(m_pWnd->m_brBlack.m_hObject, sizeof brush, &brush),
              static_cast<int>(sizeof brush));
    EXPECT_EQ(brush.lbColor, RGB(0, 0, 0));

    LOGPEN pen;
    ASSERT_EQ(::GetObjectA(m_pWnd->m_penGreen.m_hObject, sizeof pen, &pen), static_cast<int>(sizeof pen));
    EXPECT_EQ(pen.lopnStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_EQ(pen.lopnWidth.x, 1);
    EXPECT_EQ(pen.lopnColor, RGB(0, 255, 0));
    ASSERT_EQ(::GetObjectA(m_pWnd->m_penBlack.m_hObject, sizeof pen, &pen), static_cast<int>(sizeof pen));
    EXPECT_EQ(pen.lopnColor, RGB(0, 0, 0));

    LOGFONTA font;
    ASSERT_EQ(::GetObjectA(m_pWnd->m_fontNames.m_hObject, sizeof font, &font), static_cast<int>(sizeof font));
    HDC hdc = ::GetDC(m_pWnd->m_hWnd);
    // 25 points in pixels at the screen's vertical resolution, negative to ask for character
    // height: at 96 dpi MulDiv(25, 96, 72) is 33, so -33.
    EXPECT_EQ(font.lfHeight, -::MulDiv(25, ::GetDeviceCaps(hdc, LOGPIXELSY), 72));
    ::ReleaseDC(m_pWnd->m_hWnd, hdc);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_STREQ(font.lfFaceName, "Arial");

    BITMAP bm;
    ASSERT_EQ(::GetObjectA(m_pWnd->m_bmpPicture.m_hObject, sizeof bm, &bm), static_cast<int>(sizeof bm));
    // These sizes are why the picture rectangle is 408 wide and 412 tall.
    EXPECT_EQ(bm.bmWidth, 408);
    EXPECT_EQ(bm.bmHeight, 412);

    ASSERT_NE(m_pWnd->m_dcMem.m_hDC, nullptr);
    EXPECT_NE(::GetCurrentObject(m_pWnd->m_dcMem.m_hDC, OBJ_BITMAP), m_pWnd->m_bmpPicture.m_hObject)
        << "the memory DC keeps its default bitmap until a scene selects the picture";
}

// 641 x 481 halves with truncation to the same places as 640 x 480; a preview-sized client
// puts the picture partly outside, and an odd one halves toward zero before the offset.
INSTANTIATE_TEST_SUITE_P(ClientSizes, SceneSetupTest,
                         ::testing::Values(Geometry{640, 480, {116, 34, 524, 446}, {320, 240}},
                                           Geometry{641, 481, {116, 34, 524, 446}, {320, 240}},
                                           Geometry{152, 112, {-128, -150, 280, 262}, {76, 56}},
                                           Geometry{153, 113, {-128, -150, 280, 262}, {76, 56}}));

}  // namespace
