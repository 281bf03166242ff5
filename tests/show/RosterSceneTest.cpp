// Scene 3: twelve red bars grow 20 pixels a tick from both edges, the names are written on
// them in white, and they stand 3000 ms under clip 137, looped.
#include "RosterNames.h"
#include "ShowSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using varno_test::ShowEvent;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMarker = RGB(12, 34, 56);

class RosterSceneTest : public varno_test::ShowSceneFixture {
protected:
    // Leftmost and rightmost white pixel in the band of bar i; -1, -1 when there is none.
    std::pair<int, int> WhiteExtent(int i) const {
        std::pair<int, int> extent = {-1, -1};
        const RECT& rcClient = m_pWnd->m_rcClient;
        HDC hdc = ::GetDC(m_pWnd->m_hWnd);
        for (int y = 40 * i; y < 40 * i + 35 && y < rcClient.bottom; ++y) {
            for (int x = 0; x < rcClient.right; ++x) {
                if (::GetPixel(hdc, x, y) == kWhite) {
                    extent.first = extent.first < 0 ? x : std::min(extent.first, x);
                    extent.second = std::max(extent.second, x);
                }
            }
        }
        ::ReleaseDC(m_pWnd->m_hWnd, hdc);
        return extent;
    }
};

class RosterTimelineTest : public RosterSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RosterTimelineTest, LastsThirtyTicksAndThreeSecondsWithOrWithoutSound) {
    const bool bSound = GetParam();
    OpenShow(640, 480, bSound);
    EnterScene(3);
    const DWORD first = Now() + kTickMs;

    for (int k = 0; k < 30; ++k) {
        Step();
    }
    EXPECT_TRUE(m_pWnd->m_bPhase);
    EXPECT_EQ(m_pWnd->m_dwEndTick, first + 29 * kTickMs + 3000);
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    const int nStanding = StepThroughScene(100);

    EXPECT_EQ(Pixel(300, 17), kMarker) << "the standing roster is not drawn again";
    EXPECT_EQ(nStanding, 61);
    EXPECT_EQ(m_pWnd->m_nScene, 4);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);
    EXPECT_FALSE(m_pWnd->m_bPhase);
    EXPECT_EQ(m_pWnd->m_pClipSpot2, nullptr);

    ExpectSceneClip(137, bSound, true, first, Now());
}

