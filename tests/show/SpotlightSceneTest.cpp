// Scene 1: four acts timed to their clips, whole-picture openings and endings, and three
// spotlights that bounce inside the picture.
#include "MoveSpot.h"
#include "ShowGlobals.h"
#include "ShowSceneFixture.h"
#include "kernel/ModuleResources.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

using varno_test::ShowEvent;

constexpr int kClipOfAct[4] = {134, 137, 138, 139};
constexpr DWORD kActLength[4] = {24560, 4370, 4390, 4360};
constexpr DWORD kActOpening[4] = {0, 1500, 1500, 1500};

struct ActTimes {
    DWORD first;  // tick of the act's start
    DWORD last;   // tick on which it ends: the first one later than first + length
};

// Acts from `nFirstAct` (0-based) on, on ticks every 50 ms from `first`; each act after the
// first starts on the tick after the previous one ended.
std::vector<ActTimes> ExpectedActs(DWORD first, int nFirstAct = 0) {
    std::vector<ActTimes> acts;
    for (int i = nFirstAct; i < 4; ++i) {
        const DWORD last = first + (kActLength[i] / 50 + 1) * 50;
        acts.push_back({first, last});
        first = last + 50;
    }
    return acts;
}

class SpotlightSceneTest : public varno_test::ShowSceneFixture {
protected:
    RECT SpotBox(int i) const {
        RECT box;
        m_pWnd->m_rgnSpot[i].GetRgnBox(&box);
        return box;
    }
};

// Sound on or off, full screen or preview: the timeline is the same.
class SpotlightTimelineTest : public SpotlightSceneTest,
                              public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(SpotlightTimelineTest, ActsRunForTheirClips) {
    const auto [bSound, bPreview] = GetParam();
    if (bPreview) {
        OpenShow(152, 112, bSound, true);
    } else {
        OpenShow(640, 480, bSound);
    }
    const std::vector<ActTimes> acts = ExpectedActs(kStartMs + kTickMs);

    const int nTicks = StepThroughScene(1000);

    EXPECT_EQ(nTicks, static_cast<int>((acts[3].last - kStartMs) / kTickMs)) << "37680 ms and a tick per act";
    EXPECT_EQ(m_pWnd->m_nScene, 2);
    EXPECT_EQ(g_nSpotAct, 1) << "the next loop starts with act 1 again";
    EXPECT_EQ(m_pWnd->m_pClipSpot1, nullptr);
    EXPECT_EQ(m_pWnd->m_pClipSpot2, nullptr);
    EXPECT_EQ(m_pWnd->m_pClipSpot3, nullptr);
    EXPECT_EQ(m_pWnd->m_pClipSpot4, nullptr);
    if (!bSound) {
        EXPECT_TRUE(m_events.empty()) << "silent: nothing is loaded, played or stopped";
        return;
    }
    const auto lookups = EventsOf(ShowEvent::Kind::Lookup);
    ASSERT_EQ(lookups.size(), 4u) << "all four clips, once, at the start of act 1";
    const auto plays = EventsOf(ShowEvent::Kind::Play);
    ASSERT_EQ(plays.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lookups[i].clipId, kClipOfAct[i]);
        EXPECT_EQ(lookups[i].ms, acts[0].first);
        EXPECT_TRUE(lookups[i].found);
        EXPECT_EQ(plays[i].clipId, kClipOfAct[i]) << "act " << i + 1;
        EXPECT_EQ(plays[i].ms, acts[i].first) << "act " << i + 1;
        EXPECT_FALSE(plays[i].loop);
    }
    const auto stops = EventsOf(ShowEvent::Kind::Stop);
    ASSERT_EQ(stops.size(), 1u) << "acts 2 to 4 replace the clip; only the scene's end stops it";
    EXPECT_EQ(stops[0].ms, acts[3].last);
}

INSTANTIATE_TEST_SUITE_P(SoundAndSize, SpotlightTimelineTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "SoundOn" : "SoundOff") +
                                    (std::get<1>(info.param) ? "Preview" : "FullScreen");
                         });

