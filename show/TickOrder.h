// Which of two tick counts is the later one. The 32-bit millisecond counter wraps about
// every 49.7 days; an act or a scene that spans the wrap must still run its full length,
// so ticks are ordered by their signed distance, which stays right for any two ticks less
// than 24.8 days apart.
#pragma once

#include "Afx.h"

#include <cstdint>

// True when dwTick lies after dwThan.
inline bool IsLaterTick(DWORD dwTick, DWORD dwThan) {
    return static_cast<int32_t>(dwTick - dwThan) > 0;
}
