/*
 * Draws the small pictures by table lookup. kVignettes pairs picture ids 163 to 190 with one
 * drawing function each, and Vignettes::Paint finds the entry for the asset's id, makes a Canvas
 * of the asset's size and passes the width and height as floats. Each drawing covers the whole
 * canvas with a background first, then layers props, motifs and text on top, sizing almost
 * everything as fractions of w and h. The number most drawings pass to Backdrops::Paint,
 * Motifs::Crowd or Paint::Noise equals their own id in the table; the shirt pictures pass w × h
 * instead.
 */
#include "Vignettes.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Backdrops.h"
#include "Motifs.h"
#include "PixelFont.h"
#include "Props.h"
#include "Roster.h"
#include "TeamColours.h"

namespace {
using Drawing = void (*)(Canvas& canvas, float w, float h);

// Fills the canvas rectangle minus a rectangle inset by width, leaving a border band that many
// pixels thick on every side. FlyingBall calls it last so the border lies over everything.
void Frame(Canvas& canvas, Rgb colour, float width) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    canvas.Fill(Shape::Rect(0, 0, w, h).Subtract(Shape::Rect(width, width, w - width, h - width)), colour);
}

void FlyingBall(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Radial(w * 0.65f, h * 0.45f, w, team::kSky, team::kBlue));
    // Five speed streaks stacked from 0.25h in steps of 0.12h, all ending at 0.48w beside the
    // ball. Their lengths cycle through 0.3w, 0.42w and 0.54w by i % 3.
    for (int i = 0; i < 5; ++i) {
        const float y = h * (0.25f + i * 0.12f);
        const float length = w * (0.3f + 0.12f * (i % 3));
        canvas.Fill(Shape::Segment({w * 0.5f - length, y}, {w * 0.48f, y}, h * 0.035f), team::kWhite, 0.8f);
    }
    Motifs::Ball(canvas, w * 0.64f, h * 0.5f, h * 0.32f, 0.4f);
    Frame(canvas, team::kWhite, 3);
}

void HomeTicket(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Stripes(-30, 14, team::kTeal, Rgb::Hex(0x007777)));
    Props::Ticket(canvas, {w * 0.05f, h * 0.1f, w * 0.95f, h * 0.88f}, Rgb::Hex(0xFFEEBB), team::kRed,
                  "VARNO-ROVERS", "ADMIT ONE  ROW 7");
}

void NumberOneFinger(Canvas& canvas, float w, float h) {
    Motifs::Sunburst(canvas, w / 2, h * 0.4f, 14, team::kGold, Rgb::Hex(0xFFEE66));
    Props::FoamFinger(canvas, w / 2, h * 0.97f, h * 0.9f, team::kRed, team::kWhite, "#1");
}

void LedBanner(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Linear(0, 0, Rgb::Hex(0x333333), 0, h, Rgb::Hex(0x111111)));
    const Shape panel = Shape::RoundRect(4, 4, w - 4, h - 4, 4);
    canvas.Fill(panel, Rgb::Hex(0x0A0A0A));
    const char* text = "GO VARNO!";
    // The cell is fitted by CellToFit to a width of w - 20, with (h - 14) / 7 as the other limit.
    // left and top then centre the text block on the canvas.
    const float cell = PixelFont::CellToFit(text, w - 20, (h - 14) / 7);
    const float left = w / 2 - PixelFont::Width(text, cell) / 2;
    const float top = h / 2 - PixelFont::Height(cell) / 2;
    // Every font cell lit as one round lamp; the dark lamps show faintly between letters.
    const Paint lamps([=](float x, float y) {
        // u and v count cells from the text's corner, and du and dv are offsets from the current
        // cell's centre. du² + dv² < 0.16 keeps a round dot of radius 0.4 cell, which is 1.6
        // pixels for a cell of 4.
        const float u = (x - left) / cell;
        const float v = (y - top) / cell;
        const float du = u - std::floor(u) - 0.5f;
        const float dv = v - std::floor(v) - 0.5f;
        return du * du + dv * dv < 0.16f ? Rgb::Hex(0xFFCC00) : Rgb::Hex(0x331A00);
    });
    // First pass: a rectangle wider than the text by one cell on each side, starting one cell
    // above it, filled with the same dot grid in unlit colours. This way every lamp position shows
    // even where no letter is. The second pass fills only the letter shapes with lit lamps.
    canvas.Fill(
        Shape::Rect(left - cell, top - cell, left + PixelFont::Width(text, cell) + cell, top + 8 * cell),
        Paint([=](float x, float y) {
            const float u = (x - left) / cell;
            const float v = (y - top) / cell;
            const float du = u - std::floor(u) - 0.5f;
            const float dv = v - std::floor(v) - 0.5f;
            return du * du + dv * dv < 0.16f ? Rgb::Hex(0x2A1400) : Rgb::Hex(0x0A0A0A);
        }));
    canvas.Fill(PixelFont::Text(text, left, top, cell), lamps);
}

