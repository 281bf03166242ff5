// What sets one picture parade apart from the other: its clip, its pool of pictures, how
// many of them a showing takes and how fast they glide.
#pragma once

#include "ShowWnd.h"

struct ParadeRules {
    WORD nClipId;
    HGLOBAL CShowWnd::*pClipSlot;
    int nFirstPictureId;
    int nPoolSize;  // pictures nFirstPictureId, nFirstPictureId + 1, ...
    int nPicturesPerShowing;
    int nSpeed;  // pixels per tick
};
