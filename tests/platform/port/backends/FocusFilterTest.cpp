#include "backends/sdl2/FocusFilter.h"

#include <gtest/gtest.h>

namespace port::sdl2 {
namespace {

using Change = FocusFilter::Change;

TEST(FocusFilterTest, ManagedWindowsAreHeardUnlessSuperseded) {
    FocusFilter filter;
    EXPECT_TRUE(filter.Heeds(3, Change::Gained, /*unmanaged=*/false, /*supersededByQueued=*/false));
    EXPECT_FALSE(filter.Heeds(3, Change::Lost, false, true));
    EXPECT_TRUE(filter.Heeds(3, Change::Lost, false, false));
}

TEST(FocusFilterTest, AnUnmanagedWindowIsHeardOnlyOnceGivenTheKeyboard) {
    FocusFilter filter;
    // The pointer's focus reaching a full-screen window before the program gave it the
    // keyboard says nothing about the user.
    EXPECT_FALSE(filter.Heeds(5, Change::Gained, true, false));
    filter.Request(5);
    EXPECT_FALSE(filter.Heeds(5, Change::Gained, true, false)) << "asked for, not yet given";
    EXPECT_EQ(filter.TakeRequest(), 5u);
    EXPECT_TRUE(filter.Heeds(5, Change::Gained, true, false));
    EXPECT_FALSE(filter.Heeds(5, Change::Lost, true, true)) << "a later change is already queued";
    EXPECT_TRUE(filter.Heeds(5, Change::Lost, true, false));
    EXPECT_FALSE(filter.Heeds(6, Change::Gained, true, false)) << "another unmanaged window";
}

// Only a loss to another window, after a gain the program heard of, is the user's: an X
// server inside a compositor may take the keyboard back before or just after giving it,
// leaving it with no window.
TEST(FocusFilterTest, OnlyALossToAnotherWindowAfterAGainIsHeard) {
    struct Case {
        const char* what;
        bool unmanaged;
        bool gainSuperseded;
        Change loss;
        bool heard;
    } cases[] = {
        {"full screen, to another window", true, false, Change::Lost, true},
        {"full screen, to no window", true, false, Change::LostToNobody, false},
        {"full screen, its gain superseded", true, true, Change::Lost, false},
        {"a managed window, to another window", false, false, Change::Lost, true},
        {"a managed window, to no window", false, false, Change::LostToNobody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FocusFilter filter;
        filter.Request(4);
        EXPECT_EQ(filter.TakeRequest(), 4u);
        EXPECT_FALSE(filter.Heeds(4, c.loss, c.unmanaged, false)) << "lost before it was ever had";
        filter.Heeds(4, Change::Gained, c.unmanaged, c.gainSuperseded);
        EXPECT_EQ(filter.Heeds(4, c.loss, c.unmanaged, false), c.heard);
    }
}

TEST(FocusFilterTest, TheLatestRequestWinsAndIsGivenOnce) {
    FocusFilter filter;
    filter.Request(1);  // the blank windows, then the show, each ask in turn
    filter.Request(2);
    filter.Request(3);
    EXPECT_EQ(filter.TakeRequest(), 3u);
    EXPECT_EQ(filter.TakeRequest(), 0u);
    EXPECT_TRUE(filter.Heeds(3, Change::Gained, true, false));
    EXPECT_FALSE(filter.Heeds(2, Change::Gained, true, false));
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
    EXPECT_TRUE(filter.Heeds(7, Change::Gained, true, false));
    filter.Forget(7);
    EXPECT_EQ(filter.TakeRequest(), 0u);
    EXPECT_FALSE(filter.Heeds(7, Change::Lost, true, false)) << "a gone window's keyboard is forgotten";
    EXPECT_TRUE(filter.Heeds(7, Change::Gained, true, false));
}

}  // namespace
}  // namespace port::sdl2
