// The state of one picture parade between ticks: where the current picture is, the band
// it leaves behind, and the pool the pictures are drawn from. Each parade keeps one record
// for the life of the process, outside the window object; a showing starts it afresh.
#pragma once

#include "ParadeRules.h"
#include "Win32Api.h"

#include <array>
#include <cstdint>

constexpr int kParadePoolCapacity = 28;

struct ParadeState {
    // Fresh pool in order, the first picture due to move rightwards, none started yet.
    void Refill(const ParadeRules& rules);
    // Whether the picture, last drawn one step back, lay wholly beyond the edge it is
    // heading for; a picture nWidth wide.
    bool HasLeft(const RECT& rcClient, int nWidth) const;
    // Turns the glide round for the next picture.
    void Reverse() { ptStep.x = -ptStep.x; }
    // A picture not drawn before in this showing: the drawn entry is parked where the pool
    // index stands, which then drops below it.
    int DrawPictureId();
    // Puts a picture of that size just outside the edge it enters from, at a random height.
    void Place(const RECT& rcClient, int nWidth, int nHeight);
    // One step along the glide, the erase strip with it.
    void Advance();

    POINT ptStep;
    POINT ptPosition;
    RECT rcErase;
    std::array<int32_t, kParadePoolCapacity> pool;
    int16_t nPoolIndex;
    int16_t nStarted;
};

extern ParadeState g_paradeFirst;
extern ParadeState g_paradeSecond;
