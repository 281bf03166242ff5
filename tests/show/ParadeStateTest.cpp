// The parade's pool and height rules on their own, over many seeds of the random sequence.
#include "ParadeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr ParadeRules kFirst = {140, &CShowWnd::m_pClipParade1, 144, 17, 8, 5};
constexpr ParadeRules kSecond = {162, &CShowWnd::m_pClipParade2, 163, 28, 11, 15};

TEST(ParadeStateTest, ShowingsDrawDistinctPicturesAndNeverStartWithThePoolsLast) {
    for (const ParadeRules& rules : {kFirst, kSecond}) {
        const int nLastId = rules.nFirstPictureId + rules.nPoolSize - 1;
        std::set<int> firsts;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            std::srand(seed);
            ParadeState state{};
            state.Refill(rules);
            std::set<int> drawn;
            for (int i = 0; i < rules.nPicturesPerShowing; ++i) {
                const int nId = state.DrawPictureId();
                ASSERT_GE(nId, rules.nFirstPictureId) << "seed " << seed;
                ASSERT_LE(nId, nLastId) << "seed " << seed;
                drawn.insert(nId);
                if (i == 0) {
                    firsts.insert(nId);
                }
            }
            EXPECT_EQ(drawn.size(), static_cast<size_t>(rules.nPicturesPerShowing)) << "seed " << seed;
            EXPECT_EQ(state.nPoolIndex, rules.nPoolSize - 1 - rules.nPicturesPerShowing);
        }
        EXPECT_EQ(firsts.count(nLastId), 0u);
        EXPECT_EQ(firsts.size(), static_cast<size_t>(rules.nPoolSize - 1))
            << "every other entry can come first";
    }
}

// Past the pool's end the index stays at 0 and entry 0 comes back every time, without a
// remainder by zero.
TEST(ParadeStateTest, ExhaustedPoolKeepsDrawingEntryZero) {
    std::srand(5);
    ParadeState state{};
    state.Refill(kFirst);
    std::set<int> drawn;
    for (int i = 0; i < kFirst.nPoolSize - 1; ++i) {
        drawn.insert(state.DrawPictureId());
    }
    EXPECT_EQ(drawn.size(), static_cast<size_t>(kFirst.nPoolSize - 1));
    ASSERT_EQ(state.nPoolIndex, 0);
    const int nLeft = state.pool[0];
    EXPECT_EQ(drawn.count(nLeft), 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(state.DrawPictureId(), nLeft);
        EXPECT_EQ(state.nPoolIndex, 0);
    }
}

// The top edge stays within the room the client area leaves; a picture taller than the area
// takes the same room measured the other way, so its top never rises above the area. A
// picture exactly as tall as the area stands at the top.
TEST(ParadeStateTest, HeightRuleKeepsTheTopWithinTheRoomLeft) {
    struct Case {
        int nClientHeight;
        int nPictureHeight;
        int nRoom;  // tops 0 .. nRoom - 1; 0 means the top only
    };
    const Case cases[] = {{480, 432, 48}, {480, 197, 283}, {480, 496, 16}, {480, 830, 350},
                          {480, 480, 0},  {112, 112, 0},   {112, 59, 53},  {112, 153, 41}};
    for (const Case& c : cases) {
        const RECT rcClient = {0, 0, 640, c.nClientHeight};
        std::srand(11);
        ParadeState state{};
        state.Refill(kFirst);
        LONG yMin = 1 << 30;
        LONG yMax = -(1 << 30);
        for (int i = 0; i < 4000; ++i) {
            state.Place(rcClient, 100, c.nPictureHeight);
            yMin = std::min(yMin, state.ptPosition.y);
            yMax = std::max(yMax, state.ptPosition.y);
        }
        EXPECT_EQ(yMin, 0) << c.nClientHeight << " / " << c.nPictureHeight;
        EXPECT_EQ(yMax, c.nRoom == 0 ? 0 : c.nRoom - 1) << c.nClientHeight << " / " << c.nPictureHeight;
    }
}

// Every placement takes one number from the sequence, whatever the sizes, so a picture as
// tall as the area does not shift the draws that follow.
TEST(ParadeStateTest, EveryPlacementTakesOneRandomNumber) {
    const RECT rcClient = {0, 0, 152, 112};
    ParadeState state{};
    state.Refill(kSecond);
    std::srand(3);
    state.Place(rcClient, 158, 112);
    const int nAfterFlat = std::rand();
    std::srand(3);
    state.Place(rcClient, 139, 129);
    EXPECT_EQ(std::rand(), nAfterFlat);
}

}  // namespace
