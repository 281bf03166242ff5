/*
 * Paints one of a fixed set of procedural backgrounds onto a `Canvas` from a pair of colours.
 * `Backdrops::Paint` dispatches on the enum, either to a helper here or straight to `Paint` or
 * `Motifs` calls. Sizes scale with canvas width but have floors, so small canvases still show the
 * pattern. Crowd, Starfield and Marble draw their random choices from `seed`, while CourtFloor
 * always uses the fixed seed 17.
 */
#include "Backdrops.h"

#include <algorithm>
#include <cmath>

#include "Motifs.h"
#include "TeamColours.h"

namespace {
// Rows step by 0.87 × spacing, and odd rows shift by half a spacing. A 220-wide canvas gives
// spacing 10 and a row step of 8.7. Dot radius shrinks downward: the factor is clamped to 1 near
// the top and falls to 0.15 at the bottom. Both loops run one spacing past the edges so cut-off
// dots are still drawn.
void Halftone(Canvas& canvas, BackdropColours colours) {
    canvas.Fill(colours.first);
    const float spacing = std::max(6.0f, canvas.Width() / 22.0f);
    const float h = static_cast<float>(canvas.Height());
    for (float y = spacing / 2; y < h + spacing; y += spacing * 0.87f) {
        const int row = static_cast<int>(y / (spacing * 0.87f));
        const float shift = (row % 2) * spacing / 2;
        const float r = spacing * 0.48f * std::clamp(1.1f - y / h, 0.15f, 1.0f);
        for (float x = shift; x < canvas.Width() + spacing; x += spacing) {
            canvas.Fill(Shape::Circle(x, y, r), colours.second);
        }
    }
}

// `r` counts bands from the centre point, and `phase` is its fraction. `edge` is 0 across the
// middle half of each band and 1 in the outer quarters. Because the offset is scaled by `band`
// (pixels per unit), the switch ramps over about one pixel, which softens the boundary.
void Rings(Canvas& canvas, BackdropColours colours) {
    const float cx = canvas.Width() / 2.0f;
    const float cy = canvas.Height() * 0.45f;
    const float band = std::max(8.0f, canvas.Width() / 14.0f);
    canvas.Fill(Paint([=](float x, float y) {
        const float r = std::hypot(x - cx, y - cy) / band;
        const float phase = r - std::floor(r);
        const float edge = std::clamp((std::abs(phase - 0.5f) - 0.25f) * band + 0.5f, 0.0f, 1.0f);
        return Mix(colours.second, colours.first, edge);
    }));
}

// A vertical gradient darkens toward the bottom, and two beam groups start above the top at 15%
// and 85% of the width. The ellipse's weight falls from 0.5 at its centre to 0 at its rim,
// measured by normalised elliptical distance.
void Spotlight(Canvas& canvas, BackdropColours colours) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    canvas.Fill(Paint::Linear(0, 0, colours.first, 0, h, Mix(colours.first, team::kBlack, 0.6f)));
    Motifs::LightBeams(canvas, w * 0.15f, -h * 0.1f, 3, 50, h * 1.3f, colours.second, 0.45f);
    Motifs::LightBeams(canvas, w * 0.85f, -h * 0.1f, 3, 50, h * 1.3f, colours.second, 0.45f);
    canvas.Fill(Shape::Ellipse(w / 2, h * 0.8f, w * 0.45f, h * 0.07f), colours.second, [=](float x, float y) {
        return 0.5f * std::clamp(1.0f - std::hypot((x - w / 2) / (w * 0.45f), (y - h * 0.8f) / (h * 0.07f)),
                                 0.0f, 1.0f);
    });
}

// The crowd fills the top 62% and a gradient floor fills the rest. The 3-pixel white line is drawn
// last so it lies over both at the boundary.
void Crowd(Canvas& canvas, BackdropColours colours, uint32_t seed) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    Motifs::Crowd(canvas, {0, 0, w, h * 0.62f}, seed, std::max(4.0f, w / 26));
    canvas.Fill(Shape::Rect(0, h * 0.62f, w, h),
                Paint::Linear(0, h * 0.62f, colours.first, 0, h, colours.second));
    canvas.Fill(Shape::Rect(0, h * 0.62f, w, h * 0.62f + 3), team::kWhite);
}

// `u` and `v` rotate the grid by 45°, and the parity of their floors picks the colour. `v` goes
// negative where y > x, and `% 2` then yields -1, so the test is `!= 0` rather than `== 1`.
void Diamonds(Canvas& canvas, BackdropColours colours) {
    const float size = std::max(10.0f, canvas.Width() / 8.0f);
    canvas.Fill(Paint([=](float x, float y) {
        const float u = (x + y) / size;
        const float v = (x - y) / size;
        const bool odd = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 != 0;
        return odd ? colours.first : colours.second;
    }));
}

