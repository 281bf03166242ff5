#include "ResizeWatch.h"

ResizeWatch::ResizeWatch(int width, int height, uint32_t settleMs)
    : m_shownWidth(width),
      m_shownHeight(height),
      m_lastWidth(width),
      m_lastHeight(height),
      m_settleMs(settleMs) {}

bool ResizeWatch::Settled(int width, int height, uint32_t nowMs) {
    if (width != m_lastWidth || height != m_lastHeight) {
        m_lastWidth = width;
        m_lastHeight = height;
        m_lastChangeMs = nowMs;
        return false;
    }
    // Back to the size on show, or down to nothing to show in: no reason to start over.
    if ((width == m_shownWidth && height == m_shownHeight) || width <= 0 || height <= 0)
        return false;
    // Unsigned difference: right across the wrap of the millisecond clock too.
    return nowMs - m_lastChangeMs >= m_settleMs;
}
