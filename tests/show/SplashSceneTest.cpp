// Scene 2: the picture whole, drawn once, for 8920 ms under clip 141.
#include "ShowGlobals.h"
#include "ShowSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using varno_test::ShowEvent;

// Painted over the client so that a tick which draws nothing leaves it in place.
constexpr COLORREF kMarker = RGB(12, 34, 56);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class SplashSceneTest : public varno_test::ShowSceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    HGDIOBJ MemoryDcBitmap() const { return ::GetCurrentObject(m_pWnd->m_dcMem.m_hDC, OBJ_BITMAP); }
};

TEST_P(SplashSceneTest, ShowsThePictureOnceForItsClip) {
    const bool bSound = GetParam();
    OpenShow(640, 480, bSound);
    // The memory DC's bitmap before the splash, which must be selected back when the scene ends.
    const HGDIOBJ hDefaultBitmap = MemoryDcBitmap();
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    EnterScene(2);

    Step();
    const DWORD first = Now();

    EXPECT_EQ(PictureShare(), 1.0);
    // A 408 by 412 picture centred in 640 by 480 spans x 116 to 523 and y 34 to 445, so each
    // middle probe sits one pixel outside an edge.
    for (POINT pt :
         {POINT{0, 0}, POINT{115, 240}, POINT{524, 240}, POINT{320, 33}, POINT{320, 446}, POINT{639, 479}}) {
        EXPECT_EQ(Pixel(pt.x, pt.y), kBlack) << "around the picture at " << pt.x << "," << pt.y;
    }
    EXPECT_EQ(MemoryDcBitmap(), m_pWnd->m_bmpPicture.m_hObject)
        << "the picture stays selected while it stands";
    EXPECT_EQ(m_pWnd->m_dwEndTick, first + 8920);

    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    Step();
    EXPECT_EQ(Pixel(320, 240), kMarker) << "the picture is not drawn again";

    // Two steps are already taken. Tick k runs at first + (k − 1) × 50, and the first tick past
    // first + 8920 is k = 180 at first + 8950, the stop time checked below.
    const int nTicks = 2 + StepThroughScene(200);
    EXPECT_EQ(nTicks, 180) << "ends on the first tick past 8920 ms";
    EXPECT_EQ(m_pWnd->m_nScene, 3);
    EXPECT_EQ(MemoryDcBitmap(), hDefaultBitmap);
    EXPECT_EQ(m_pWnd->m_pClipSplash, nullptr);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);

    ExpectSceneClip(141, bSound, false, first, first + 179 * kTickMs);
}

INSTANTIATE_TEST_SUITE_P(Sound, SplashSceneTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// The tick counter wraps about every 49.7 days: a splash that starts just before the wrap
// still stands its full length.
TEST_F(SplashSceneTest, EndTickPastTheWrapStandsItsLength) {
    OpenShow(640, 480, false);
    EnterScene(2);
    // The first Step lands at 0xFFFFFFFF − 950, so the end tick wraps to 7969 in DWORD arithmetic.
    varno_test::Headless().SetNow(0xFFFFFFFFu - 1000);
    Step();
    EXPECT_EQ(m_pWnd->m_dwEndTick, Now() + 8920) << "wraps past zero";
    EXPECT_EQ(PictureShare(), 1.0);
    // Only one step is taken here, and the scene still lasts 180 ticks, as it does without the
    // wrap.
    EXPECT_EQ(1 + StepThroughScene(200), 180) << "ends on the first tick past 8920 ms";
    EXPECT_EQ(m_pWnd->m_nScene, 3);
}

}  // namespace