void Starfield(Canvas& canvas, BackdropColours colours, uint32_t seed) {
    const float h = static_cast<float>(canvas.Height());
    canvas.Fill(Paint::Linear(0, 0, colours.first, 0, h, Mix(colours.first, colours.second, 0.35f)));
    // One star per 1400 pixels: 280×200 gives 40. Each star uses draws 10–15 for its own position,
    // size, tint and rotation. Size multiplies two draws, which makes large stars rarer than small
    // ones.
    const int stars = canvas.Width() * canvas.Height() / 1400;
    for (int i = 0; i < stars; ++i) {
        const float x = LatticeRandom(seed, i, 10) * canvas.Width();
        const float y = LatticeRandom(seed, i, 11) * h;
        const float size = 1.5f + 5 * LatticeRandom(seed, i, 12) * LatticeRandom(seed, i, 13);
        Motifs::Star(canvas, x, y, size, Mix(colours.second, team::kWhite, LatticeRandom(seed, i, 14)),
                     -90 + 40 * LatticeRandom(seed, i, 15));
    }
}

void Chevrons(Canvas& canvas, BackdropColours colours) {
    // Uses the same soft band edge as `Rings`. Distance runs along `y` plus 0.7 × the distance
    // from the centre column, so the bands form V shapes mirrored about the middle.
    const float period = std::max(10.0f, canvas.Width() / 7.0f);
    const float cx = canvas.Width() / 2.0f;
    canvas.Fill(Paint([=](float x, float y) {
        const float along = (y + std::abs(x - cx) * 0.7f) / period;
        const float phase = along - std::floor(along);
        const float edge = std::clamp((std::abs(phase - 0.5f) - 0.25f) * period + 0.5f, 0.0f, 1.0f);
        return Mix(colours.second, colours.first, edge);
    }));
}

void Marble(Canvas& canvas, BackdropColours colours, uint32_t seed) {
    // The fine noise uses `seed + 7` so it does not track the coarse layer. Its red channel bends
    // the diagonal sine by up to 6 radians. `pow(1 - vein, 8)` is near 1 only where the sine is
    // near 0, which gives thin veins.
    const Paint coarse = Paint::Noise(seed, canvas.Width() / 4.0f, colours.first, colours.second);
    const Paint fine = Paint::Noise(seed + 7, canvas.Width() / 12.0f, team::kBlack, team::kWhite);
    canvas.Fill(Paint([=](float x, float y) {
        const Rgb base = coarse.At(x, y);
        const float vein = std::abs(std::sin((x * 0.05f + y * 0.02f) + fine.At(x, y).r / 255 * 6));
        return Mix(base, Mix(colours.second, team::kWhite, 0.4f), std::pow(1 - vein, 8.0f));
    }));
}

void CourtFloor(Canvas& canvas, BackdropColours colours) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const float plank = std::max(6.0f, w / 10.0f);
    canvas.Fill(Paint([=](float x, float y) {
        const int column = static_cast<int>(std::floor(x / plank));
        // Shade varies per plank and per run five planks long. `column * 0.37` staggers where runs
        // end, so joints do not line up. The seed is fixed, so the floor ignores `seed`.
        const float shade =
            LatticeRandom(17, column, static_cast<int>(std::floor(y / (plank * 5) + column * 0.37f)));
        const float grain = std::sin(y * 0.15f + column * 1.7f + std::sin(y * 0.02f) * 3) * 0.04f;
        const Rgb wood = Mix(colours.first, colours.second, shade * 0.6f + grain + 0.2f);
        const float gap = x - column * plank;
        // The first pixel of each plank is darkened to draw the gap.
        return gap < 1.0f ? Mix(wood, team::kBlack, 0.25f) : wood;
    }));
    // Line width is at least 2. The centre circle, halfway line and centre spot all sit at 0.4 of
    // the height.
    const float line = std::max(2.0f, w / 60);
    canvas.Fill(Shape::Circle(w / 2, h * 0.4f, w * 0.3f).Outline(line), team::kWhite);
    canvas.Fill(Shape::Rect(0, h * 0.4f - line / 2, w, h * 0.4f + line / 2), team::kWhite);
    canvas.Fill(Shape::Circle(w / 2, h * 0.4f, w * 0.1f), team::kRed, 0.8f);
}
}  // namespace

void Backdrops::Paint(Canvas& canvas, Backdrop backdrop, BackdropColours colours, uint32_t seed) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // There is no default case, so a value outside these cases leaves the canvas untouched.
    switch (backdrop) {
        case Backdrop::Sunburst:
            Motifs::Sunburst(canvas, w / 2, h * 0.45f, 20, colours.first, colours.second, 4);
            break;
        case Backdrop::Stripes:
            canvas.Fill(Paint::Stripes(35, std::max(12.0f, w / 9), colours.first, colours.second));
            break;
        case Backdrop::Halftone:
            Halftone(canvas, colours);
            break;
        case Backdrop::Rings:
            Rings(canvas, colours);
            break;
        case Backdrop::Spotlight:
            Spotlight(canvas, colours);
            break;
        case Backdrop::Crowd:
            Crowd(canvas, colours, seed);
            break;
        case Backdrop::Diamonds:
            Diamonds(canvas, colours);
            break;
        case Backdrop::Pinstripes:
            canvas.Fill(Paint::Stripes(0, std::max(6.0f, w / 16), colours.first, colours.second));
            break;
        case Backdrop::Starfield:
            Starfield(canvas, colours, seed);
            break;
        case Backdrop::Chevrons:
            Chevrons(canvas, colours);
            break;
        case Backdrop::Marble:
            Marble(canvas, colours, seed);
            break;
        case Backdrop::CourtFloor:
            CourtFloor(canvas, colours);
            break;
    }
}
