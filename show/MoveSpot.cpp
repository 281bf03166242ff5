#include "MoveSpot.h"

void MoveSpot(CRgn* pRgn, POINT* pStep, const RECT& rcBounds) {
    pRgn->OffsetRgn(pStep->x, pStep->y);
    // One box for both tests: after a vertical bounce the horizontal test still judges the
    // position the step would have reached.
    RECT box;
    pRgn->GetRgnBox(&box);
    if (box.top < rcBounds.top || box.bottom > rcBounds.bottom) {
        pStep->y = -pStep->y;
        pRgn->OffsetRgn(0, pStep->y);
    }
    if (box.left < rcBounds.left || box.right > rcBounds.right) {
        pStep->x = -pStep->x;
        pRgn->OffsetRgn(pStep->x, 0);
    }
}
