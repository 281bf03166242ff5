/*
 * Returns true once the keyboard has stayed away for kGraceMs after we held it, then forgets we
 * ever had it.
 */
#include "KeyboardWatch.h"

namespace port::wayland {

bool KeyboardWatch::Update(bool ours, uint32_t nowMs) {
    if (ours) {
        m_had = true;
        m_lostAt.reset();
        return false;
    }
    if (!m_had)
        return false;  // never ours: nothing was taken
    if (!m_lostAt) {
        m_lostAt = nowMs;
        return false;
    }
    if (nowMs - *m_lostAt < kGraceMs)
        return false;
    // Lost at 1000: 1200 gives false, 1300 gives true.
    m_had = false;
    m_lostAt.reset();
    return true;
}

int KeyboardWatch::GraceLeft(uint32_t nowMs) const {
    if (!m_lostAt)
        return -1;
    const uint32_t waited = nowMs - *m_lostAt;
    return waited >= kGraceMs ? 0 : static_cast<int>(kGraceMs - waited);
}

}  // namespace port::wayland