INSTANTIATE_TEST_SUITE_P(Sound, RosterTimelineTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// At 640 x 480 each tick adds a 20-pixel block to the inner end of every bar, 29 times;
// the 30th tick adds the last block and writes the names.
TEST_F(RosterSceneTest, BarsGrowFromBothEdges) {
    OpenShow(640, 480, false);
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    EnterScene(3);
    for (int k = 1; k <= 29; ++k) {
        Step();
        ASSERT_FALSE(m_pWnd->m_bPhase) << "growth step " << k;
        const int reach = 20 * k;
        for (int i : {0, 10}) {
            EXPECT_EQ(Pixel(reach - 1, 40 * i + 17), kRed) << "bar " << i << " step " << k;
            EXPECT_EQ(Pixel(reach, 40 * i + 17), kBlack) << "bar " << i << " step " << k;
        }
        for (int i : {1, 11}) {
            EXPECT_EQ(Pixel(640 - reach, 40 * i + 17), kRed) << "bar " << i << " step " << k;
            EXPECT_EQ(Pixel(639 - reach, 40 * i + 17), kBlack) << "bar " << i << " step " << k;
        }
        EXPECT_EQ(Pixel(320, 477), kBlack) << "below the last bar";
    }
    Step();
    EXPECT_TRUE(m_pWnd->m_bPhase);
    EXPECT_EQ(Pixel(599, 17), kRed);
    EXPECT_EQ(Pixel(600, 17), kBlack);
    EXPECT_EQ(Pixel(40, 57), kRed);
    EXPECT_EQ(Pixel(39, 57), kBlack);
}

// The text rectangles reach from each bar's screen edge to 20 pixels short of its red end;
// a client of 70 pixels or less skips the growth and leaves them empty. The bars stand from
// the top down to 475 whatever the client height.
TEST_F(RosterSceneTest, NamesStandInTheirTextRectangles) {
    struct Case {
        int width, height;
        int nGrowthSteps;
        LONG textWidth;
    };
    const Case cases[] = {{640, 480, 29, 580}, {152, 112, 5, 100}, {71, 120, 1, 20}, {70, 120, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        OpenShow(c.width, c.height, false);
        EnterScene(3);
        int nGrowthSteps = 0;
        for (Step(); !m_pWnd->m_bPhase; Step()) {
            ++nGrowthSteps;
        }
        EXPECT_EQ(nGrowthSteps, c.nGrowthSteps);
        for (int i = 0; i < kRosterSize; ++i) {
            const RECT& rc = m_pWnd->m_rcBars[i];
            const bool bLeft = i % 2 == 0;
            EXPECT_EQ(rc.left, bLeft ? 0 : c.width - c.textWidth) << "bar " << i;
            EXPECT_EQ(rc.right, bLeft ? c.textWidth : c.width) << "bar " << i;
            EXPECT_EQ(rc.top, 40 * i) << "bar " << i;
            EXPECT_EQ(rc.bottom, 40 * i + 35) << "bar " << i;
        }
        const auto extent = WhiteExtent(0);
        if (c.textWidth == 0) {
            EXPECT_EQ(extent.second, -1) << "an empty rectangle shows no name";
        } else {
            EXPECT_GE(extent.second, 0) << "the name is written in white";
            EXPECT_LT(extent.second, c.textWidth) << "set flush right, clipped to its rectangle";
        }
        EXPECT_EQ(Pixel(c.textWidth + 10, 17), kRed) << "the bar's last block, beyond the text";
        EXPECT_EQ(Pixel(c.textWidth + 20, 17), kBlack) << "the bar's end";
        varno_test::DestroyAndDiscard(m_pWnd->m_hWnd);
        m_pWnd = nullptr;
    }
}

// Left names end against the inner end of their text rectangle, right names begin at it.
TEST_F(RosterSceneTest, NamesAlignTowardsTheBarsInnerEnds) {
    OpenShow(640, 480, false);
    EnterScene(3);
    for (int k = 0; k < 30; ++k) {
        Step();
    }
    for (int i = 0; i < kRosterSize; ++i) {
        const auto extent = WhiteExtent(i);
        ASSERT_GE(extent.first, 0) << kRosterNames[i].pszName;
        if (i % 2 == 0) {
            EXPECT_GT(extent.second, 580 - 25) << kRosterNames[i].pszName;
            EXPECT_LT(extent.second, 580) << kRosterNames[i].pszName;
            EXPECT_EQ(Pixel(2, 40 * i + 17), kRed) << "opaque red cell before " << kRosterNames[i].pszName;
        } else {
            EXPECT_GE(extent.first, 60) << kRosterNames[i].pszName;
            EXPECT_LT(extent.first, 60 + 25) << kRosterNames[i].pszName;
            EXPECT_EQ(Pixel(637, 40 * i + 17), kRed) << "opaque red cell after " << kRosterNames[i].pszName;
        }
    }
}

TEST_F(RosterSceneTest, LeavesTheDeviceContextAsItFoundIt) {
    OpenShow(640, 480, false);
    HDC hdc = ::GetDC(m_pWnd->m_hWnd);
    HFONT hFont =
        ::CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0, "Arial");
    ::SelectObject(hdc, hFont);
    ::SetTextColor(hdc, RGB(1, 2, 3));
    ::SetBkColor(hdc, RGB(4, 5, 6));
    CDC* pDC = CDC::FromHandle(hdc);
    while (!m_pWnd->m_bPhase) {
        m_pWnd->SceneRoster(pDC);
    }
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_FONT), hFont);
    EXPECT_EQ(::GetTextColor(hdc), RGB(1, 2, 3));
    EXPECT_EQ(::GetBkColor(hdc), RGB(4, 5, 6));
    ::SelectObject(hdc, ::GetStockObject(SYSTEM_FONT));
    ::DeleteObject(hFont);
    ::ReleaseDC(m_pWnd->m_hWnd, hdc);
}

}  // namespace
