#include "backends/wayland/BufferSlots.h"

#include <gtest/gtest.h>

namespace port::wayland {
namespace {

// A region of the given rectangles, for comparing.
class Region {
public:
    explicit Region(std::initializer_list<pixman_box32_t> boxes) {
        pixman_region32_init(&m_region);
        for (const pixman_box32_t& b : boxes)
            pixman_region32_union_rect(&m_region, &m_region, b.x1, b.y1, unsigned(b.x2 - b.x1),
                                       unsigned(b.y2 - b.y1));
    }
    ~Region() { pixman_region32_fini(&m_region); }
    const pixman_region32_t* Get() const { return &m_region; }
    bool Equals(const pixman_region32_t* other) const {
        return pixman_region32_equal(const_cast<pixman_region32_t*>(&m_region),
                                     const_cast<pixman_region32_t*>(other));
    }

private:
    pixman_region32_t m_region;
};

TEST(BufferSlotsTest, OnlyReleasedBuffersAreDrawnInto) {
    BufferSlots slots(2);
    const int first = slots.Acquire();
    const int second = slots.Acquire();
    EXPECT_NE(first, -1);
    EXPECT_NE(second, -1);
    EXPECT_NE(first, second);
    // The compositor holds both: the frame waits.
    EXPECT_EQ(slots.Acquire(), -1);
    slots.Release(second);
    EXPECT_EQ(slots.Acquire(), second);
    EXPECT_EQ(slots.Acquire(), -1);
}

TEST(BufferSlotsTest, EachBufferCatchesUpOnWhatItMissed) {
    BufferSlots slots(2);
    slots.DamageAll(100, 50);
    // Frame 1 fills one buffer whole.
    const int a = slots.Acquire();
    EXPECT_TRUE(Region({{0, 0, 100, 50}}).Equals(slots.Stale(a)));
    slots.Refreshed(a);
    // Frame 2 changes a corner; the other buffer still lacks the whole first frame.
    const Region corner({{0, 0, 10, 10}});
    slots.Damage(corner.Get());
    const int b = slots.Acquire();
    ASSERT_NE(b, a);
    EXPECT_TRUE(Region({{0, 0, 100, 50}}).Equals(slots.Stale(b)));
    slots.Refreshed(b);
    // Frame 3 changes a strip; the first buffer, released, needs frame 2's corner and it.
    slots.Release(a);
    const Region strip({{50, 20, 60, 30}});
    slots.Damage(strip.Get());
    EXPECT_EQ(slots.Acquire(), a);
    EXPECT_TRUE(Region({{0, 0, 10, 10}, {50, 20, 60, 30}}).Equals(slots.Stale(a)));
}

// Of two released buffers the one nearer up to date is cheaper to bring up to date.
TEST(BufferSlotsTest, PrefersTheBufferWithLessToCopy) {
    BufferSlots slots(2);
    slots.DamageAll(100, 100);
    const int a = slots.Acquire();
    slots.Refreshed(a);
    slots.Release(a);
    const Region small({{0, 0, 4, 4}});
    slots.Damage(small.Get());
    EXPECT_EQ(slots.Acquire(), a);
}

}  // namespace
}  // namespace port::wayland
