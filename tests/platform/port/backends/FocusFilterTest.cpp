#include "backends/sdl2/FocusFilter.h"

#include <gtest/gtest.h>

namespace port::sdl2 {
namespace {

TEST(FocusFilterTest, ManagedWindowsAreHeardUnlessSuperseded) {
    FocusFilter filter;
    EXPECT_TRUE(filter.Heeds(3, /*unmanaged=*/false, /*supersededByQueued=*/false));
    EXPECT_FALSE(filter.Heeds(3, false, true));
}

TEST(FocusFilterTest, AnUnmanagedWindowIsHeardOnlyOnceGivenTheKeyboard) {
    FocusFilter filter;
    // The pointer's focus reaching a full-screen window before the program gave it the
    // keyboard says nothing about the user.
    EXPECT_FALSE(filter.Heeds(5, true, false));
    filter.Request(5);
    EXPECT_FALSE(filter.Heeds(5, true, false)) << "asked for, not yet given";
    EXPECT_EQ(filter.TakeRequest(), 5u);
    EXPECT_TRUE(filter.Heeds(5, true, false));
    EXPECT_FALSE(filter.Heeds(5, true, true)) << "a later change is already queued";
    EXPECT_FALSE(filter.Heeds(6, true, false)) << "another unmanaged window";
}

TEST(FocusFilterTest, TheLatestRequestWinsAndIsGivenOnce) {
    FocusFilter filter;
    filter.Request(1);  // the blank windows, then the show, each ask in turn
    filter.Request(2);
    filter.Request(3);
    EXPECT_EQ(filter.TakeRequest(), 3u);
    EXPECT_EQ(filter.TakeRequest(), 0u);
    EXPECT_TRUE(filter.Heeds(3, true, false));
    EXPECT_FALSE(filter.Heeds(2, true, false));
}

TEST(FocusFilterTest, AGoneWindowsRequestLapses) {
    FocusFilter filter;
    filter.Request(4);
    filter.Forget(9);
    filter.Forget(4);
    EXPECT_EQ(filter.TakeRequest(), 0u);
    // Nothing was given, so what was given before still stands.
    filter.Request(7);
    EXPECT_EQ(filter.TakeRequest(), 7u);
    filter.Forget(7);
    EXPECT_EQ(filter.TakeRequest(), 0u);
    EXPECT_TRUE(filter.Heeds(7, true, false));
}

}  // namespace
}  // namespace port::sdl2
