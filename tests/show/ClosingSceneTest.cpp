// Scene 6: banner 193 centred once on a black screen under clip 191 for 19940 ms.
#include "DibReference.h"
#include "ShowSceneFixture.h"
#include "StandInResources.h"
#include "kernel/ModuleResources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using varno_test::DibReference;
using varno_test::ShowEvent;

constexpr COLORREF kMarker = RGB(12, 34, 56);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kBanner = 193;

class ClosingSceneTest : public varno_test::ShowSceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { DibReference::Of(kBanner); }
};

TEST_P(ClosingSceneTest, BannerStandsCentredOnceForItsClip) {
    const bool bSound = GetParam();
    OpenShow(640, 480, bSound);
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    EnterScene(6);

    Step();
    const DWORD first = Now();

    EXPECT_EQ(DibReference::Of(kBanner).ShareShownAt(m_pWnd->m_hWnd, 92, 174), 1.0);
    for (POINT pt :
         {POINT{0, 0}, POINT{91, 240}, POINT{548, 240}, POINT{320, 173}, POINT{320, 306}, POINT{639, 479}}) {
        EXPECT_EQ(Pixel(pt.x, pt.y), kBlack) << "around the banner at " << pt.x << "," << pt.y;
    }
    EXPECT_EQ(m_pWnd->m_dwEndTick, first + 19940);
    EXPECT_NE(m_pWnd->m_pDIB, nullptr);
    EXPECT_NE(m_pWnd->m_pPalette, nullptr);

    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    Step();
    EXPECT_EQ(Pixel(320, 240), kMarker) << "the banner is not drawn again";

    const int nTicks = 2 + StepThroughScene(500);
    EXPECT_EQ(nTicks, 400) << "ends on the first tick past 19940 ms";
    EXPECT_EQ(m_pWnd->m_nScene, 7);
    EXPECT_EQ(m_pWnd->m_pDIB, nullptr);
    EXPECT_EQ(m_pWnd->m_pPalette, nullptr);
    EXPECT_EQ(m_pWnd->m_pClipClosing, nullptr);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);

    ExpectSceneClip(191, bSound, false, first, first + 399 * kTickMs);
}

INSTANTIATE_TEST_SUITE_P(Sound, ClosingSceneTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// Wider and taller than a preview, the banner is still centred and overhangs every edge.
TEST_F(ClosingSceneTest, BannerOverhangsAPreviewEvenly) {
    OpenShow(152, 112, false, true);
    EnterScene(6);
    Step();
    EXPECT_EQ(DibReference::Of(kBanner).ShareShownAt(m_pWnd->m_hWnd, -152, -10), 1.0);
}

// A banner that cannot be shown ends the scene in its first tick on a black screen, the
// clip played and stopped at once when sound is on. A missing banner leaves the palette
// object, which was not at fault, for the next picture scene; a banner without a colour
// table loads but gives no palette, and both picture objects go. (The stand-in set that
// holds such a banner has no clips, so that case is played without sound.)
enum class BannerFault { Missing, NoPalette };

struct FailureCase {
    const char* name;
    BannerFault fault;
    bool bSound;
    bool bPaletteStays;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingSceneFailureTest : public varno_test::ShowSceneFixture,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ClosingSceneFailureTest, EndsTheSceneAtOnce) {
    const FailureCase& c = GetParam();
    if (c.fault == BannerFault::Missing) {
        port::HideModuleResource(port::ResourceKey::FromArgument("DIB"),
                                 port::ResourceKey::FromArgument(MAKEINTRESOURCEA(kBanner)));
    }
    OpenShow(640, 480, c.bSound);
    varno_test::StandInResources resources;
    if (c.fault == BannerFault::NoPalette) {
        resources.AddDib(kBanner, varno_test::TrueColorBitmapFile(456, 132));
        ASSERT_TRUE(resources.Install());
    }
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
    EnterScene(6);

    Step();

    EXPECT_EQ(m_pWnd->m_nScene, 7);
    EXPECT_EQ(Pixel(320, 240), kBlack);
    EXPECT_EQ(m_pWnd->m_pDIB, nullptr);
    EXPECT_EQ(m_pWnd->m_pPalette != nullptr, c.bPaletteStays);
    EXPECT_EQ(m_pWnd->m_pClipClosing, nullptr);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);
    const auto plays = EventsOf(ShowEvent::Kind::Play);
    const auto stops = EventsOf(ShowEvent::Kind::Stop);
    if (!c.bSound) {
        EXPECT_TRUE(plays.empty());
        EXPECT_TRUE(stops.empty()) << "with sound off nothing is stopped";
        return;
    }
    ASSERT_EQ(plays.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].ms, plays[0].ms);
}

INSTANTIATE_TEST_SUITE_P(Banner, ClosingSceneFailureTest,
                         ::testing::Values(FailureCase{"MissingSoundOn", BannerFault::Missing, true, true},
                                           FailureCase{"MissingSoundOff", BannerFault::Missing, false, true},
                                           FailureCase{"NoPaletteSoundOff", BannerFault::NoPalette, false,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
