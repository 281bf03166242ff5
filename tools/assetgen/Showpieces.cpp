/*
 * Paints the large one-off pictures: each function reads the asset's width and height and returns
 * a fresh Canvas painted to that size. A picture is built in layers: a full background fill first,
 * then shapes, motifs, props and pixel-font text. Each later Fill covers what lies beneath it, so
 * the order of calls is the stacking order. Positions and sizes are mostly fractions of w and h,
 * so a picture scales with its asset, while some strokes, offsets and cells stay in fixed pixels.
 * The anonymous helpers hold repeated pieces: a FigureSpec built from a roster player, a ground
 * shadow, the hanging scoreboard and the roof lattice.
 */
#include "Showpieces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Backdrops.h"
#include "Figure.h"
#include "Motifs.h"
#include "PixelFont.h"
#include "Props.h"
#include "Roster.h"
#include "TeamColours.h"

namespace {
// Used by Welcome to spread its stars evenly around a full turn.
constexpr float kPi = std::numbers::pi_v<float>;

// Copies the player's looks (skin, hair, hair colour, number, mirroring) into a FigureSpec
// together with where and how tall to draw the figure. Callers may overwrite fields afterwards, as
// Arena and TeamPhoto do for number and mirrored.
FigureSpec SpecFor(const Player& player, float x, float footY, float height, Pose pose, const Kit& kit) {
    FigureSpec desc;
    desc.x = x;
    desc.footY = footY;
    desc.height = height;
    desc.pose = pose;
    desc.kit = kit;
    desc.skin = player.skin;
    desc.hairColour = player.hairColour;
    desc.hair = player.hair;
    desc.number = player.number;
    desc.mirrored = player.mirrored;
    return desc;
}

// Always black with 0.4 as Fill's third argument. Callers fill it before the figure standing on
// it, so the figure is painted over the shadow.
void Shadow(Canvas& canvas, float cx, float y, float rx, float ry) {
    canvas.Fill(Shape::Ellipse(cx, y, rx, ry), team::kBlack, 0.4f);
}

// Hangs a board from the picture's top edge: two grey cords run from y 0 down to top, at ±0.3 of
// the width around cx. The board's height is half its width, and the ink copy grown by 2 is filled
// before the dark face to leave a rim.
void HangingScoreboard(Canvas& canvas, float cx, float top, float width) {
    const float height = width * 0.5f;
    for (int side = -1; side <= 1; side += 2) {
        canvas.Fill(Shape::Segment({cx + side * width * 0.3f, 0}, {cx + side * width * 0.3f, top}, 2),
                    team::kGrey);
    }
    canvas.Fill(Shape::RoundRect(cx - width / 2, top, cx + width / 2, top + height, 4).Grown(2), team::kInk);
    canvas.Fill(Shape::RoundRect(cx - width / 2, top, cx + width / 2, top + height, 4), Rgb::Hex(0x1A1A1A));
    const float digitHeight = height * 0.55f;
    // Both scores are placed using the width of "72", each centred on its column at cx ± width /
    // 4.
    const float digitsWidth = Props::DigitsWidth("72", digitHeight);
    Props::Digits(canvas, "72", cx - width * 0.25f - digitsWidth / 2, top + height * 0.3f, digitHeight,
                  Rgb::Hex(0xFF3333), Rgb::Hex(0x330000));
    Props::Digits(canvas, "68", cx + width * 0.25f - digitsWidth / 2, top + height * 0.3f, digitHeight,
                  Rgb::Hex(0xFF3333), Rgb::Hex(0x330000));
    // The label cell is floored to whole pixels and never drops below 1. For a width of 200, the
    // height is 100, giving 100 × 0.14 / 7 × 1.2 = 2.4 and a cell of 2.
    const float cell = std::max(1.0f, std::floor(height * 0.14f / 7 * 1.2f));
    canvas.Fill(PixelFont::TextCentred("VARNO", cx - width * 0.25f, top + height * 0.08f, cell), team::kGold);
    canvas.Fill(PixelFont::TextCentred("GUEST", cx + width * 0.25f, top + height * 0.08f, cell), team::kGold);
}

// Fills a vertical gradient, then a lattice of crossed beams across the top 6% of the height. Each
// i draws an X one sixth of the width wide, and the loop runs from -4 to 11 so the crosses reach
// past both edges. Two horizontal bars close the lattice above and below. Beam thickness is w /
// 120 but at least 2, so a width of 600 gives 5.
void Rafters(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Linear(0, 0, Rgb::Hex(0x14142E), 0, h, Rgb::Hex(0x050505)));
    const float beam = std::max(2.0f, w / 120);
    for (int i = -4; i < 12; ++i) {
        const float x = i * w / 6;
        canvas.Fill(Shape::Segment({x, 0}, {x + w / 6, h * 0.06f}, beam), Rgb::Hex(0x333344));
        canvas.Fill(Shape::Segment({x + w / 6, 0}, {x, h * 0.06f}, beam), Rgb::Hex(0x333344));
    }
    canvas.Fill(Shape::Rect(0, 0, w, beam * 1.5f), Rgb::Hex(0x333344));
    canvas.Fill(Shape::Rect(0, h * 0.06f, w, h * 0.06f + beam * 1.5f), Rgb::Hex(0x333344));
}
}  // namespace

