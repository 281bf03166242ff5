// Reduces a true-colour canvas to the common colour table with an ordered (Bayer) dither:
// flat colours that the table holds stay flat, everything in between becomes a fine,
// regular pattern that reads as the intended shade and never shimmers from build to build.
#pragma once

#include "Canvas.h"
#include "IndexedImage.h"

class Quantizer {
public:
    static IndexedImage Reduce(const Canvas& canvas);
    static uint8_t Index(Rgb colour, int x, int y);
};