void HoopAtNight(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Spotlight, {team::kNavy, Rgb::Hex(0xCCDDFF)}, 167);
    Props::Hoop(canvas, w / 2, h * 0.52f, w * 0.5f);
    // The ball a moment before it drops through.
    Motifs::Ball(canvas, w * 0.56f, h * 0.36f, w * 0.12f, 0.2f);
}

void SmallTrophy(Canvas& canvas, float w, float h) {
    Motifs::Sunburst(canvas, w / 2, h * 0.45f, 16, team::kRed, team::kDarkRed, 8);
    Props::Trophy(canvas, w / 2, h * 0.95f, h * 0.85f, team::kGold);
    Motifs::Star(canvas, w * 0.15f, h * 0.15f, 7, team::kGold);
    Motifs::Star(canvas, w * 0.85f, h * 0.2f, 5, team::kGold);
}

// Paints the backdrop, then a jersey in the player's own kit with number and surname. The jersey
// width is the smaller of 0.8w and 0.78h, so it fits either way round: a 100 × 80 canvas gives
// min(80, 62.4) = 62.4.
void ShirtWithName(Canvas& canvas, float w, float h, const Player& player, Backdrop backdrop,
                   BackdropColours colours) {
    Backdrops::Paint(canvas, backdrop, colours, static_cast<uint32_t>(w * h));
    std::string surname = player.surname;
    // The cast to unsigned char keeps bytes above 127 within the range toupper accepts.
    for (char& c : surname) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const float width = std::min(w * 0.8f, h * 0.78f);
    Props::Jersey(canvas, w / 2, h * 0.06f, width, player.kit, player.number, surname);
}

// Roster entries 0, 1 and 7 supply the home, away and gold shirts.
void HomeShirt(Canvas& canvas, float w, float h) {
    ShirtWithName(canvas, w, h, Roster::Players()[0], Backdrop::Stripes,
                  {Rgb::Hex(0x99CCFF), Rgb::Hex(0xCCE5FF)});
}

void AwayShirt(Canvas& canvas, float w, float h) {
    ShirtWithName(canvas, w, h, Roster::Players()[1], Backdrop::Rings, {team::kRed, team::kDarkRed});
}

void GoldShirt(Canvas& canvas, float w, float h) {
    ShirtWithName(canvas, w, h, Roster::Players()[7], Backdrop::Diamonds,
                  {Rgb::Hex(0x1A1A1A), Rgb::Hex(0x333333)});
}

void CrestAtNight(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Starfield, {team::kBlack, team::kNavy}, 170);
    const float width = h * 0.55f;
    Motifs::Crest(canvas, w / 2, h * 0.14f, width, team::kRed, team::kGold);
}

void RedPennant(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Linear(0, 0, team::kSky, 0, h, Rgb::Hex(0xCCEEFF)));
    // Three clouds, each an ellipse joined with an offset circle. i % 2 alternates them between
    // 0.25h and 0.75h while x steps from 0.2w to 0.9w.
    for (int i = 0; i < 3; ++i) {
        const float cx = w * (0.2f + 0.35f * i);
        const float cy = h * (0.25f + 0.5f * (i % 2));
        canvas.Fill(Shape::Ellipse(cx, cy, w * 0.12f, h * 0.08f)
                        .Union(Shape::Circle(cx - w * 0.05f, cy - h * 0.05f, h * 0.09f)),
                    team::kWhite, 0.85f);
    }
    Props::Pennant(canvas, w * 0.08f, h * 0.12f, w * 0.86f, h * 0.6f, team::kRed, team::kGold, "VARNO",
                   team::kWhite);
}

void GoFinger(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Chevrons, {team::kPurple, Rgb::Hex(0x9966CC)}, 172);
    Props::FoamFinger(canvas, w / 2, h * 0.97f, h * 0.9f, team::kGold, team::kRed, "GO!");
}