// Acts 2 to 4 open with the whole picture for 1500 ms, every act ends with it, and the
// spotlight phase begins on a black screen.
TEST_F(SpotlightSceneTest, OpeningsAndEndingsShowTheWholePicture) {
    OpenShow(640, 480, false);
    const std::vector<ActTimes> acts = ExpectedActs(kStartMs + kTickMs);
    constexpr double kWhole = 0.9;  // the emblem's two outlines cross the picture
    constexpr double kSpotsOnly = 0.2;

    for (int i = 0; i < 4; ++i) {
        const ActTimes& act = acts[i];
        const DWORD firstSpotTick = act.first + kActOpening[i];
        while (Now() + kTickMs < act.last) {
            Step();
            const DWORD now = Now();
            if (now == act.first) {
                EXPECT_EQ(m_pWnd->m_dwEndTick, now + kActLength[i]) << "act " << i + 1;
                EXPECT_EQ(m_pWnd->m_dwStartTick, now + kActOpening[i]) << "act " << i + 1;
            }
            EXPECT_EQ(g_nSpotAct, i + 1) << "at " << now;
            EXPECT_EQ(m_pWnd->m_bPhase != FALSE, now >= firstSpotTick) << "at " << now;
            if (i > 0 && (now == act.first || now + kTickMs == firstSpotTick)) {
                EXPECT_GT(PictureShare(), kWhole) << "opening of act " << i + 1 << " at " << now;
            }
            if (now == firstSpotTick || now == firstSpotTick + kTickMs) {
                EXPECT_LT(PictureShare(), kSpotsOnly) << "spotlights of act " << i + 1 << " at " << now;
            }
        }
        Step();
        ASSERT_EQ(Now(), act.last);
        EXPECT_GT(PictureShare(), kWhole) << "end of act " << i + 1;
        EXPECT_EQ(m_pWnd->m_bSceneStarted, FALSE);
        EXPECT_EQ(m_pWnd->m_nScene, i < 3 ? 1 : 2);
    }
}

// Over act 1 every spotlight bounces off all four edges of the picture and never leaves it.
TEST_F(SpotlightSceneTest, SpotlightsBounceInsideThePicture) {
    OpenShow(640, 480, false);
    const RECT rcPicture = m_pWnd->m_rcPicture;
    std::array<int, 4> bouncesAt = {};  // left, top, right, bottom
    for (int nTick = 0; nTick < 480; ++nTick) {
        std::array<RECT, 3> before;
        std::array<POINT, 3> stepBefore;
        for (int i = 0; i < 3; ++i) {
            before[i] = SpotBox(i);
            stepBefore[i] = m_pWnd->m_ptSpotStep[i];
        }
        Step();
        for (int i = 0; i < 3; ++i) {
            const RECT box = SpotBox(i);
            const POINT step = m_pWnd->m_ptSpotStep[i];
            ASSERT_TRUE(box.left >= rcPicture.left && box.top >= rcPicture.top &&
                        box.right <= rcPicture.right && box.bottom <= rcPicture.bottom)
                << "spotlight " << i << " left the picture on tick " << nTick;
            const bool bTurnedX = step.x == -stepBefore[i].x;
            const bool bTurnedY = step.y == -stepBefore[i].y;
            EXPECT_EQ(box.left - before[i].left, bTurnedX ? 0 : step.x)
                << "spotlight " << i << " tick " << nTick;
            EXPECT_EQ(box.top - before[i].top, bTurnedY ? 0 : step.y)
                << "spotlight " << i << " tick " << nTick;
            if (bTurnedX) {
                ++bouncesAt[stepBefore[i].x < 0 ? 0 : 2];
            }
            if (bTurnedY) {
                ++bouncesAt[stepBefore[i].y < 0 ? 1 : 3];
            }
        }
    }
    for (int edge = 0; edge < 4; ++edge) {
        EXPECT_GT(bouncesAt[edge], 0) << "edge " << edge;
    }
}

// The act number is shared by the process: the scene goes on from whatever act it holds,
// and a number outside 1 to 4 starts from act 1.
TEST_F(SpotlightSceneTest, ActCounterDecidesWhereTheSceneGoesOn) {
    struct Case {
        short nAct;
        std::vector<int> clips;
    };
    const Case cases[] = {{3, {138, 139}}, {4, {139}}, {0, {134, 137, 138, 139}}, {9, {134, 137, 138, 139}}};
    OpenShow(640, 480, true);
    for (const Case& c : cases) {
        m_events.clear();
        m_pWnd->m_nScene = 1;
        g_nSpotAct = c.nAct;
        StepThroughScene(1000);
        std::vector<int> played;
        for (const ShowEvent& event : EventsOf(ShowEvent::Kind::Play)) {
            played.push_back(event.clipId);
        }
        EXPECT_EQ(played, c.clips) << "starting at act " << c.nAct;
        EXPECT_EQ(g_nSpotAct, 1);
    }
}

