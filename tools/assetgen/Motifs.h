// The pieces the team's pictures are assembled from: the ball, stars, the crest, ribbons,
// lettering with an outline, bursts of rays, confetti and the crowd.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Canvas.h"

class Motifs {
public:
    // Lettering in `fill` with a surrounding band of `outline`; a zero width skips the band.
    static void Label(Canvas& canvas, std::string_view text, float centreX, float top, float cell, Rgb fill,
                      Rgb outline, float outlineWidth);
    // Lettering with a hard drop shadow below and to the right.
    static void ShadowLabel(Canvas& canvas, std::string_view text, float centreX, float top, float cell,
                            Rgb fill, Rgb shadow);

    static void Ball(Canvas& canvas, float cx, float cy, float radius, float turn = 0);
    static Shape StarShape(float cx, float cy, float outer, float inner, int points, float turnDegrees = -90);
    static void Star(Canvas& canvas, float cx, float cy, float outer, Rgb colour, float turnDegrees = -90);
    // Rays from (cx, cy) across the whole canvas, alternating two colours.
    static void Sunburst(Canvas& canvas, float cx, float cy, int rays, Rgb first, Rgb second,
                         float turnDegrees = 0);
    // The team crest: a shield with the number 72, a ball above it and the name on a ribbon.
    static void Crest(Canvas& canvas, float cx, float top, float width, Rgb field, Rgb trim);
    static Shape ShieldShape(float cx, float top, float width, float height);
    // A ribbon with folded tails; the text is centred on its band.
    static void Ribbon(Canvas& canvas, std::string_view text, float cx, float cy, float width, float height,
                       Rgb band, Rgb tails, Rgb lettering);
    static void Confetti(Canvas& canvas, uint32_t seed, int pieces, const std::vector<Rgb>& colours,
                         float size);
    // Rows of spectators inside the box, receding upwards.
    static void Crowd(Canvas& canvas, Box area, uint32_t seed, float headSize);
    // Beams of light fanning down from above the top edge.
    static void LightBeams(Canvas& canvas, float originX, float originY, int beams, float spreadDegrees,
                           float length, Rgb colour, float opacity);
};