void PopcornBox(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Halftone, {team::kTeal, Rgb::Hex(0x66CCCC)}, 173);
    Props::Popcorn(canvas, w / 2, h * 0.95f, h * 0.88f, team::kRed);
}

void Scoreboard(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Linear(0, 0, Rgb::Hex(0x444444), 0, h, Rgb::Hex(0x1A1A1A)));
    canvas.Fill(Shape::RoundRect(5, 5, w - 5, h - 5, 5), Rgb::Hex(0x0A0A0A));
    // Label cells are whole pixels: h / 40 floored and at least 1, so h = 120 gives 3.
    const float labelCell = std::max(1.0f, std::floor(h / 40));
    canvas.Fill(PixelFont::TextCentred("HOME", w * 0.27f, 10, labelCell), team::kWhite);
    canvas.Fill(PixelFont::TextCentred("GUEST", w * 0.73f, 10, labelCell), team::kWhite);
    const float digitHeight = h * 0.5f;
    const float top = h * 0.36f;
    // The guest score is centred on 0.73w using the width of "72" as well.
    const float homeWidth = Props::DigitsWidth("72", digitHeight);
    Props::Digits(canvas, "72", w * 0.27f - homeWidth / 2, top, digitHeight, Rgb::Hex(0xFF3333),
                  Rgb::Hex(0x330000));
    Props::Digits(canvas, "68", w * 0.73f - homeWidth / 2, top, digitHeight, Rgb::Hex(0xFF3333),
                  Rgb::Hex(0x330000));
    // The colon starts 0.12 × digitHeight left of the centre and takes gold for both colour
    // arguments.
    Props::Digits(canvas, ":", w / 2 - digitHeight * 0.12f, top, digitHeight, team::kGold, team::kGold);
}

void StarburstWin(Canvas& canvas, float w, float h) {
    Motifs::Sunburst(canvas, w / 2, h / 2, 18, team::kSky, Rgb::Hex(0x99DDFF));
    // A 14-point star with outer radius 0.48h and inner radius 0.32h. Its copy grown by 3 is
    // filled red underneath before the gold.
    const Shape burst = Motifs::StarShape(w / 2, h / 2, h * 0.48f, h * 0.32f, 14, -90);
    canvas.Fill(burst.Grown(3), team::kRed);
    canvas.Fill(burst, team::kGold);
    // The cell is fitted to a width of 0.62h with 0.3h / 7 as the other limit. The label's top
    // moves up by half the text height so the word centres on h/2.
    const float cell = PixelFont::CellToFit("WIN!", h * 0.62f, h * 0.3f / 7);
    Motifs::Label(canvas, "WIN!", w / 2, h / 2 - PixelFont::Height(cell) / 2, cell, team::kRed, team::kWhite,
                  cell * 0.6f);
}

void RedSneaker(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Linear(0, 0, Rgb::Hex(0xFFFFCC), 0, h, Rgb::Hex(0xFFCC66)));
    canvas.Fill(Shape::Ellipse(w / 2, h * 0.8f, w * 0.42f, h * 0.07f), team::kBlack, 0.35f);
    Props::Sneaker(canvas, w / 2, h * 0.52f, w * 0.82f, team::kRed, team::kGold);
}

void DefenseSign(Canvas& canvas, float w, float h) {
    Motifs::Crowd(canvas, {0, 0, w, h}, 178, 7);
    // A skewed board: its top edge rises from 0.18h at the left to 0.12h at the right, and its
    // bottom edge runs from 0.9h down to 0.86h. The ink copy grown by 2 goes underneath.
    const Shape board = Shape::Polygon(
        {{w * 0.1f, h * 0.18f}, {w * 0.9f, h * 0.12f}, {w * 0.92f, h * 0.86f}, {w * 0.08f, h * 0.9f}});
    canvas.Fill(board.Grown(2), team::kInk);
    canvas.Fill(board, Rgb::Hex(0xF2F2E6));
    const float cell = PixelFont::CellToFit("DEFENSE!", w * 0.7f, h * 0.45f / 7);
    Motifs::ShadowLabel(canvas, "DEFENSE!", w / 2, h / 2 - PixelFont::Height(cell) / 2, cell, team::kRed,
                        Rgb::Hex(0x999999));
}

void FinalsTicket(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Noise(179, 18, Rgb::Hex(0x660000), Rgb::Hex(0x990033)));
    Props::Ticket(canvas, {w * 0.05f, h * 0.1f, w * 0.95f, h * 0.88f}, Rgb::Hex(0xCCE5FF), team::kBlue,
                  "FINALS 1996", "GATE 7 SEAT 72");
}

