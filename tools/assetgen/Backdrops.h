// Backgrounds that fill a whole picture, one look per picture so that no two player cards
// are alike at a glance.
#pragma once

#include <cstdint>

#include "Canvas.h"

enum class Backdrop {
    Sunburst,
    Stripes,
    Halftone,
    Rings,
    Spotlight,
    Crowd,
    Diamonds,
    Pinstripes,
    Starfield,
    Chevrons,
    Marble,
    CourtFloor,
};

struct BackdropColours {
    Rgb first;
    Rgb second;
};

class Backdrops {
public:
    static void Paint(Canvas& canvas, Backdrop backdrop, BackdropColours colours, uint32_t seed);
};
