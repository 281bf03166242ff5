/*
 * Tracks a fixed set of buffers, each with a busy flag and the region it lacks. Damage adds
 * changed areas to every slot, Acquire hands out the free slot with the least stale area,
 * Refreshed clears that slot once it is filled, and Release frees it when the compositor gives it
 * back.
 */
#include "BufferSlots.h"

#include <cstdint>

namespace port::wayland {
namespace {

int64_t AreaOf(const pixman_region32_t* region) {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(region, &count);
    int64_t area = 0;
    for (int i = 0; i < count; ++i)
        area += int64_t(boxes[i].x2 - boxes[i].x1) * (boxes[i].y2 - boxes[i].y1);
    return area;
}

}  // namespace

BufferSlots::BufferSlots(int count) : m_slots(count) {
    for (Slot& slot : m_slots)
        pixman_region32_init(&slot.stale);
}

BufferSlots::~BufferSlots() {
    for (Slot& slot : m_slots)
        pixman_region32_fini(&slot.stale);
}

void BufferSlots::Damage(const pixman_region32_t* region) {
    // Busy slots collect damage too, so they catch up once released.
    for (Slot& slot : m_slots)
        pixman_region32_union(&slot.stale, &slot.stale, const_cast<pixman_region32_t*>(region));
}

void BufferSlots::DamageAll(int width, int height) {
    for (Slot& slot : m_slots)
        pixman_region32_union_rect(&slot.stale, &slot.stale, 0, 0, unsigned(width), unsigned(height));
}

int BufferSlots::Acquire() {
    int best = -1;
    int64_t bestArea = 0;
    for (int i = 0; i < Count(); ++i) {
        if (m_slots[i].busy)
            continue;
        const int64_t area = AreaOf(&m_slots[i].stale);
        // Strict less keeps the lowest index on ties; a slot with nothing stale (area 0) beats one
        // with 10000 pixels to copy.
        if (best < 0 || area < bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best >= 0)
        m_slots[best].busy = true;
    return best;
}

void BufferSlots::Release(int slot) {
    m_slots[slot].busy = false;
}

void BufferSlots::Refreshed(int slot) {
    pixman_region32_clear(&m_slots[slot].stale);
}

}  // namespace port::wayland