void BallOnCourt(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::CourtFloor, {team::kWood, team::kDarkWood}, 180);
    // The lambda gives 0.45 at the centre, falling linearly to 0 at a distance of w/2; max keeps
    // it at 0 beyond that.
    canvas.Fill(Shape::Rect(0, 0, w, h), Rgb::Hex(0xFFFFCC), [=](float x, float y) {
        return 0.45f * std::max(0.0f, 1.0f - std::hypot(x - w / 2, y - h * 0.5f) / (w * 0.5f));
    });
    // The shadow ellipse sits 6 pixels right of the ball's centre, under its lower edge.
    canvas.Fill(Shape::Ellipse(w / 2 + 6, h * 0.78f, w * 0.28f, h * 0.06f), team::kBlack, 0.45f);
    Motifs::Ball(canvas, w / 2, h * 0.52f, w * 0.28f, -0.2f);
}

void RefereeWhistle(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Stripes(0, 16, team::kBlack, team::kWhite));
    canvas.Fill(Shape::Circle(w / 2, h / 2, h * 0.42f), team::kGreen);
    canvas.Fill(Shape::Circle(w / 2, h / 2, h * 0.42f).Outline(3), team::kInk);
    Props::Whistle(canvas, w * 0.45f, h * 0.55f, h * 0.4f, team::kSilver, team::kRed);
}

void GoldMedal(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Rings, {team::kNavy, Rgb::Hex(0x000099)}, 183);
    Props::Medal(canvas, w / 2, h * 0.66f, h * 0.27f, team::kGold, team::kRed, team::kWhite, "1ST");
}

void MiniArena(Canvas& canvas, float w, float h) {
    Motifs::Crowd(canvas, {0, h * 0.12f, w, h * 0.6f}, 184, 5);
    canvas.Fill(Shape::Rect(0, 0, w, h * 0.12f), Rgb::Hex(0x0A0A1A));
    const Shape court =
        Shape::Polygon({{w * 0.15f, h * 0.6f}, {w * 0.85f, h * 0.6f}, {w * 1.1f, h}, {-w * 0.1f, h}});
    // The floor rectangle goes down before the court, so the area outside the trapezoid's slanted
    // sides shows floor colour. The bottom corners reach past both picture edges.
    canvas.Fill(Shape::Rect(0, h * 0.6f, w, h), Rgb::Hex(0x331A00));
    canvas.Fill(court, Paint::Linear(0, h * 0.6f, team::kDarkWood, 0, h, team::kWood));
    canvas.Fill(Shape::Ellipse(w / 2, h * 0.78f, w * 0.16f, h * 0.06f).Outline(2), team::kWhite);
    canvas.Fill(Shape::Segment({w / 2, h * 0.6f}, {w / 2, h}, 2), team::kWhite);
    // Four lights from 0.15w in steps of 0.23w. Each white circle is filled before its beam, so
    // the beam lies over it.
    for (int i = 0; i < 4; ++i) {
        const float x = w * (0.15f + 0.23f * i);
        canvas.Fill(Shape::Circle(x, h * 0.06f, 4), team::kWhite);
        Motifs::LightBeams(canvas, x, h * 0.06f, 1, 0, h, Rgb::Hex(0xFFFFCC), 0.35f);
    }
}

void Megaphone(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Halftone, {team::kGold, team::kOrange}, 185);
    Props::Megaphone(canvas, w / 2, h / 2, w * 0.75f, team::kRed, team::kWhite, "GO!");
}

