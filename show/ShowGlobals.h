// Process-wide state of the show. The program runs one show window per process.
#pragma once

#include "PolarPoint.h"
#include "Win32Api.h"

// Set by the first paint of the process, which starts the show timer; reset only by
// ResetShowGlobals.
extern int g_bTimerStarted;
// The show windows' class, registered by the first Create.
extern LPCSTR g_lpszShowClass;
// The spotlight scene's act, 1 to 4.
extern short g_nSpotAct;
// The bitmap that was selected into the memory DC before the picture. A handle, not a
// wrapper: the splash keeps it across ticks, longer than any temporary wrapper lives.
extern HBITMAP g_pOldBitmap;

constexpr int kSevenVertexCount = 6;
constexpr int kTwoVertexCount = 17;

// The emblem's numerals as offsets from its centre, before scaling.
constexpr POINT kSevenOutline[kSevenVertexCount] = {{-220, -100}, {-20, -100}, {-120, 100},
                                                    {-160, 100},  {-80, -60},  {-220, -60}};
constexpr POINT kTwoOutline[kTwoVertexCount] = {
    {20, -20}, {20, -80}, {40, -100}, {200, -100}, {220, -80}, {220, 0},  {100, 60}, {220, 60}, {220, 100},
    {20, 100}, {20, 60},  {180, -20}, {180, -40},  {160, -60}, {80, -60}, {60, -40}, {60, -20}};

extern CPolarPoint g_polarSeven[kSevenVertexCount];
extern CPolarPoint g_polarTwo[kTwoVertexCount];

// Puts the process-wide state back as it is when the process starts, after the show window
// is gone: a host that makes a new show window (in a window of a new size) gets a show that
// starts as a new process's would. The window class stays registered.
void ResetShowGlobals();