// Layers from far to near: dark fill and crowd in the band 0.1h–0.5h, then the advertising boards
// at 0.5h–0.57h. Next come the floor, the court with its lines, the roof lights with their beams
// and the hanging scoreboard, and last three players, each with its shadow.
Canvas Showpieces::Arena(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    canvas.Fill(Rgb::Hex(0x0A0A1A));
    Motifs::Crowd(canvas, {0, h * 0.1f, w, h * 0.5f}, 147, 6.5f);
    // Boards round the court.
    canvas.Fill(Shape::Rect(0, h * 0.5f, w, h * 0.57f), team::kRed);
    // Four words, one centred in each quarter of the width (0.125, 0.375, 0.625 and 0.875 of w),
    // alternating white and gold. Each text top sits 7 pixels above the board's middle line at
    // 0.535h.
    for (int i = 0; i < 4; ++i) {
        const char* text = i % 2 == 0 ? "VARNO" : "72";
        const float cell = 2;
        canvas.Fill(PixelFont::TextCentred(text, w * (0.125f + 0.25f * i), h * 0.535f - 7, cell),
                    i % 2 == 0 ? team::kWhite : team::kGold);
    }
    canvas.Fill(Shape::Rect(0, h * 0.57f, w, h), Rgb::Hex(0x331A00));
    // A trapezoid that narrows towards its top edge at 0.58h. Its bottom corners lie outside the
    // picture, at 1.1h and beyond both sides, so only the top edge and the two slanting sides of
    // the 3-pixel white outline appear.
    const Shape court = Shape::Polygon(
        {{w * 0.08f, h * 0.58f}, {w * 0.92f, h * 0.58f}, {w * 1.25f, h * 1.1f}, {-w * 0.25f, h * 1.1f}});
    canvas.Fill(court, Paint::Linear(0, h * 0.58f, team::kDarkWood, 0, h, team::kWood));
    canvas.Fill(court.Outline(3), team::kWhite);
    canvas.Fill(Shape::Segment({w / 2, h * 0.58f}, {w / 2, h}, 3), team::kWhite);
    canvas.Fill(Shape::Ellipse(w / 2, h * 0.75f, w * 0.13f, h * 0.055f), team::kRed, 0.7f);
    canvas.Fill(Shape::Ellipse(w / 2, h * 0.75f, w * 0.13f, h * 0.055f).Outline(3), team::kWhite);
    // Lights in the roof and their beams onto the court.
    for (int i = 0; i < 6; ++i) {
        // 0.08 + 0.168 × 5 = 0.92, so the six lights span exactly the court's top edge, from 0.08w
        // to 0.92w.
        const float x = w * (0.08f + 0.168f * i);
        Motifs::LightBeams(canvas, x, h * 0.05f, 1, 0, h * 0.9f, Rgb::Hex(0xFFFFCC), 0.18f);
        // The wide halo at 0.35 goes down first and the solid white core over it.
        canvas.Fill(Shape::Circle(x, h * 0.05f, 9), Rgb::Hex(0xFFFFCC), 0.35f);
        canvas.Fill(Shape::Circle(x, h * 0.05f, 5), team::kWhite);
    }
    HangingScoreboard(canvas, w / 2, h * 0.08f, w * 0.28f);
    // Uses roster entries 0, 4 and 5, so the roster must hold at least six players.
    const auto& players = Roster::Players();
    const float height = h * 0.3f;
    Shadow(canvas, w * 0.3f, h * 0.86f, height * 0.22f, height * 0.03f);
    Figure::Draw(canvas, SpecFor(players[4], w * 0.3f, h * 0.86f, height, Pose::Dribble, Roster::HomeKit()));
    Shadow(canvas, w * 0.66f, h * 0.8f, height * 0.2f, height * 0.03f);
    // The opponent reuses player 5's looks in the away kit, then has its number replaced and is
    // mirrored whatever the roster says. Its height is 0.92 of the base height, while the third
    // figure gets 1.05.
    FigureSpec rival =
        SpecFor(players[5], w * 0.66f, h * 0.8f, height * 0.92f, Pose::Reach, Roster::AwayKit());
    rival.number = "8";
    rival.mirrored = true;
    Figure::Draw(canvas, rival);
    Shadow(canvas, w * 0.86f, h * 0.94f, height * 0.2f, height * 0.03f);
    Figure::Draw(canvas,
                 SpecFor(players[0], w * 0.86f, h * 0.94f, height * 1.05f, Pose::Stride, Roster::HomeKit()));
    return canvas;
}

