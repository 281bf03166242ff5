// Which of a surface's buffers to draw the next frame into.
//
// The compositor reads a buffer until it releases it, so a frame goes only into a released
// one. Each buffer remembers what changed since it was last filled (its stale region), so
// that bringing it up to date copies only that, not the whole picture.
#pragma once

#include <pixman.h>

#include <vector>

namespace port::wayland {

class BufferSlots {
public:
    explicit BufferSlots(int count);
    ~BufferSlots();
    BufferSlots(const BufferSlots&) = delete;
    BufferSlots& operator=(const BufferSlots&) = delete;

    int Count() const { return static_cast<int>(m_slots.size()); }

    // Every buffer misses what the picture changed in `region`.
    void Damage(const pixman_region32_t* region);
    void DamageAll(int width, int height);

    // The released buffer with the least to bring up to date, now marked busy; -1 while the
    // compositor holds them all.
    int Acquire();
    void Release(int slot);
    bool Busy(int slot) const { return m_slots[slot].busy; }

    const pixman_region32_t* Stale(int slot) const { return &m_slots[slot].stale; }
    // The buffer has been brought up to date.
    void Refreshed(int slot);

private:
    struct Slot {
        bool busy = false;
        pixman_region32_t stale;
    };
    std::vector<Slot> m_slots;
};

}  // namespace port::wayland
