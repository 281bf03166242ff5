/*
 * Draws the motifs that the team pictures are built from onto a Canvas, by building Shapes and
 * filling them with colours or Paints; each later fill covers the earlier ones. Ball, Ribbon,
 * Crest and an outlined Label stack their fills in a fixed order: an ink or outline band from a
 * grown shape, then the body, then details clipped with Intersect or drawn on top. Random choices
 * come from LatticeRandom keyed by a seed and integer coordinates, so a given seed always gives
 * the same crowd or confetti. Crest is assembled from Ball, ShieldShape, Star, Label and Ribbon.
 */
#include "Motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PixelFont.h"
#include "TeamColours.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float Radians(float degrees) {
    return degrees * kPi / 180;
}

// A quadratic Bezier curve from `from` to `to`, bent towards `control`, as points after `from`.
void AppendCurve(std::vector<Point>& points, Point from, Point control, Point to, int steps) {
    // Starting at i = 1 leaves out `from`, which the caller already holds as its last point, and
    // the last step (t = 1) lands exactly on `to`. With steps 10, the points run t = 0.1, 0.2, ...
    // 1.0.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float u = 1 - t;
        points.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                          u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
}

Shape Quad(Point a, Point b, Point c, Point d) {
    return Shape::Polygon({a, b, c, d});
}

// The look of one crowd member: shirt and skin colour, and whether one arm is raised.
struct Spectator {
    Rgb shirt;
    Rgb skin;
    bool cheering;
};

// Three streams (seed, seed + 1, seed + 2) at the same cell give independent picks, and Crowd uses
// seed + 3 for the height jitter. Values lie in [0, 1), so the index is 0..9 for ten shirts and
// 0..4 for five skins. team::kRed fills four of the ten shirt slots, so about 40% wear it, and
// about a quarter of the crowd cheer.
Spectator PickSpectator(uint32_t seed, int column, int row) {
    static const Rgb kShirts[] = {team::kRed, team::kRed,  team::kRed,     team::kGold, team::kWhite,
                                  team::kRed, team::kBlue, team::kDarkRed, team::kGold, team::kSilver};
    static const Rgb kSkins[] = {Rgb::Hex(0xFFCC99), Rgb::Hex(0xCC9966), Rgb::Hex(0x996633),
                                 Rgb::Hex(0xFFCCCC), Rgb::Hex(0x663300)};
    const float pickShirt = LatticeRandom(seed, column, row);
    const float pickSkin = LatticeRandom(seed + 1, column, row);
    const float pickCheer = LatticeRandom(seed + 2, column, row);
    return {kShirts[static_cast<int>(pickShirt * 10)], kSkins[static_cast<int>(pickSkin * 5)],
            pickCheer < 0.25f};
}
}  // namespace

void Motifs::Label(Canvas& canvas, std::string_view text, float centreX, float top, float cell, Rgb fill,
                   Rgb outline, float outlineWidth) {
    const Shape lettering = PixelFont::TextCentred(text, centreX, top, cell);
    // The outline band is the lettering grown by outlineWidth and painted first, so the fill
    // painted over it leaves the band visible only around the letters.
    if (outlineWidth > 0) {
        canvas.Fill(lettering.Grown(outlineWidth), outline);
    }
    canvas.Fill(lettering, fill);
}

void Motifs::ShadowLabel(Canvas& canvas, std::string_view text, float centreX, float top, float cell,
                         Rgb fill, Rgb shadow) {
    // The shadow is offset by half a cell but never less than one pixel: cell 6 gives 3, cell 1
    // gives 1.
    const float offset = std::max(1.0f, cell * 0.5f);
    canvas.Fill(PixelFont::TextCentred(text, centreX + offset, top + offset, cell), shadow);
    canvas.Fill(PixelFont::TextCentred(text, centreX, top, cell), fill);
}