// A clip the module lacks leaves its act silent with the same timing, and its lookup is
// tried again at every act start while the slot stays empty.
TEST_F(SpotlightSceneTest, MissingClipIsRetriedAndKeepsTheTiming) {
    port::HideModuleResource(port::ResourceKey::FromArgument("WAVE"),
                             port::ResourceKey::FromArgument(MAKEINTRESOURCEA(137)));
    OpenShow(640, 480, true);
    const std::vector<ActTimes> acts = ExpectedActs(kStartMs + kTickMs);

    StepThroughScene(1000);

    std::vector<DWORD> missedAt;
    for (const ShowEvent& event : EventsOf(ShowEvent::Kind::Lookup)) {
        if (event.clipId == 137) {
            EXPECT_FALSE(event.found);
            missedAt.push_back(event.ms);
        } else {
            EXPECT_EQ(event.ms, acts[0].first) << "clip " << event.clipId << " is loaded once";
        }
    }
    EXPECT_EQ(missedAt, (std::vector<DWORD>{acts[0].first, acts[1].first, acts[2].first, acts[3].first}));
    const auto plays = EventsOf(ShowEvent::Kind::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clipId, 134);
    EXPECT_EQ(plays[1].clipId, 138);
    EXPECT_EQ(plays[1].ms, acts[2].first);
    EXPECT_EQ(plays[2].clipId, 139);
    EXPECT_EQ(plays[2].ms, acts[3].first);
    EXPECT_EQ(Now(), acts[3].last);
}

// The bounce rule, edge by edge, on a circle whose bounds are placed relative to the box the
// platform reports for it.
TEST(MoveSpotTest, BouncesOnlyWhenTheBoxWouldCrossAnEdge) {
    struct Case {
        const char* name;
        POINT step;
        RECT margins;  // how far each bound lies outside the box before the move
        POINT expectedMove;
        POINT expectedStep;
    };
    const Case cases[] = {
        {"free", {10, 10}, {50, 50, 50, 50}, {10, 10}, {10, 10}},
        {"top", {3, -5}, {50, 4, 50, 50}, {3, 0}, {3, 5}},
        {"touches top", {3, -5}, {50, 5, 50, 50}, {3, -5}, {3, -5}},
        {"bottom", {-3, 12}, {50, 50, 50, 11}, {-3, 0}, {-3, -12}},
        {"touches bottom", {-3, 12}, {50, 50, 50, 12}, {-3, 12}, {-3, 12}},
        {"left", {-9, 11}, {8, 50, 50, 50}, {0, 11}, {9, 11}},
        {"right", {7, -12}, {50, 50, 6, 50}, {0, -12}, {-7, -12}},
        {"touches right", {7, -12}, {50, 50, 7, 50}, {7, -12}, {7, -12}},
        {"corner", {10, 10}, {50, 50, 0, 0}, {0, 0}, {-10, -10}},
    };
    for (const Case& c : cases) {
        CRgn rgn;
        ASSERT_TRUE(rgn.CreateEllipticRgn(200, 200, 275, 275));
        RECT box;
        rgn.GetRgnBox(&box);
        const RECT bounds = {box.left - c.margins.left, box.top - c.margins.top, box.right + c.margins.right,
                             box.bottom + c.margins.bottom};
        POINT step = c.step;

        MoveSpot(&rgn, &step, bounds);

        RECT moved;
        rgn.GetRgnBox(&moved);
        EXPECT_EQ(moved.left - box.left, c.expectedMove.x) << c.name;
        EXPECT_EQ(moved.top - box.top, c.expectedMove.y) << c.name;
        EXPECT_EQ(step.x, c.expectedStep.x) << c.name;
        EXPECT_EQ(step.y, c.expectedStep.y) << c.name;
    }
}

}  // namespace
