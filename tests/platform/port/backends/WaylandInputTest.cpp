#include "backends/wayland/WaylandInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace port::wayland {
namespace {

// The window side of the input: surfaces at half the window's pixels (a scale of 2), and
// the events as they arrive.
class RecordingSink : public InputSink {
public:
    void Deliver(wl_surface* surface, Event& event) override {
        event.window = surface == Surface(1) ? 1 : 2;
        events.push_back(event);
    }
    bool HidesPointer(wl_surface*) override { return true; }
    void ToWindow(wl_surface*, double x, double y, int* windowX, int* windowY) override {
        *windowX = int(x * 2);
        *windowY = int(y * 2);
    }
    static wl_surface* Surface(int n) { return reinterpret_cast<wl_surface*>(uintptr_t(n) * 16); }

    std::vector<Event> events;
};

// A finger is the first button, pressed where it touches and let go where it touched.
TEST(WaylandInputTest, ATouchIsAPressAndReleaseOfTheFirstButtonWhereTheFingerIs) {
    RecordingSink sink;
    WaylandInput input(nullptr, sink);
    input.TouchDown(RecordingSink::Surface(1), 10.5, 20.25);
    input.TouchUp();
    input.TouchDown(RecordingSink::Surface(2), 3, 4);
    input.TouchUp();
    struct Expected {
        EventType type;
        NativeWindow window;
        int x, y;
    } expected[] = {
        {EventType::ButtonDown, 1, 21, 40},
        {EventType::ButtonUp, 1, 21, 40},
        {EventType::ButtonDown, 2, 6, 8},
        {EventType::ButtonUp, 2, 6, 8},
    };
    ASSERT_EQ(sink.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sink.events[i].type, expected[i].type);
        EXPECT_EQ(sink.events[i].button, 1);
        EXPECT_EQ(sink.events[i].window, expected[i].window);
        EXPECT_EQ(sink.events[i].x, expected[i].x);
        EXPECT_EQ(sink.events[i].y, expected[i].y);
    }
}

// A finger on a surface that has gone is on nothing of ours: its lifting goes nowhere.
TEST(WaylandInputTest, ATouchOnAGoneSurfaceEndsUnheard) {
    RecordingSink sink;
    WaylandInput input(nullptr, sink);
    input.TouchDown(RecordingSink::Surface(1), 1, 1);
    input.Forget(RecordingSink::Surface(1));
    input.TouchUp();
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].type, EventType::ButtonDown);
}

}  // namespace
}  // namespace port::wayland
