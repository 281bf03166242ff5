// The program's clock, which stands still while nobody can see the program.
//
// The program's time is the real time less every stretch during which the clock was
// paused. A show paused mid-scene so resumes where it left off: its timers were not due in
// the meantime, and its scene ends come as late as the pause was long. Times wrap at 2^32 ms
// like the real clock's.
#pragma once

#include <cstdint>

namespace port {

class PausableClock {
public:
    // The program's time when the real clock reads `real`.
    uint32_t Now(uint32_t real) const;
    bool Paused() const { return m_paused; }
    // Both are harmless when the clock already is as asked.
    void Pause(uint32_t real);
    void Resume(uint32_t real);

private:
    uint32_t m_removed = 0;  // milliseconds of pauses that ended
    uint32_t m_pausedAt = 0;
    bool m_paused = false;
};

}  // namespace port
