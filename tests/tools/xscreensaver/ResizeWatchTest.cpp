// When the window we draw into has settled on a new size.
#include "ResizeWatch.h"

#include <gtest/gtest.h>

namespace {

TEST(ResizeWatchTest, TheSizeOnShowNeverCallsForAStart) {
    ResizeWatch watch(320, 200, 300);
    for (uint32_t now : {0u, 299u, 300u, 5000u})
        EXPECT_FALSE(watch.Settled(320, 200, now)) << now;
}

TEST(ResizeWatchTest, ANewSizeCountsOnceItHasHeldForTheSettlePeriod) {
    ResizeWatch watch(320, 200, 300);
    EXPECT_FALSE(watch.Settled(400, 300, 1000));
    EXPECT_FALSE(watch.Settled(400, 300, 1299));
    EXPECT_TRUE(watch.Settled(400, 300, 1300));
}

TEST(ResizeWatchTest, EveryChangeWhileDraggingStartsTheWaitAgain) {
    ResizeWatch watch(320, 200, 300);
    EXPECT_FALSE(watch.Settled(330, 200, 1000));
    EXPECT_FALSE(watch.Settled(340, 205, 1200));
    EXPECT_FALSE(watch.Settled(340, 205, 1450));
    EXPECT_TRUE(watch.Settled(340, 205, 1500));
}

TEST(ResizeWatchTest, DraggedBackToTheSizeOnShowIsNoChange) {
    ResizeWatch watch(320, 200, 300);
    EXPECT_FALSE(watch.Settled(500, 400, 1000));
    EXPECT_FALSE(watch.Settled(320, 200, 1100));
    EXPECT_FALSE(watch.Settled(320, 200, 2000));
}

TEST(ResizeWatchTest, AWindowWithNoAreaIsNotStartedIn) {
    ResizeWatch watch(320, 200, 300);
    EXPECT_FALSE(watch.Settled(0, 200, 1000));
    EXPECT_FALSE(watch.Settled(0, 200, 5000));
    EXPECT_FALSE(watch.Settled(320, 0, 6000));
    EXPECT_FALSE(watch.Settled(320, 0, 9000));
}

TEST(ResizeWatchTest, TheSettlePeriodSpansTheClocksWrap) {
    ResizeWatch watch(320, 200, 300);
    EXPECT_FALSE(watch.Settled(640, 480, 0xFFFFFF00u));
    EXPECT_FALSE(watch.Settled(640, 480, 0x00000010u));
    EXPECT_TRUE(watch.Settled(640, 480, 0x0000002Cu));
}

}  // namespace
