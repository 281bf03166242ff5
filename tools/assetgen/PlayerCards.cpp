/*
 * Paints one player card. The picture id selects a CardDesign, which names a roster player, a
 * backdrop kind with its colours, and the frame, plate and lettering colours. CardLayout derives
 * all proportions from the picture size once, and each Draw step reads them. Paint fills the
 * backdrop first, then draws the player, the name plate, the frame and the header. This order
 * matters because each fill covers what came before: the frame trims anything that spills past the
 * border, and the header sits on top of the frame.
 */
#include "PlayerCards.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Motifs.h"
#include "PixelFont.h"
#include "Roster.h"
#include "TeamColours.h"

namespace {
// Appearance of one card, keyed by the picture it paints.
struct CardDesign {
    int pictureId;
    // Read through Roster::Players().at, so an index past the roster throws std::out_of_range
    // instead of reading past the end.
    int player;  // index into the roster
    Backdrop backdrop;
    BackdropColours colours;
    Rgb frame;
    Rgb plate;
    Rgb plateLettering;
};

// Card designs listed in no particular order of picture id. DesignFor searches the table linearly,
// so ids need not be contiguous.
const CardDesign kCards[] = {
    {144, 0, Backdrop::Sunburst, {team::kRed, Rgb::Hex(0xFF9900)}, team::kGold, team::kInk, team::kGold},
    {146, 1, Backdrop::Stripes, {team::kNavy, team::kBlue}, team::kSilver, team::kRed, team::kWhite},
    {148,
     2,
     Backdrop::Halftone,
     {team::kPurple, Rgb::Hex(0xCC66CC)},
     team::kWhite,
     team::kPurple,
     team::kWhite},
    {149, 3, Backdrop::Rings, {team::kTeal, Rgb::Hex(0x33CCCC)}, team::kInk, team::kGold, team::kInk},
    {150,
     4,
     Backdrop::Spotlight,
     {Rgb::Hex(0x202030), Rgb::Hex(0xFFFF99)},
     team::kRed,
     team::kWhite,
     team::kRed},
    {151, 5, Backdrop::Crowd, {team::kWood, team::kDarkWood}, team::kBlue, team::kBlue, team::kWhite},
    {152,
     6,
     Backdrop::Diamonds,
     {team::kGreen, Rgb::Hex(0x33CC66)},
     team::kWhite,
     team::kGreen,
     team::kWhite},
    {156, 7, Backdrop::Pinstripes, {team::kWhite, Rgb::Hex(0xDDDDDD)}, team::kRed, team::kRed, team::kGold},
    {158, 8, Backdrop::Starfield, {team::kNavy, team::kGold}, team::kGold, team::kNavy, team::kGold},
    {145, 9, Backdrop::Chevrons, {team::kOrange, team::kGold}, team::kInk, team::kInk, team::kOrange},
    {157,
     10,
     Backdrop::Marble,
     {team::kDarkRed, Rgb::Hex(0xCC3333)},
     team::kSilver,
     team::kSilver,
     team::kDarkRed},
    {160, 11, Backdrop::CourtFloor, {team::kWood, team::kDarkWood}, team::kRed, team::kRed, team::kWhite},
};

// Ids that are not in the table throw std::logic_error, which stops generation instead of
// producing a blank card.
const CardDesign& DesignFor(int pictureId) {
    for (const CardDesign& design : kCards) {
        if (design.pictureId == pictureId) {
            return design;
        }
    }
    throw std::logic_error("no player card for picture " + std::to_string(pictureId));
}

std::string Upper(std::string text) {
    // Each char goes through unsigned char before std::toupper, so bytes above 127 do not cause
    // undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

class CardLayout {
public:
    // All sizes scale with the picture, with pixel floors for small cards. For a 200 x 300 card:
    // border = 7, plateHeight = 48, plateTop = 300 - 7 - 48 = 245, and headerHeight = max(14, 24)
    // = 24.
    CardLayout(float width, float height)
        : w(width),
          h(height),
          border(std::max(3.0f, width * 0.035f)),
          plateHeight(height * 0.16f),
          plateTop(height - border - plateHeight),
          headerHeight(std::max(14.0f, height * 0.08f)) {}

    float w, h, border, plateHeight, plateTop, headerHeight;
};

// Paints the frame colour over everything outside a rounded window inset by the border, then inks
// the window's edge. Anything drawn earlier that reaches into the border is hidden.
void DrawFrame(Canvas& canvas, const CardLayout& layout, Rgb frame) {
    const float w = layout.w;
    const float h = layout.h;
    const float b = layout.border;
    const Shape window = Shape::RoundRect(b, b, w - b, h - b, b * 1.5f);
    canvas.Fill(Shape::Rect(0, 0, w, h).Subtract(window), frame);
    canvas.Fill(window.Outline(std::max(1.0f, b * 0.35f)), team::kInk);
}

void DrawHeader(Canvas& canvas, const CardLayout& layout, const Player& player, const CardDesign& design) {
    // The number disc's radius follows the header height. Its centre sits 1.15 radii in from the
    // border on both axes, leaving a small gap between the disc and the frame.
    const float r = layout.headerHeight * 0.72f;
    const float cx = layout.border + r * 1.15f;
    const float cy = layout.border + r * 1.15f;
    canvas.Fill(Shape::Circle(cx, cy, r).Grown(2), team::kInk);
    canvas.Fill(Shape::Circle(cx, cy, r), design.frame);
    const std::string number = player.number;
    // The number fits 1.4 radii of width, and its glyph height is capped at 1.2 radii (cell * 7 <=
    // 1.2r). Vertical centring then uses the fitted height.
    const float cell = PixelFont::CellToFit(number, r * 1.4f, r * 1.2f / PixelFont::kGlyphHeight);
    // Chooses ink or white lettering by the disc colour's channel sum. A sum above 500 counts as
    // light enough for dark lettering.
    canvas.Fill(PixelFont::TextCentred(number, cx, cy - PixelFont::Height(cell) / 2, cell),
                design.frame.r + design.frame.g + design.frame.b > 500 ? team::kInk : team::kWhite);
    const char* team = "VARNO";
    // The team name gets at most 40% of the card width. Its cell is capped at headerHeight / 9, so
    // its glyph height stays under the header height.
    const float teamCell = PixelFont::CellToFit(team, layout.w * 0.4f, layout.headerHeight / 9);
    // The x is computed as the text's centre, placing the name against the right border about 0.4
    // radii inside it, level with the disc's centre.
    Motifs::Label(canvas, team, layout.w - layout.border - PixelFont::Width(team, teamCell) / 2 - r * 0.4f,
                  cy - PixelFont::Height(teamCell) / 2, teamCell, team::kWhite, team::kInk,
                  std::max(1.0f, teamCell * 0.6f));
}

// Fills the name plate across the bottom of the window and tops it with a frame-coloured strip at
// least 2 pixels tall. It then stacks first name, surname and position down the plate.
void DrawPlate(Canvas& canvas, const CardLayout& layout, const Player& player, const CardDesign& design) {
    const float b = layout.border;
    const float top = layout.plateTop;
    const Shape plate = Shape::Rect(b, top, layout.w - b, layout.h - b);
    canvas.Fill(plate, design.plate);
    canvas.Fill(Shape::Rect(b, top, layout.w - b, top + std::max(2.0f, b * 0.5f)), design.frame);
    const std::string surname = Upper(player.surname);
    const std::string first = Upper(player.firstName);
    const std::string position = Upper(player.position);
    const float inner = layout.w - 2 * b;
    // The surname sets the scale. It may use 90% of the inner width, with its glyph height capped
    // at 42% of the plate height. The other two lines use a cell 55% of that size, rounded down
    // and never under 1 pixel.
    const float bigCell = PixelFont::CellToFit(surname, inner * 0.9f, layout.plateHeight * 0.42f / 7);
    const float smallCell = std::max(1.0f, std::floor(bigCell * 0.55f));
    float y = top + layout.plateHeight * 0.1f;
    canvas.Fill(PixelFont::TextCentred(first, layout.w / 2, y, smallCell), design.plateLettering);
    y += PixelFont::Height(smallCell) + smallCell * 2;
    Motifs::ShadowLabel(canvas, surname, layout.w / 2, y, bigCell, design.plateLettering,
                        Mix(design.plate, team::kBlack, 0.5f));
    y += PixelFont::Height(bigCell) + smallCell * 2;
    // Long plates can overflow. The position line is drawn only if its bottom would stay above the
    // inner edge of the frame, and otherwise it is left out.
    if (y + PixelFont::Height(smallCell) < layout.h - b) {
        canvas.Fill(PixelFont::TextCentred(position, layout.w / 2, y, smallCell),
                    Mix(design.plateLettering, design.plate, 0.3f));
    }
}

// Places the figure between the header and the plate and scales it to fit both the vertical space
// and the inner width.
void DrawPlayer(Canvas& canvas, const CardLayout& layout, const Player& player) {
    const float top = layout.border + layout.headerHeight * 1.2f;
    const float bottom = layout.plateTop - layout.h * 0.015f;
    const float reach = Figure::Reach(player.pose);
    // The height is the smaller of two limits: the free height divided by (pose reach + 0.02), and
    // the inner width divided by 0.82. A tall pose and a narrow card each shrink the figure.
    const float height = std::min((bottom - top) / (reach + 0.02f), (layout.w - 2 * layout.border) / 0.82f);
    const float cx = layout.w / 2;
    // A flat black ellipse at the feet, filled before Figure::Draw so the figure stands on top of
    // it.
    canvas.Fill(Shape::Ellipse(cx, bottom - height * 0.01f, height * 0.28f, height * 0.035f), team::kBlack,
                0.45f);
    FigureSpec desc;
    desc.x = cx;
    desc.footY = bottom - height * 0.01f;
    desc.height = height;
    desc.pose = player.pose;
    desc.kit = player.kit;
    desc.skin = player.skin;
    desc.hairColour = player.hairColour;
    desc.hair = player.hair;
    desc.number = player.number;
    desc.mirrored = player.mirrored;
    Figure::Draw(canvas, desc);
}
}  // namespace

Canvas PlayerCards::Paint(const PictureAsset& picture) {
    const CardDesign& design = DesignFor(picture.id);
    const Player& player = Roster::Players().at(design.player);
    Canvas canvas(picture.width, picture.height);
    // The backdrop goes down first and fills the whole canvas. Every later step paints over it.
    Backdrops::Paint(canvas, design.backdrop, design.colours, static_cast<uint32_t>(picture.id));
    const CardLayout layout(static_cast<float>(picture.width), static_cast<float>(picture.height));
    // Player before plate and frame, so the plate covers the legs if they reach it and the frame
    // trims anything past the border. The header goes last so the number disc sits above the
    // frame.
    DrawPlayer(canvas, layout, player);
    DrawPlate(canvas, layout, player, design);
    DrawFrame(canvas, layout, design.frame);
    DrawHeader(canvas, layout, player, design);
    return canvas;
}