// The banner is a pentagon whose lower point sits at (w/2, 0.96h), hung below the rafters and a
// fan of light beams. Its border bands, rod, crest, title lines and years are stacked on it in
// that order.
Canvas Showpieces::ChampionsBanner(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    Rafters(canvas, w, h);
    Motifs::LightBeams(canvas, w * 0.5f, -h * 0.05f, 5, 40, h * 1.1f, Rgb::Hex(0xCCCCFF), 0.12f);
    const float left = w * 0.14f;
    const float right = w * 0.86f;
    const float top = h * 0.1f;
    // The rod and the cords it hangs from.
    canvas.Fill(Shape::Segment({left + 20, h * 0.065f}, {w / 2, h * 0.02f}, 2), team::kSilver);
    canvas.Fill(Shape::Segment({right - 20, h * 0.065f}, {w / 2, h * 0.02f}, 2), team::kSilver);
    const Shape banner = Shape::Polygon(
        {{left, top}, {right, top}, {right, h * 0.84f}, {w / 2, h * 0.96f}, {left, h * 0.84f}});
    // The shadow is the same pentagon moved 6 pixels right and down, filled before the banner so
    // only the offset sliver stays visible.
    canvas.Fill(banner.Moved(6, 6), team::kBlack, 0.5f);
    canvas.Fill(banner, Paint::Linear(left, 0, team::kRed, right, 0, Mix(team::kRed, team::kBlack, 0.3f)));
    canvas.Fill(banner.Grown(-8).Outline(8), team::kGold);
    canvas.Fill(banner.Grown(-20).Outline(2), team::kWhite);
    // The rod extends 14 pixels past the banner on each side. Its ink copy, grown by 1, is filled
    // first beneath the silver gradient.
    canvas.Fill(Shape::RoundRect(left - 14, top - 8, right + 14, top + 6, 6).Grown(1), team::kInk);
    canvas.Fill(Shape::RoundRect(left - 14, top - 8, right + 14, top + 6, 6),
                Paint::Linear(0, top - 8, team::kSilver, 0, top + 6, team::kGrey));
    Motifs::Crest(canvas, w / 2, h * 0.14f, w * 0.34f, team::kDarkRed, team::kGold);
    // Text is stacked downwards from 0.44h. After each label, y advances by that label's
    // pixel-font height plus a fixed gap (16, then 22, then 14 per year), so lines cannot overlap
    // whatever cell CellToFit picks.
    float y = h * 0.44f;
    const float bigCell = PixelFont::CellToFit("VARNO", (right - left) * 0.78f, 14);
    Motifs::Label(canvas, "VARNO", w / 2, y, bigCell, team::kGold, team::kInk, bigCell * 0.5f);
    y += PixelFont::Height(bigCell) + 16;
    const float cell = PixelFont::CellToFit("CHAMPIONS", (right - left) * 0.8f, 5);
    Motifs::ShadowLabel(canvas, "CHAMPIONS", w / 2, y, cell, team::kWhite, team::kDarkRed);
    y += PixelFont::Height(cell) + 22;
    // Each year sits between two stars 88 pixels either side of the centre, lowered to the middle
    // of a cell-5 text row. The five years add 5 × (Height(5) + 14) to y.
    for (const char* year : {"1972", "1978", "1984", "1990", "1996"}) {
        Motifs::Star(canvas, w / 2 - 88, y + PixelFont::Height(5) / 2, 9, team::kGold);
        Motifs::Star(canvas, w / 2 + 88, y + PixelFont::Height(5) / 2, 9, team::kGold);
        Motifs::ShadowLabel(canvas, year, w / 2, y, 5, team::kGold, team::kDarkRed);
        y += PixelFont::Height(5) + 14;
    }
    Motifs::Ball(canvas, w / 2, h * 0.905f, w * 0.065f, 0.3f);
    return canvas;
}

