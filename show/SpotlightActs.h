// The spotlight scene's four acts, each timed to its own clip. An act ends a little before
// its clip would, so the next act's clip takes over without a gap.
#pragma once

#include "ShowWnd.h"

struct SpotlightAct {
    WORD nClipId;
    HGLOBAL CShowWnd::*pClipSlot;
    DWORD dwLength;   // ms from the act's start to its end
    DWORD dwOpening;  // ms at the start during which the whole picture stands
};

constexpr short kFirstSpotlightAct = 1;
constexpr short kLastSpotlightAct = 4;

// The act numbered kFirstSpotlightAct to kLastSpotlightAct.
const SpotlightAct& GetSpotlightAct(short nAct);
