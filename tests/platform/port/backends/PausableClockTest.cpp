/*
 * Checks a clock that reports real milliseconds minus every paused stretch, and the X11 rule for
 * whether anyone can see the program. Pause and Resume take the real time they happen at, and
 * repeating either one changes nothing, so only matched pairs add to the paused total.
 */
#include "backends/PausableClock.h"
#include "backends/x11/XVisibilityWatch.h"

#include <gtest/gtest.h>

namespace port {
namespace {

TEST(PausableClockTest, StandsStillWhilePausedAndGoesOnFromThere) {
    PausableClock clock;
    EXPECT_EQ(clock.Now(1000), 1000u);
    clock.Pause(1500);
    EXPECT_TRUE(clock.Paused());
    EXPECT_EQ(clock.Now(1500), 1500u);
    EXPECT_EQ(clock.Now(9000), 1500u);
    clock.Pause(9500);  // a second pause changes nothing
    clock.Resume(10000);
    EXPECT_FALSE(clock.Paused());
    EXPECT_EQ(clock.Now(10000), 1500u);
    EXPECT_EQ(clock.Now(10050), 1550u);
    clock.Resume(11000);  // nor a second resume
    EXPECT_EQ(clock.Now(11000), 2500u);
    clock.Pause(12000);
    clock.Resume(13000);
    EXPECT_EQ(clock.Now(13000), 3500u) << "pauses add up";
}

TEST(PausableClockTest, PausesAcrossTheRealClocksWrap) {
    PausableClock clock;
    clock.Pause(0xFFFFFF00u);
    clock.Resume(0x100u);  // 512 ms later, past the wrap
    // The pause ran from 0xFFFFFF00 to 0x100, 512 ms across the wrap, so Now(0x200) is 0x200 minus
    // 512, which is 0.
    EXPECT_EQ(clock.Now(0x100u), 0xFFFFFF00u);
    EXPECT_EQ(clock.Now(0x200u), 0x0u);
}

TEST(VisibilityTest, AnybodyCanSeeTheProgramOnlyWhenNothingHidesIt) {
    using x11::Visibility;
    // A saver or sleeping monitors hide everything; otherwise the window counts matter only when
    // the program has windows at all.
    struct Case {
        const char* name;
        Visibility visibility;
        bool watched;
    } cases[] = {
        {"shown", {false, false, 2, 1}, true},
        {"no window of its own (drawing into another program's)", {false, false, 0, 0}, true},
        {"the server's screen saver is on", {true, false, 1, 1}, false},
        {"the monitors sleep", {false, true, 1, 1}, false},
        {"every window covered or unmapped", {false, false, 2, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.visibility.Watched(), c.watched) << c.name;
}

}  // namespace
}  // namespace port