// Poses twelve players in two rows of six. The back row (roster entries 6 to 11) is drawn first,
// then a bench strip across 0.62h–0.68h that covers their feet at 0.66h, then the front row
// (entries 0 to 5) with shadows. The roster must therefore hold at least twelve players.
Canvas Showpieces::TeamPhoto(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    canvas.Fill(Paint::Radial(w / 2, h * 0.4f, w * 0.75f, Rgb::Hex(0x6699CC), Rgb::Hex(0x112244)));
    canvas.Fill(Shape::Rect(0, h * 0.74f, w, h),
                Paint::Linear(0, h * 0.74f, team::kDarkWood, 0, h, team::kWood));
    Motifs::Label(canvas, "VARNO 1996", w / 2, h * 0.035f, 5, team::kWhite, team::kInk, 3);
    const float cell = 2;
    canvas.Fill(PixelFont::TextCentred("THE SQUAD", w / 2, h * 0.035f + PixelFont::Height(5) + 8, cell),
                team::kGold);
    const auto& players = Roster::Players();
    // Centres are w/2 + (i - 2.5) × spacing for i = 0..5, symmetric about the middle. With w =
    // 620, the spacing is 100 and the centres run 60, 160, … 560.
    const float spacing = w / 6.2f;
    // The back row stands on a bench behind the front row.
    for (int i = 0; i < 6; ++i) {
        const Player& player = players[6 + i];
        FigureSpec desc = SpecFor(player, w / 2 + (i - 2.5f) * spacing, h * 0.66f, h * 0.36f, Pose::Stand,
                                  Roster::HomeKit());
        // Mirroring is cleared for every figure in the photo, overriding the roster's value.
        desc.mirrored = false;
        Figure::Draw(canvas, desc);
    }
    canvas.Fill(Shape::Rect(0, h * 0.62f, w, h * 0.68f), Rgb::Hex(0x663300));
    for (int i = 0; i < 6; ++i) {
        const Player& player = players[i];
        const float x = w / 2 + (i - 2.5f) * spacing;
        Shadow(canvas, x, h * 0.975f, h * 0.06f, h * 0.012f);
        FigureSpec desc =
            SpecFor(player, x, h * 0.975f, h * 0.38f, i == 2 ? Pose::Hold : Pose::Stand, Roster::HomeKit());
        desc.mirrored = false;
        Figure::Draw(canvas, desc);
    }
    return canvas;
}