void RoundBadge(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Marble, {team::kDarkRed, Rgb::Hex(0x993333)}, 186);
    const float r = h * 0.45f;
    canvas.Fill(Shape::Circle(w / 2, h / 2, r + 3), team::kInk);
    canvas.Fill(Shape::Circle(w / 2, h / 2, r), team::kGold);
    canvas.Fill(Shape::Circle(w / 2, h / 2, r * 0.72f), team::kRed);
    canvas.Fill(Shape::Circle(w / 2, h / 2, r * 0.72f).Outline(2), team::kInk);
    // The lettering sits in the gold ring, above and below the ball.
    const float cell = std::max(1.0f, std::floor(r * 0.22f / PixelFont::kGlyphHeight));
    // 0.86r is halfway between the red disc's edge at 0.72r and the outer edge at r, so it is the
    // middle of the gold ring. Each text row is centred on it by subtracting half its height, and
    // the two stars sit on the same ring at either side.
    const float ringMiddle = r * 0.86f;
    canvas.Fill(
        PixelFont::TextCentred("VARNO", w / 2, h / 2 - ringMiddle - PixelFont::Height(cell) / 2, cell),
        team::kRed);
    canvas.Fill(PixelFont::TextCentred("1972", w / 2, h / 2 + ringMiddle - PixelFont::Height(cell) / 2, cell),
                team::kRed);
    Motifs::Ball(canvas, w / 2, h / 2, r * 0.5f, 0.3f);
    Motifs::Star(canvas, w / 2 - r * 0.86f, h / 2, r * 0.09f, team::kRed);
    Motifs::Star(canvas, w / 2 + r * 0.86f, h / 2, r * 0.09f, team::kRed);
}

void GoldPennant(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Starfield, {team::kNavy, team::kBlue}, 187);
    Props::Pennant(canvas, w * 0.08f, h * 0.14f, w * 0.86f, h * 0.6f, team::kGold, team::kRed, "72!",
                   team::kRed);
}

void TeamCap(Canvas& canvas, float w, float h) {
    canvas.Fill(Paint::Radial(w / 2, h / 2, w * 0.8f, team::kWhite, team::kSilver));
    canvas.Fill(Shape::Ellipse(w / 2, h * 0.8f, w * 0.4f, h * 0.06f), team::kBlack, 0.3f);
    Props::Cap(canvas, w / 2, h * 0.68f, w * 0.9f, team::kRed, team::kGold, "V");
}

void DrinkCup(Canvas& canvas, float w, float h) {
    Backdrops::Paint(canvas, Backdrop::Diamonds, {team::kOrange, Rgb::Hex(0xFF9933)}, 189);
    Props::Cup(canvas, w / 2, h * 0.95f, h * 0.86f, team::kRed, "VARNO");
}

void SeventyTwoSticker(Canvas& canvas, float w, float h) {
    // Built like StarburstWin, with 12 points, an ink underlay and the text fitted to a width of
    // 0.5h.
    Motifs::Sunburst(canvas, w / 2, h / 2, 16, team::kRed, team::kWhite, 11);
    const Shape burst = Motifs::StarShape(w / 2, h / 2, h * 0.46f, h * 0.36f, 12, -90);
    canvas.Fill(burst.Grown(3), team::kInk);
    canvas.Fill(burst, team::kGold);
    const float cell = PixelFont::CellToFit("72", h * 0.5f, h * 0.42f / 7);
    Motifs::Label(canvas, "72", w / 2, h / 2 - PixelFont::Height(cell) / 2, cell, team::kRed, team::kInk,
                  cell * 0.5f);
}

// Pairs a picture id with the function that draws it.
struct Vignette {
    int pictureId;
    Drawing draw;
};

// Ids run from 163 to 190 with no gaps, 28 entries. Paint takes the first match, so a repeated id
// would never reach its later entry.
const Vignette kVignettes[] = {
    {163, FlyingBall},   {164, HomeTicket},   {165, NumberOneFinger}, {166, LedBanner},
    {167, HoopAtNight},  {168, SmallTrophy},  {169, HomeShirt},       {170, CrestAtNight},
    {171, RedPennant},   {172, GoFinger},     {173, PopcornBox},      {174, Scoreboard},
    {175, AwayShirt},    {176, StarburstWin}, {177, RedSneaker},      {178, DefenseSign},
    {179, FinalsTicket}, {180, BallOnCourt},  {181, GoldShirt},       {182, RefereeWhistle},
    {183, GoldMedal},    {184, MiniArena},    {185, Megaphone},       {186, RoundBadge},
    {187, GoldPennant},  {188, TeamCap},      {189, DrinkCup},        {190, SeventyTwoSticker},
};
}  // namespace

// Searches the table in order and creates the Canvas only once a match is found. An id missing
// from the table throws std::logic_error naming that id.
Canvas Vignettes::Paint(const PictureAsset& picture) {
    for (const Vignette& vignette : kVignettes) {
        if (vignette.pictureId == picture.id) {
            Canvas canvas(picture.width, picture.height);
            vignette.draw(canvas, static_cast<float>(picture.width), static_cast<float>(picture.height));
            return canvas;
        }
    }
    throw std::logic_error("no vignette for picture " + std::to_string(picture.id));
}
