#include "backends/wayland/FrameWatch.h"

#include <gtest/gtest.h>

namespace port::wayland {
namespace {

constexpr uint32_t kPatience = FrameWatch::kPatienceMs;
using Surfaces = std::vector<NativeWindow>;

// An unanswered request is patience for a while, then proof that nobody shows the surface;
// the next answer shows it again.
TEST(FrameWatchTest, AnUnansweredRequestHidesTheSurfaceUntilAnswered) {
    FrameWatch watch;
    EXPECT_TRUE(watch.Watched(0)) << "no surfaces: nothing to judge";
    EXPECT_EQ(watch.MsUntilOverdue(0), -1);
    watch.Requested(1, 1000);
    watch.Requested(1, 1100);  // the show drew again meanwhile: still the first request that waits
    EXPECT_TRUE(watch.Watched(1000 + kPatience - 1));
    EXPECT_EQ(watch.MsUntilOverdue(1100), int(kPatience) - 100);
    EXPECT_FALSE(watch.Watched(1000 + kPatience));
    EXPECT_EQ(watch.MsUntilOverdue(1000 + kPatience), -1) << "overdue already: nothing more to wake for";
    EXPECT_EQ(watch.ToProbe(1000 + kPatience), Surfaces{}) << "nobody else to ask";
    EXPECT_FALSE(watch.Watched(60000));
    watch.Answered(1, 60000);
    EXPECT_TRUE(watch.Watched(60001));
    EXPECT_TRUE(watch.Watched(600000)) << "answered and asking nothing: a still picture is no sign";
    EXPECT_EQ(watch.ToProbe(600000), Surfaces{});
}

// While one surface goes unanswered, the quiet ones are asked again (not more than once a
// patience): only when they go unanswered too is nobody watching.
TEST(FrameWatchTest, QuietSurfacesAreProbedOnceAnotherGoesUnanswered) {
    FrameWatch watch;
    watch.Requested(2, 0);  // a black window on another monitor, drawn once and shown
    watch.Answered(2, 10);
    watch.Requested(1, 100);  // the show, on a monitor that went dark
    EXPECT_EQ(watch.ToProbe(100 + kPatience - 1), Surfaces{}) << "no doubt yet";
    EXPECT_EQ(watch.ToProbe(100 + kPatience), Surfaces{2});
    EXPECT_TRUE(watch.Watched(100 + kPatience)) << "the black window may still be seen";

    // Its monitor is lit: answered, and not asked again before a patience has passed.
    watch.Requested(2, 100 + kPatience);
    watch.Answered(2, 110 + kPatience);
    EXPECT_TRUE(watch.Watched(120 + kPatience));
    EXPECT_EQ(watch.ToProbe(120 + kPatience), Surfaces{});
    EXPECT_EQ(watch.ToProbe(110 + 2 * kPatience), Surfaces{2});

    // Its monitor goes dark too: the probe waits in vain, and then nobody watches.
    watch.Requested(2, 110 + 2 * kPatience);
    EXPECT_EQ(watch.MsUntilOverdue(110 + 2 * kPatience), int(kPatience));
    EXPECT_TRUE(watch.Watched(109 + 3 * kPatience));
    EXPECT_FALSE(watch.Watched(110 + 3 * kPatience));
    EXPECT_EQ(watch.ToProbe(110 + 3 * kPatience), Surfaces{}) << "everything asked: nothing to probe";

    // A gone surface no longer counts either way.
    watch.Forget(1);
    watch.Forget(2);
    EXPECT_TRUE(watch.Watched(10 * kPatience));
}

// The clock wraps at 2^32 milliseconds; the waiting is still measured across it.
TEST(FrameWatchTest, ThePatienceSpansTheClocksWrap) {
    FrameWatch watch;
    watch.Requested(3, 0xFFFFFFF0u);
    EXPECT_TRUE(watch.Watched(0x10u));
    EXPECT_EQ(watch.MsUntilOverdue(0x10u), int(kPatience) - 0x20);
    EXPECT_FALSE(watch.Watched(0xFFFFFFF0u + kPatience));
}

}  // namespace
}  // namespace port::wayland