// A stand-alone scoreboard: a gold rim made by filling the rounded panel grown by 2 before the
// dark panel itself, and four corner rivets. It also holds score columns at 0.26w and 0.74w, a
// clock centred below them, and period and foul counters at 0.17w and 0.83w.
Canvas Showpieces::Scoreboard(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    canvas.Fill(Paint::Linear(0, 0, team::kRed, 0, h, team::kDarkRed));
    canvas.Fill(Shape::RoundRect(8, 8, w - 8, h - 8, 6).Grown(2), team::kGold);
    canvas.Fill(Shape::RoundRect(8, 8, w - 8, h - 8, 6), Rgb::Hex(0x0D0D0D));
    for (float x : {4.0f, w - 4}) {
        for (float y : {4.0f, h - 4}) {
            canvas.Fill(Shape::Circle(x, y, 2.5f), team::kSilver);
        }
    }
    const float labelCell = 2;
    canvas.Fill(PixelFont::TextCentred("VARNO", w * 0.26f, 18, labelCell), team::kWhite);
    canvas.Fill(PixelFont::TextCentred("GUEST", w * 0.74f, 18, labelCell), team::kWhite);
    const float digitHeight = h * 0.36f;
    // The guest score is also placed with the width of "72", so both numbers start the same
    // distance left of their column centres.
    const float scoreWidth = Props::DigitsWidth("72", digitHeight);
    const Rgb amber = Rgb::Hex(0xFFAA00);
    const Rgb dim = Rgb::Hex(0x2A1A00);
    Props::Digits(canvas, "72", w * 0.26f - scoreWidth / 2, 38, digitHeight, amber, dim);
    Props::Digits(canvas, "68", w * 0.74f - scoreWidth / 2, 38, digitHeight, amber, dim);
    const float clockHeight = h * 0.16f;
    const float clockWidth = Props::DigitsWidth("0:00", clockHeight);
    Props::Digits(canvas, "0:00", w / 2 - clockWidth / 2, h * 0.64f, clockHeight, Rgb::Hex(0x33FF33),
                  Rgb::Hex(0x003300));
    canvas.Fill(PixelFont::TextCentred("PERIOD", w * 0.17f, h * 0.66f, labelCell), team::kWhite);
    // Each single digit starts 0.3 × clockHeight left of its column centre, below its label.
    Props::Digits(canvas, "4", w * 0.17f - clockHeight * 0.3f, h * 0.73f, clockHeight, amber, dim);
    canvas.Fill(PixelFont::TextCentred("FOULS", w * 0.83f, h * 0.66f, labelCell), team::kWhite);
    Props::Digits(canvas, "2", w * 0.83f - clockHeight * 0.3f, h * 0.73f, clockHeight, amber, dim);
    Motifs::Label(canvas, "FINAL", w / 2, h * 0.87f, 2, team::kGold, team::kDarkRed, 1);
    return canvas;
}

// The sunburst and the glow circle share the centre (w/2, 0.55h). The lambda passed to Fill gives
// 0.5 at that centre, falling linearly to 0 at the circle's radius of 0.45h; halfway out it is
// 0.25.
Canvas Showpieces::TrophyNight(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    Motifs::Sunburst(canvas, w / 2, h * 0.55f, 28, Rgb::Hex(0x330066), Rgb::Hex(0x1A0033));
    canvas.Fill(Shape::Circle(w / 2, h * 0.55f, h * 0.45f), Rgb::Hex(0xFFEE99), [=](float x, float y) {
        return 0.5f * std::max(0.0f, 1.0f - std::hypot(x - w / 2, y - h * 0.55f) / (h * 0.45f));
    });
    Motifs::Confetti(canvas, 159, 90, {team::kGold, team::kRed, team::kWhite, team::kSky}, 5);
    Props::Trophy(canvas, w / 2, h * 0.97f, h * 0.72f, team::kGold);
    Motifs::Ribbon(canvas, "CHAMPIONS", w / 2, h * 0.11f, w * 0.6f, h * 0.11f, team::kRed, team::kDarkRed,
                   team::kGold);
    // side runs -1 then +1, so each ball and star has a partner mirrored about w/2, and the ball's
    // last argument flips sign with it.
    for (int side = -1; side <= 1; side += 2) {
        Motifs::Ball(canvas, w / 2 + side * w * 0.33f, h * 0.84f, h * 0.08f, side * 0.3f);
        Motifs::Star(canvas, w / 2 + side * w * 0.3f, h * 0.42f, 14, team::kGold);
    }
    return canvas;
}