void Motifs::Ball(Canvas& canvas, float cx, float cy, float radius, float turn) {
    const Shape ball = Shape::Circle(cx, cy, radius);
    // The ink rim is the ball grown by 6% of its radius but at least one pixel. The radial fill is
    // centred towards the upper left, so that side is lighter.
    canvas.Fill(ball.Grown(std::max(1.0f, radius * 0.06f)), team::kInk);
    canvas.Fill(ball, Paint::Radial(cx - radius * 0.35f, cy - radius * 0.4f, radius * 1.6f,
                                    Rgb::Hex(0xFFAA55), Rgb::Hex(0xB34700)));
    const float seam = std::max(1.0f, radius * 0.07f);
    // `turn` shifts the seams sideways by turn × radius, and turn 0 gives a straight cross with
    // symmetric side arcs. The side arcs are circles of radius 1.2r centred 1.55r from the middle,
    // so only their inner edges reach into the ball: with r = 10, the left circle is centred at cx
    // − 15.5 and reaches cx − 3.5.
    const float lean = turn * radius;
    const Shape seams =
        Shape::Segment({cx - radius, cy + lean * 0.3f}, {cx + radius, cy - lean * 0.3f}, seam)
            .Union(Shape::Segment({cx + lean * 0.3f, cy - radius}, {cx - lean * 0.3f, cy + radius}, seam))
            .Union(Shape::Circle(cx - radius * 1.55f + lean, cy, radius * 1.2f).Outline(seam))
            .Union(Shape::Circle(cx + radius * 1.55f + lean, cy, radius * 1.2f).Outline(seam));
    // The seam lines and circles extend beyond the ball, and intersecting with it keeps only the
    // parts on the ball.
    canvas.Fill(seams.Intersect(ball), team::kInk);
    // The pale highlight is drawn last so it lies over both the fill and the seams.
    canvas.Fill(Shape::Ellipse(cx - radius * 0.4f, cy - radius * 0.45f, radius * 0.22f, radius * 0.14f),
                Rgb::Hex(0xFFDDAA), 0.6f);
}

