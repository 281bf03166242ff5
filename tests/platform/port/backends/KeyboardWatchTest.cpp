#include "backends/wayland/KeyboardWatch.h"

#include <gtest/gtest.h>

namespace port::wayland {
namespace {

constexpr uint32_t kGrace = KeyboardWatch::kGraceMs;

// Moving from one of our surfaces to the next is no loss; staying away past the grace is.
TEST(KeyboardWatchTest, TakenOnlyWhenAwayPastTheGrace) {
    KeyboardWatch watch;
    EXPECT_FALSE(watch.Update(true, 1000));
    EXPECT_FALSE(watch.Update(false, 1010));  // left the blank window's surface...
    EXPECT_FALSE(watch.Update(true, 1020));   // ...for the show's
    EXPECT_EQ(watch.GraceLeft(1030), -1);
    EXPECT_FALSE(watch.Update(false, 2000));
    EXPECT_EQ(watch.GraceLeft(2100), int(kGrace) - 100);
    EXPECT_FALSE(watch.Update(false, 2000 + kGrace - 1));
    EXPECT_TRUE(watch.Update(false, 2000 + kGrace));
    // Said once; nothing more until the keyboard comes back and goes again.
    EXPECT_FALSE(watch.Update(false, 9000));
    EXPECT_EQ(watch.GraceLeft(9000), -1);
}

// Before the compositor first gives us the keyboard nothing can have been taken.
TEST(KeyboardWatchTest, NothingTakenBeforeTheKeyboardCame) {
    KeyboardWatch watch;
    EXPECT_FALSE(watch.Update(false, 0));
    EXPECT_FALSE(watch.Update(false, 10 * kGrace));
    EXPECT_EQ(watch.GraceLeft(10 * kGrace), -1);
}

// The clock wraps at 2^32 milliseconds; the grace is still measured across it.
TEST(KeyboardWatchTest, TheGraceSpansTheClocksWrap) {
    KeyboardWatch watch;
    watch.Update(true, 0xFFFFFF00u);
    EXPECT_FALSE(watch.Update(false, 0xFFFFFFF0u));
    EXPECT_FALSE(watch.Update(false, 0x10u));
    EXPECT_TRUE(watch.Update(false, 0xFFFFFFF0u + kGrace));
}

}  // namespace
}  // namespace port::wayland