Canvas Showpieces::Welcome(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    // Bright everywhere: the spotlights show this picture a circle at a time.
    Motifs::Sunburst(canvas, w / 2, h * 0.5f, 24, team::kRed, Rgb::Hex(0x990000), 3);
    canvas.Vignette(0.55f);
    Motifs::Confetti(canvas, 143, 70, {team::kGold, team::kWhite, Rgb::Hex(0xFF9999)}, 4);
    // Sixteen stars sit on an ellipse with radii 0.41w and 0.37h around (w/2, 0.52h), alternating
    // sizes 11 and 7. angle × 57.3 turns radians into degrees, so star 4 sits straight below the
    // centre, turned by about 90.
    for (int i = 0; i < 16; ++i) {
        const float angle = 2 * kPi * i / 16;
        Motifs::Star(canvas, w / 2 + std::cos(angle) * w * 0.41f, h * 0.52f + std::sin(angle) * h * 0.37f,
                     i % 2 == 0 ? 11 : 7, team::kGold, angle * 57.3f);
    }
    // Both labels fit their text to a share of the width (0.62 and 0.7) with CellToFit. The last
    // Label argument scales with the chosen cell.
    const float welcomeCell = PixelFont::CellToFit("WELCOME", w * 0.62f, 6);
    Motifs::Label(canvas, "WELCOME", w / 2, h * 0.05f, welcomeCell, team::kGold, team::kInk,
                  welcomeCell * 0.6f);
    Motifs::Crest(canvas, w / 2, h * 0.26f, w * 0.38f, team::kRed, team::kGold);
    const float cell = PixelFont::CellToFit("GO VARNO 72!", w * 0.7f, 4);
    Motifs::Label(canvas, "GO VARNO 72!", w / 2, h * 0.86f, cell, team::kWhite, team::kInk, cell * 0.6f);
    return canvas;
}

// Sunburst, vignette and a crest whose width comes from the height (0.52h) rather than the width.
Canvas Showpieces::DialogBadge(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    Motifs::Sunburst(canvas, w / 2, h * 0.55f, 16, team::kRed, Rgb::Hex(0x990000));
    canvas.Vignette(0.5f);
    Motifs::Crest(canvas, w / 2, h * 0.2f, h * 0.52f, team::kRed, team::kGold);
    return canvas;
}

// Lays a frame in fixed pixels over red stripes: gold bands 10 pixels tall at top and bottom, each
// edged on its inner side by a 3-pixel ink line. Crests sit 50 pixels in from both sides, and two
// text lines are placed at y 24 and 62.
Canvas Showpieces::Farewell(const PictureAsset& picture) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    Canvas canvas(picture.width, picture.height);
    canvas.Fill(Paint::Stripes(60, 22, team::kRed, Rgb::Hex(0xB30000)));
    canvas.Fill(Shape::Rect(0, 0, w, 10), team::kGold);
    canvas.Fill(Shape::Rect(0, h - 10, w, h), team::kGold);
    canvas.Fill(Shape::Rect(0, 10, w, 13), team::kInk);
    canvas.Fill(Shape::Rect(0, h - 13, w, h - 10), team::kInk);
    const float crestWidth = 54;
    Motifs::Crest(canvas, 50, 32, crestWidth, team::kRed, team::kGold);
    Motifs::Crest(canvas, w - 50, 32, crestWidth, team::kRed, team::kGold);
    Motifs::Label(canvas, "THANK YOU, FANS!", w / 2, 24, 3, team::kGold, team::kInk, 2);
    Motifs::Label(canvas, "SEE YOU NEXT SEASON", w / 2, 62, 2, team::kWhite, team::kInk, 1.5f);
    // Five stars 30 pixels apart, centred on w/2; the middle one (i == 2) is larger.
    for (int i = 0; i < 5; ++i) {
        Motifs::Star(canvas, w / 2 + (i - 2) * 30.0f, 96, i == 2 ? 9 : 6, team::kGold);
    }
    return canvas;
}
