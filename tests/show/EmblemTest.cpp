// The rotating emblem: its centre's drift and bounce, the turned outline drawn in green at
// truncated vertex points, the erase that leaves no trail, and the pen put back.
#include "PolarPoint.h"
#include "ShowGlobals.h"
#include "ShowSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);

class EmblemTest : public varno_test::ShowSceneFixture {
protected:
    // Every vertex of both numerals, as last computed.
    std::vector<std::vector<POINT>> Outlines() const {
        std::vector<std::vector<POINT>> outlines(2);
        for (const CPolarPoint& v : g_polarSeven) {
            outlines[0].push_back(v.m_ptScreen);
        }
        for (const CPolarPoint& v : g_polarTwo) {
            outlines[1].push_back(v.m_ptScreen);
        }
        return outlines;
    }

    bool InSpotlight(int x, int y) const {
        for (const CRgn& rgn : m_pWnd->m_rgnSpot) {
            if (::PtInRegion(static_cast<HRGN>(rgn.m_hObject), x, y)) {
                return true;
            }
        }
        return false;
    }
};

double DistanceToSegment(double px, double py, POINT a, POINT b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared == 0.0 ? 0.0 : ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

bool OnOutline(int x, int y, const std::vector<std::vector<POINT>>& outlines) {
    for (const std::vector<POINT>& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            if (DistanceToSegment(x, y, outline[i], outline[(i + 1) % outline.size()]) <= 1.0) {
                return true;
            }
        }
    }
    return false;
}

// In a 640 x 480 client the centre drifts by (15, -7) and stays 200 pixels inside the edges:
// the move that would cross the margin is undone and the step turns.
TEST_F(EmblemTest, CentreDriftsAndBouncesInsideTheMargins) {
    OpenShow(640, 480, false);
    const std::vector<POINT> expected = {{335, 233}, {350, 226}, {365, 219}, {380, 212},
                                         {395, 205}, {410, 205}, {425, 212}, {440, 219},
                                         {440, 226}, {425, 233}, {410, 240}};
    const std::vector<POINT> expectedStep = {{15, -7}, {15, -7}, {15, -7}, {15, -7}, {15, -7}, {15, 7},
                                             {15, 7},  {15, 7},  {-15, 7}, {-15, 7}, {-15, 7}};
    for (size_t i = 0; i < expected.size(); ++i) {
        Step();
        EXPECT_EQ(m_pWnd->m_ptEmblemCentre.x, expected[i].x) << "tick " << i;
        EXPECT_EQ(m_pWnd->m_ptEmblemCentre.y, expected[i].y) << "tick " << i;
        EXPECT_EQ(m_pWnd->m_ptEmblemStep.x, expectedStep[i].x) << "tick " << i;
        EXPECT_EQ(m_pWnd->m_ptEmblemStep.y, expectedStep[i].y) << "tick " << i;
        for (const CPolarPoint& v : g_polarTwo) {
            EXPECT_EQ(v.m_ptCentre.x, expected[i].x) << "the vertices turn about the moved centre";
            EXPECT_EQ(v.m_ptCentre.y, expected[i].y);
        }
    }
}

// A preview is narrower and lower than the margins allow: every move is undone, the steps
// flip every tick, and the emblem only turns about the client centre.
TEST_F(EmblemTest, InAPreviewTheCentreStaysAndTheStepsFlip) {
    OpenShow(152, 112, false, true);
    for (int nTick = 1; nTick <= 6; ++nTick) {
        Step();
        EXPECT_EQ(m_pWnd->m_ptEmblemCentre.x, 76);
        EXPECT_EQ(m_pWnd->m_ptEmblemCentre.y, 56);
        const LONG sign = nTick % 2 == 1 ? -1 : 1;
        EXPECT_EQ(m_pWnd->m_ptEmblemStep.x, 15 * sign) << nTick;
        EXPECT_EQ(m_pWnd->m_ptEmblemStep.y, -7 * sign) << nTick;
    }
}

// After N ticks each vertex has turned N steps of 0.0873 rad at three quarters of its
// outline's radius, and its point truncates toward zero; every vertex pixel is green.
TEST_F(EmblemTest, DrawsTheTurnedOutlineInGreen) {
    OpenShow(640, 480, false);
    constexpr int kTicks = 3;
    for (int i = 0; i < kTicks; ++i) {
        Step();
    }
    const POINT centre = m_pWnd->m_ptEmblemCentre;
    auto check = [&](const CPolarPoint* pVertices, const POINT* pOutline, int nCount) {
        for (int i = 0; i < nCount; ++i) {
            const double angle = std::atan2(pOutline[i].y, pOutline[i].x) + kTicks * 0.0873;
            const double radius = std::hypot(pOutline[i].x, pOutline[i].y) * 0.75;
            const POINT expected = {centre.x + static_cast<LONG>(std::trunc(std::cos(angle) * radius)),
                                    centre.y + static_cast<LONG>(std::trunc(std::sin(angle) * radius))};
            EXPECT_NEAR(pVertices[i].m_dAngle, angle, 1e-12) << i;
            EXPECT_EQ(pVertices[i].m_ptScreen.x, expected.x) << i;
            EXPECT_EQ(pVertices[i].m_ptScreen.y, expected.y) << i;
            EXPECT_EQ(Pixel(expected.x, expected.y), kGreen) << i;
        }
    };
    check(g_polarSeven, kSevenOutline, kSevenVertexCount);
    check(g_polarTwo, kTwoOutline, kTwoVertexCount);
}

// The black retrace removes the previous outline: after many ticks the only green left on
// the screen, outside the spotlights (the picture has green of its own), lies on the current
// outline.
TEST_F(EmblemTest, ErasingLeavesNoTrail) {
    OpenShow(640, 480, false);
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    const auto outlines = Outlines();
    HDC hdc = ::GetDC(m_pWnd->m_hWnd);
    int nGreen = 0;
    int nStray = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (::GetPixel(hdc, x, y) != kGreen || InSpotlight(x, y)) {
                continue;
            }
            ++nGreen;
            nStray += OnOutline(x, y, outlines) ? 0 : 1;
        }
    }
    ::ReleaseDC(m_pWnd->m_hWnd, hdc);
    EXPECT_GT(nGreen, 500) << "the outline is drawn";
    EXPECT_EQ(nStray, 0) << "green pixels off the current outline";
}

TEST_F(EmblemTest, PutsBackThePenItFound) {
    OpenShow(640, 480, false);
    HDC hdc = ::GetDC(m_pWnd->m_hWnd);
    HPEN hRed = ::CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    ::SelectObject(hdc, hRed);

    EXPECT_EQ(m_pWnd->DrawEmblem(CDC::FromHandle(hdc)), 0);

    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_PEN), hRed);
    ::SelectObject(hdc, ::GetStockObject(BLACK_PEN));
    ::DeleteObject(hRed);
    ::ReleaseDC(m_pWnd->m_hWnd, hdc);
}

}  // namespace
