#include "BlitAxis.h"

#include <algorithm>

namespace {

// ceil(a * b / c) for a, b >= 0 and c > 0. Offsets and lengths are ints, and a doubled
// length takes one bit more, so the product needs up to 64 bits unsigned: work wider.
int64_t CeilMulDiv(int64_t a, int64_t b, int64_t c) {
    using Wide = __int128;
    const Wide quotient = (static_cast<Wide>(a) * b + c - 1) / c;
    // Anything beyond 2^62 lies past every image anyway.
    return static_cast<int64_t>(std::min<Wide>(quotient, Wide{1} << 62));
}

}  // namespace

BlitAxis::BlitAxis(int64_t destStart, int64_t destLength, int64_t destLimit, int64_t srcStart,
                   int64_t srcLength, int64_t srcLimit)
    : m_nDestStart(destStart), m_nDestLength(destLength), m_nSrcStart(srcStart), m_nSrcLength(srcLength) {
    // Inside the destination: 0 <= destStart + i < destLimit.
    int64_t nBegin = std::max<int64_t>(0, -destStart);
    int64_t nEnd = std::min(destLength, destLimit - destStart);
    // Sampled inside the source: srcStart + i * srcLength / destLength >= 0 ...
    if (srcStart < 0) {
        nBegin = std::max(nBegin, CeilMulDiv(-srcStart, destLength, srcLength));
    }
    // ... and <= srcLimit - 1, that is i * srcLength < (srcLimit - srcStart) * destLength.
    const int64_t nSrcRoom = srcLimit - srcStart;
    nEnd = nSrcRoom <= 0 ? 0 : std::min(nEnd, CeilMulDiv(nSrcRoom, destLength, srcLength));
    m_nBegin = nBegin;
    m_nEnd = std::max(nBegin, nEnd);
}
