/*
 * Program time is the real reading less the ended pauses; unsigned subtraction stays right across
 * the 2^32 wrap.
 */
#include "PausableClock.h"

namespace port {

uint32_t PausableClock::Now(uint32_t real) const {
    return (m_paused ? m_pausedAt : real) - m_removed;
}

void PausableClock::Pause(uint32_t real) {
    if (m_paused)
        return;
    m_paused = true;
    m_pausedAt = real;
}

void PausableClock::Resume(uint32_t real) {
    if (!m_paused)
        return;
    m_paused = false;
    // Paused at 1000 and resumed at 1500, so 500 is removed and Now(1600) gives 1100.
    m_removed += real - m_pausedAt;
}

}  // namespace port
