#include "backends/LogicalScreen.h"

#include <gtest/gtest.h>

namespace port {
namespace {

// A scale-2 display whose primary monitor starts at (1920, 0): a second monitor on its left.
const LogicalScreen kScreen(2, 1920, 0);

TEST(LogicalScreenTest, PointsFallInTheLogicalPixelThatHoldsThem) {
    struct Case {
        int physicalX, physicalY, x, y;
    } cases[] = {
        {1920, 0, 0, 0},                       // the primary monitor's corner is the origin
        {1921, 1, 0, 0},                       // both physical pixels of a block map to it
        {1922, 3, 1, 1},    {1919, 0, -1, 0},  // left of the origin rounds down, not towards zero
        {1917, -3, -2, -2}, {0, 0, -960, 0},   // the left monitor's corner
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        kScreen.ToLogicalPoint(c.physicalX, c.physicalY, &x, &y);
        EXPECT_EQ(x, c.x) << c.physicalX;
        EXPECT_EQ(y, c.y) << c.physicalY;
    }
}

TEST(LogicalScreenTest, LengthsRoundDownButNeverVanish) {
    EXPECT_EQ(kScreen.ToLogicalLength(1920), 960);
    EXPECT_EQ(kScreen.ToLogicalLength(1081), 540);
    EXPECT_EQ(kScreen.ToLogicalLength(1), 1);
    EXPECT_EQ(kScreen.ToLogicalLength(0), 1);
}

TEST(LogicalScreenTest, WindowsArePlacedWhereTheProgramAsked) {
    // A window at logical (10, 20) of 100 by 50 covers these physical pixels, and reading
    // its corner back gives the logical point again.
    EXPECT_EQ(kScreen.ToPhysicalX(10), 1940);
    EXPECT_EQ(kScreen.ToPhysicalY(20), 40);
    EXPECT_EQ(kScreen.ToPhysicalLength(100), 200);
    int x = 0, y = 0;
    kScreen.ToLogicalPoint(kScreen.ToPhysicalX(-7), kScreen.ToPhysicalY(13), &x, &y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 13);
}

TEST(LogicalScreenTest, MonitorsAreSeenFromThePrimaryOne) {
    const std::vector<Monitor> physical = {{1920, 0, 3840, 2160, true}, {0, 200, 1920, 1080, false}};
    const std::vector<Monitor> logical = kScreen.ToLogical(physical);
    ASSERT_EQ(logical.size(), 2u);
    EXPECT_EQ(logical[0].x, 0);
    EXPECT_EQ(logical[0].y, 0);
    EXPECT_EQ(logical[0].width, 1920);
    EXPECT_EQ(logical[0].height, 1080);
    EXPECT_TRUE(logical[0].primary);
    EXPECT_EQ(logical[1].x, -960);
    EXPECT_EQ(logical[1].y, 100);
    EXPECT_EQ(logical[1].width, 960);
    EXPECT_EQ(logical[1].height, 540);
    EXPECT_FALSE(logical[1].primary);
}

TEST(LogicalScreenTest, AScaleBelowOneIsTakenAsOne) {
    const LogicalScreen screen(0, 0, 0);
    EXPECT_EQ(screen.Scale(), 1);
    EXPECT_EQ(screen.ToLogical(-5), -5);
}

}  // namespace
}  // namespace port
