#include "ShowGlobals.h"

#include "SpotlightActs.h"

int g_bTimerStarted = 0;
LPCSTR g_lpszShowClass = nullptr;
short g_nSpotAct = kFirstSpotlightAct;
HBITMAP g_pOldBitmap = nullptr;

// Defined together so that the seven's table is constructed first.
CPolarPoint g_polarSeven[kSevenVertexCount];
CPolarPoint g_polarTwo[kTwoVertexCount];

void ResetShowGlobals() {
    g_bTimerStarted = 0;
    g_nSpotAct = kFirstSpotlightAct;
    g_pOldBitmap = nullptr;
}
