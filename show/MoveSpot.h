// One tick of a spotlight's wandering: it moves by its step and bounces off the edges of
// the picture it reveals.
#pragma once

#include "Afx.h"

// Moves the region by *pStep. Along an axis where the moved region's bounding box would
// cross an edge of rcBounds, the move is undone and that component of *pStep reverses, so
// the region never ends a tick outside the bounds. Touching an edge is not crossing it.
void MoveSpot(CRgn* pRgn, POINT* pStep, const RECT& rcBounds);