Shape Motifs::StarShape(float cx, float cy, float outer, float inner, int points, float turnDegrees) {
    std::vector<Point> corners;
    // The corners alternate between the outer and inner radius, π / points apart. Five points give
    // ten corners 36° apart. The default turn of −90° puts the first tip at smaller y, straight
    // above the centre.
    for (int i = 0; i < points * 2; ++i) {
        const float angle = Radians(turnDegrees) + kPi * static_cast<float>(i) / points;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return Shape::Polygon(std::move(corners));
}

void Motifs::Star(Canvas& canvas, float cx, float cy, float outer, Rgb colour, float turnDegrees) {
    // An inner radius of 0.45 of the outer gives a five-pointed star with narrow arms.
    canvas.Fill(StarShape(cx, cy, outer, outer * 0.45f, 5, turnDegrees), colour);
}

void Motifs::Sunburst(Canvas& canvas, float cx, float cy, int rays, Rgb first, Rgb second,
                      float turnDegrees) {
    // The pattern repeats every two sectors, one ray of each colour. Adding 4π keeps the angle
    // positive for fmod as long as turnDegrees stays below 540.
    const float sector = 2 * kPi / rays;
    const float turn = Radians(turnDegrees);
    canvas.Fill(Paint([=](float x, float y) {
        const float r = std::hypot(x - cx, y - cy);
        const float angle = std::atan2(y - cy, x - cx) - turn + 4 * kPi;
        const float within = std::fmod(angle, 2 * sector) / sector;  // 0..2: first ray, then second
        // Distance to the nearest ray edge in pixels softens the boundary by about one pixel.
        const float edge = std::min({within, std::abs(1 - within), 2 - within}) * sector * r;
        // The edge term converts the angular distance to the nearest ray boundary into pixels at
        // this radius. At the boundary, t = 0 gives a half-and-half mix, and one pixel in gives
        // the pure colour. At r = 100 with a sector of 0.1 rad, being 0.005 into the ray gives
        // 0.05 pixel, which is almost the half mix.
        const float t = std::clamp(edge, 0.0f, 1.0f);
        const Rgb inside = within < 1 ? first : second;
        const Rgb other = within < 1 ? second : first;
        return Mix(Mix(inside, other, 0.5f), inside, t);
    }));
}

Shape Motifs::ShieldShape(float cx, float top, float width, float height) {
    const float half = width / 2;
    // Across the top, a shallow dip of 5% of the height at the centre between two flat shoulders,
    // then straight down the right side to 45% of the height.
    std::vector<Point> points = {{cx - half, top},           {cx - width / 6, top},
                                 {cx, top + height * 0.05f}, {cx + width / 6, top},
                                 {cx + half, top},           {cx + half, top + height * 0.45f}};
    // Two curves meet at the bottom point, the first down the right side and the second back up
    // the left side. The polygon closes from the left side at 45% back to the top-left corner.
    AppendCurve(points, {cx + half, top + height * 0.45f}, {cx + half, top + height * 0.82f},
                {cx, top + height}, 10);
    AppendCurve(points, {cx, top + height}, {cx - half, top + height * 0.82f},
                {cx - half, top + height * 0.45f}, 10);
    return Shape::Polygon(std::move(points));
}

void Motifs::Crest(Canvas& canvas, float cx, float top, float width, Rgb field, Rgb trim) {
    const float height = width * 1.2f;
    // The ball is drawn first, so the shield covers its lower part. With width 100 it is centred
    // at top + 2 with radius 30, so it shows 28 above the shield.
    Ball(canvas, cx, top + width * 0.02f, width * 0.3f, 0.3f);
    const Shape shield = ShieldShape(cx, top, width, height);
    // Growing by 0.06 and then 0.04 of the width leaves an ink edge 0.02 wide outside a trim band
    // 0.04 wide.
    canvas.Fill(shield.Grown(width * 0.06f), team::kInk);
    canvas.Fill(shield.Grown(width * 0.04f), trim);
    canvas.Fill(shield, Paint::Linear(cx - width / 2, top, Mix(field, team::kWhite, 0.25f), cx + width / 2,
                                      top + height, Mix(field, team::kBlack, 0.35f)));
    // A thin trim line inset by 5% of the width runs just inside the edge of the field.
    canvas.Fill(shield.Grown(-width * 0.05f).Outline(std::max(1.0f, width * 0.015f)), trim);
    for (int i = -1; i <= 1; ++i) {
        // For width 100 the three stars sit at cx − 18, cx and cx + 18, at top + 16.8, with the
        // middle one raised to top + 13.8.
        Star(canvas, cx + i * width * 0.18f, top + height * 0.14f - (i == 0 ? width * 0.03f : 0),
             width * 0.06f, trim);
    }
    const float cell = width * 0.065f;
    Label(canvas, "72", cx, top + height * 0.24f, cell, team::kWhite, team::kInk, cell * 0.6f);
    // The ribbon is 1.15 times the shield's width, so its tails reach out past both sides.
    Ribbon(canvas, "VARNO", cx, top + height * 0.72f, width * 1.15f, width * 0.22f, team::kWhite,
           Mix(team::kWhite, team::kBlack, 0.3f), team::kRed);
}

void Motifs::Ribbon(Canvas& canvas, std::string_view text, float cx, float cy, float width, float height,
                    Rgb band, Rgb tails, Rgb lettering) {
    const float left = cx - width / 2;
    const float right = cx + width / 2;
    const float top = cy - height / 2;
    const float reach = height * 0.9f;
    const float drop = height * 0.35f;
    const float stroke = std::max(1.0f, height * 0.06f);
    // Tails are drawn before the band so the band hides their inner ends. Each tail runs from 0.4
    // height inside the band's end to 0.9 height beyond it and hangs 0.35 height lower. Its outer
    // end has a V cut 0.35 height deep.
    for (int side = -1; side <= 1; side += 2) {
        const float edge = side < 0 ? left : right;
        const float inner = edge - side * height * 0.4f;
        const float outer = edge + side * reach;
        const Shape tail = Shape::Polygon({{inner, top + drop},
                                           {outer, top + drop},
                                           {outer - side * height * 0.35f, top + drop + height * 0.5f},
                                           {outer, top + drop + height},
                                           {inner, top + drop + height}});
        canvas.Fill(tail.Grown(stroke), team::kInk);
        canvas.Fill(tail, tails);
        // This darker triangle lies just below the band's bottom corner, over the top of the tail.
        // The band drawn next stops at top + height and so leaves it showing.
        const Shape fold = Shape::Polygon(
            {{edge, top + height}, {edge, top + drop + height}, {edge - side * height * 0.4f, top + height}});
        canvas.Fill(fold, Mix(tails, team::kBlack, 0.45f));
    }
    const Shape bandShape = Shape::Rect(left, top, right, top + height);
    canvas.Fill(bandShape.Grown(stroke), team::kInk);
    canvas.Fill(bandShape, Paint::Linear(0, top, band, 0, top + height, Mix(band, team::kBlack, 0.2f)));
    // The cell size comes from 85% of the band's width and a cap of 60% of the band's height
    // spread over the glyph's rows. The next line centres the text vertically on cy.
    const float cell = PixelFont::CellToFit(text, width * 0.85f, height * 0.6f / PixelFont::kGlyphHeight);
    const float textTop = cy - PixelFont::Height(cell) / 2;
    canvas.Fill(PixelFont::TextCentred(text, cx, textTop, cell), lettering);
}

void Motifs::Confetti(Canvas& canvas, uint32_t seed, int pieces, const std::vector<Rgb>& colours,
                      float size) {
    for (int i = 0; i < pieces; ++i) {
        // Each piece takes five values from the same seed at (i, 0) to (i, 4): position, angle,
        // colour and shape. Piece i is therefore the same on every run and does not depend on how
        // many pieces are drawn. The colour index value × size stays below size, so `colours` must
        // not be empty.
        const float x = LatticeRandom(seed, i, 0) * canvas.Width();
        const float y = LatticeRandom(seed, i, 1) * canvas.Height();
        const float angle = LatticeRandom(seed, i, 2) * kPi;
        const Rgb colour = colours[static_cast<size_t>(LatticeRandom(seed, i, 3) * colours.size())];
        const float dx = std::cos(angle) * size;
        const float dy = std::sin(angle) * size;
        // About 30% of the pieces are dots and the rest are four-sided flakes spanning 2 × size
        // along the angle. An angle in [0, π) is enough because a flake looks the same when turned
        // by 180°.
        if (LatticeRandom(seed, i, 4) < 0.3f) {
            canvas.Fill(Shape::Circle(x, y, size * 0.45f), colour);
        } else {
            canvas.Fill(Quad({x - dx, y - dy}, {x - dx * 0.2f - dy * 0.5f, y - dy * 0.2f + dx * 0.5f},
                             {x + dx, y + dy}, {x + dx * 0.2f + dy * 0.5f, y + dy * 0.2f - dx * 0.5f}),
                        colour);
        }
    }
}

void Motifs::Crowd(Canvas& canvas, Box area, uint32_t seed, float headSize) {
    canvas.Fill(Shape::Rect(area.left, area.top, area.right, area.bottom),
                Paint::Linear(0, area.top, Rgb::Hex(0x0A0A14), 0, area.bottom, Rgb::Hex(0x2A1A1A)));
    // Back rows first, so that each nearer row overlaps the one behind it.
    int row = 0;
    // Rows run every 1.5 heads and continue until the head passes bottom + headSize, and the parts
    // below the box are clipped. For a box from 0 to 100 with headSize 10, the rows are at y = 10,
    // 25, … 100, seven in all.
    for (float y = area.top + headSize; y < area.bottom + headSize; y += headSize * 1.5f, ++row) {
        const float depth = (y - area.top) / std::max(1.0f, area.bottom - area.top);
        // Rows near the top are darkened to 45% and the bottom row is at full brightness. The
        // max(1, …) above avoids dividing by zero for a box with no height.
        const float dim = 0.45f + 0.55f * std::clamp(depth, 0.0f, 1.0f);
        const float spacing = headSize * 1.9f;
        const float shift = (row % 2) * spacing / 2;
        int column = 0;
        // Odd rows are shifted by half the spacing of 1.9 heads, and the columns start one spacing
        // to the left of the box so its edges are filled.
        for (float x = area.left - spacing + shift; x < area.right + spacing; x += spacing, ++column) {
            const Spectator who = PickSpectator(seed, column, row);
            const float jitter = (LatticeRandom(seed + 3, column, row) - 0.5f) * headSize * 0.5f;
            const Shape body = Shape::RoundRect(x - headSize * 0.85f, y + headSize * 0.55f + jitter,
                                                x + headSize * 0.85f, y + headSize * 2.6f, headSize * 0.5f)
                                   .Intersect(Shape::Rect(area.left, area.top, area.right, area.bottom));
            // Each part is clipped to the box, and the head is painted after the body and arm so
            // it lies on top of them.
            canvas.Fill(body, Scale(who.shirt, dim));
            if (who.cheering) {
                const Shape arm =
                    Shape::Segment({x + headSize * 0.6f, y + headSize + jitter},
                                   {x + headSize * 0.9f, y - headSize * 0.9f + jitter}, headSize * 0.35f)
                        .Intersect(Shape::Rect(area.left, area.top, area.right, area.bottom));
                canvas.Fill(arm, Scale(who.shirt, dim));
            }
            const Shape head = Shape::Circle(x, y + jitter, headSize * 0.55f)
                                   .Intersect(Shape::Rect(area.left, area.top, area.right, area.bottom));
            canvas.Fill(head, Scale(who.skin, dim));
        }
    }
}

void Motifs::LightBeams(Canvas& canvas, float originX, float originY, int beams, float spreadDegrees,
                        float length, Rgb colour, float opacity) {
    for (int i = 0; i < beams; ++i) {
        // With one beam, t is 0.5, which points straight down (90°). Otherwise the beams are
        // spread evenly: three beams over 40° point at 70°, 90° and 110°.
        const float t = beams == 1 ? 0.5f : static_cast<float>(i) / (beams - 1);
        const float angle = Radians(90 + (t - 0.5f) * spreadDegrees);
        const float halfWidth = Radians(3.5f);
        const Point a{originX + length * std::cos(angle - halfWidth),
                      originY + length * std::sin(angle - halfWidth)};
        const Point b{originX + length * std::cos(angle + halfWidth),
                      originY + length * std::sin(angle + halfWidth)};
        // Each beam is a 7° wedge whose opacity falls linearly from `opacity` at the origin to
        // zero at `length`.
        canvas.Fill(Shape::Polygon({{originX, originY}, a, b}), colour, [=](float x, float y) {
            const float along = std::hypot(x - originX, y - originY) / length;
            return opacity * (1 - along);
        });
    }
}
