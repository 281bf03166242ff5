// When the window we draw into has settled on a new size.
#include "ResizeWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One size the window is found at, when, and whether the watch calls for a start then.
struct Sample {
    int width, height;
    uint32_t nowMs;
    bool settled;
};

struct Case {
    const char* name;
    std::vector<Sample> samples;
};

// Every case starts from a show laid out at 320 x 200 with a settle period of 300 ms.
const Case kCases[] = {
    {"the size on show never calls for a start",
     {{320, 200, 0, false}, {320, 200, 299, false}, {320, 200, 300, false}, {320, 200, 5000, false}}},
    {"a new size counts once it has held for the settle period",
     {{400, 300, 1000, false}, {400, 300, 1299, false}, {400, 300, 1300, true}}},
    {"every change while dragging starts the wait again",
     {{330, 200, 1000, false}, {340, 205, 1200, false}, {340, 205, 1450, false}, {340, 205, 1500, true}}},
    {"dragged back to the size on show is no change",
     {{500, 400, 1000, false}, {320, 200, 1100, false}, {320, 200, 2000, false}}},
    {"a window with no area is not started in",
     {{0, 200, 1000, false}, {0, 200, 5000, false}, {320, 0, 6000, false}, {320, 0, 9000, false}}},
    {"the settle period spans the clock's wrap",
     {{640, 480, 0xFFFFFF00u, false}, {640, 480, 0x00000010u, false}, {640, 480, 0x0000002Cu, true}}},
};

TEST(ResizeWatchTest, CallsForAStartOnlyOnceANewSizeHasSettled) {
    for (const Case& c : kCases) {
        ResizeWatch watch(320, 200, 300);
        for (const Sample& s : c.samples) {
            EXPECT_EQ(watch.Settled(s.width, s.height, s.nowMs), s.settled)
                << c.name << ": " << s.width << "x" << s.height << " at " << s.nowMs;
        }
    }
}

}  // namespace
