// One axis of a pixel copy, clipped.
//
// Destination offset i (0 <= i < destination length) takes the source offset
// srcStart + (i * srcLength) / destLength, truncated: the same offset for a copy, half of
// it for a doubling, the nearest-pixel sample for a stretch. Clipping keeps the offsets
// whose destination and sampled source both lie inside their images; because sampling
// never goes backwards, they form one run [Begin(), End()).
#pragma once

#include <cstdint>

class BlitAxis {
public:
    // Lengths above 0; limits are the image sizes along this axis.
    BlitAxis(int64_t destStart, int64_t destLength, int64_t destLimit, int64_t srcStart, int64_t srcLength,
             int64_t srcLimit);

    bool IsEmpty() const { return m_nBegin >= m_nEnd; }
    int64_t Begin() const { return m_nBegin; }
    int64_t End() const { return m_nEnd; }
    // Where destination offset i lies in the destination image, and the source pixel it
    // samples; both inside their images for i in [Begin(), End()).
    int DestAt(int64_t i) const { return static_cast<int>(m_nDestStart + i); }
    int SourceAt(int64_t i) const { return static_cast<int>(m_nSrcStart + i * m_nSrcLength / m_nDestLength); }

private:
    int64_t m_nDestStart;
    int64_t m_nDestLength;
    int64_t m_nSrcStart;
    int64_t m_nSrcLength;
    int64_t m_nBegin = 0;
    int64_t m_nEnd = 0;
};
