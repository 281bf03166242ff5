// Notices that a window we draw into has taken a new size for good. Someone dragging the
// edge of a settings dialog resizes its preview many times a second; only the size it
// settles on is worth starting the show over for.
#pragma once

#include <cstdint>

class ResizeWatch {
public:
    ResizeWatch(int width, int height, uint32_t settleMs);

    // Feeds the size the window has at `nowMs`. True once it differs from the size the
    // show was laid out for and has stayed the same for the settle period.
    bool Settled(int width, int height, uint32_t nowMs);

private:
    int m_shownWidth;
    int m_shownHeight;
    int m_lastWidth;
    int m_lastHeight;
    uint32_t m_lastChangeMs = 0;
    uint32_t m_settleMs;
};
