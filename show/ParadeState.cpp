#include "ParadeState.h"

#include <cstdlib>

namespace {

// A random top edge that keeps the picture inside the client area. For a picture taller
// than the area the remainder is taken by the range's size, so the top never rises above
// the area. A picture exactly as tall as the area has no room to move and stands at the
// top; the random number is still taken so that the sequence does not depend on the sizes.
LONG ChooseTop(const RECT& rcClient, int nHeight) {
    const int nRandom = std::rand();
    const int nRange = rcClient.bottom - nHeight - rcClient.top;
    return nRange == 0 ? 0 : nRandom % nRange;
}

}  // namespace

void ParadeState::Refill(const ParadeRules& rules) {
    ptStep = POINT{-rules.nSpeed, 0};
    nPoolIndex = static_cast<int16_t>(rules.nPoolSize - 1);
    for (int i = 0; i < rules.nPoolSize; ++i) {
        pool[i] = rules.nFirstPictureId + i;
    }
    nStarted = 0;
}

bool ParadeState::HasLeft(const RECT& rcClient, int nWidth) const {
    const LONG xLastDrawn = ptPosition.x - ptStep.x;
    if (ptStep.x > 0) {
        return xLastDrawn > rcClient.right;
    }
    if (ptStep.x < 0) {
        return xLastDrawn + nWidth < rcClient.left;
    }
    return false;
}

int ParadeState::DrawPictureId() {
    const int nEntry = nPoolIndex > 0 ? std::rand() % nPoolIndex : 0;
    const int32_t nId = pool[nEntry];
    pool[nEntry] = pool[nPoolIndex];
    pool[nPoolIndex] = nId;
    if (nPoolIndex > 0) {
        --nPoolIndex;
    }
    return nId;
}

void ParadeState::Place(const RECT& rcClient, int nWidth, int nHeight) {
    const LONG y = ChooseTop(rcClient, nHeight);
    const LONG nStepWidth = ptStep.x > 0 ? ptStep.x : -ptStep.x;
    if (ptStep.x > 0) {
        ptPosition = POINT{-nWidth, y};
        ::SetRect(&rcErase, ptPosition.x - nStepWidth, y, ptPosition.x, y + nHeight);
    } else {
        ptPosition = POINT{rcClient.right, y};
        ::SetRect(&rcErase, ptPosition.x + nWidth, y, ptPosition.x + nWidth + nStepWidth, y + nHeight);
    }
}

void ParadeState::Advance() {
    ::OffsetRect(&rcErase, ptStep.x, ptStep.y);
    ptPosition.x += ptStep.x;
    ptPosition.y += ptStep.y;
}
