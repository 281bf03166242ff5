/*
 * Draws props for the pictures onto a Canvas, each scaled from a size or box the caller gives.
 * Most props follow one pattern: the shape is grown by an ink width from InkFor and filled in team
 * ink, then the shape itself is filled on top, leaving a dark outline. Fills overwrite in call
 * order, so parts meant to sit behind others are drawn first. Lettering is sized with
 * PixelFont::CellToFit against the room each prop offers. Digits and DigitsWidth share the same
 * per-character advances so callers can measure a scoreboard before drawing it.
 */
#include "Props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Motifs.h"
#include "PixelFont.h"
#include "TeamColours.h"

namespace {
// Thin wrapper over Shape::Grown, used by Inked for the outline pass.
Shape Inflate(const Shape& shape, float by) {
    return shape.Grown(by);
}

// Draws the grown shape in ink first, then the shape on top. Reversing the two fills would cover
// the shape with a solid ink blob.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float ink) {
    canvas.Fill(Inflate(shape, ink), team::kInk);
    canvas.Fill(shape, paint);
}

// Outline width is 2.5% of the prop's size and never under 1 pixel. For example, a 120-pixel
// trophy gets 3-pixel ink.
float InkFor(float size) {
    return std::max(1.0f, size * 0.025f);
}

Paint Metal(Rgb metal, float left, float right) {
    // A bright band just left of centre reads as polished metal.
    const Rgb light = Mix(metal, team::kWhite, 0.6f);
    const Rgb dark = Mix(metal, team::kBlack, 0.35f);
    // The span is at least 1 pixel, so a zero-width range cannot divide by zero.
    const float span = std::max(1.0f, right - left);
    return Paint([=](float x, float) {
        // t runs from 0 at left to 1 at right. It is clamped for the darkening term but not for
        // the shine term.
        const float t = (x - left) / span;
        // A Gaussian bump centred at t = 0.32 with width 0.12. At t = 0.32 the shine is 1 (full
        // highlight), and at t = 0.56 it is exp(-4), about 0.02. The colour also darkens steadily
        // toward the right edge.
        const float shine = std::exp(-std::pow((t - 0.32f) / 0.12f, 2.0f));
        return Mix(Mix(metal, dark, std::clamp(t, 0.0f, 1.0f)), light, shine);
    });
}

// Segments a to g of a seven-segment digit, as on every scoreboard.
constexpr std::array<uint8_t, 10> kSegmentsOn = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws one seven-segment digit cell 0.55 tall-units wide, whatever the digit. Unlit segments are
// drawn too, in the unlit colour. A digit of -1 lights none of them.
void SegmentDigit(Canvas& canvas, int digit, float left, float top, float h, Rgb lit, Rgb unlit) {
    const float w = h * 0.55f;
    const float t = h * 0.12f;
    const float gap = t * 0.35f;
    // The six stroke end points are the top, middle and bottom corners, inset by half a stroke
    // thickness so rounded strokes stay inside the cell.
    const Point corners[6] = {{left + t / 2, top + t / 2},     {left + w - t / 2, top + t / 2},
                              {left + t / 2, top + h / 2},     {left + w - t / 2, top + h / 2},
                              {left + t / 2, top + h - t / 2}, {left + w - t / 2, top + h - t / 2}};
    struct Stroke {
        int from;
        int to;
    };
    // Each stroke joins two of the corners. Bit s of the digit's entry in kSegmentsOn lights
    // strokes[s], so the two tables must stay in the same order.
    const Stroke strokes[7] = {{0, 1}, {1, 3}, {3, 5}, {4, 5}, {2, 4}, {0, 2}, {2, 3}};
    for (int s = 0; s < 7; ++s) {
        Point a = corners[strokes[s].from];
        Point b = corners[strokes[s].to];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        // Both ends are pulled in by gap along the stroke, so neighbouring segments do not touch.
        // For example, with h = 20, t = 2.4 and gap = 0.84.
        a = {a.x + dx / length * gap, a.y + dy / length * gap};
        b = {b.x - dx / length * gap, b.y - dy / length * gap};
        const bool on = digit >= 0 && (kSegmentsOn[digit] >> s & 1) != 0;
        canvas.Fill(Shape::Segment(a, b, t), on ? lit : unlit);
        if (on) {
            // Lit segments get a thinner, paler core line on top, making them look illuminated.
            canvas.Fill(Shape::Segment(a, b, t * 0.35f), Mix(lit, team::kWhite, 0.5f));
        }
    }
}
}  // namespace

void Props::Trophy(Canvas& canvas, float cx, float bottom, float height, Rgb metal) {
    const float ink = InkFor(height);
    const float cupTop = bottom - height;
    const float cupWidth = height * 0.62f;
    const float bowlBottom = cupTop + height * 0.5f;
    // Handles behind the bowl.
    for (int side = -1; side <= 1; side += 2) {
        const Shape handle = Shape::Ellipse(cx + side * cupWidth * 0.5f, cupTop + height * 0.2f,
                                            height * 0.13f, height * 0.14f)
                                 .Outline(height * 0.045f);
        Inked(canvas, handle, metal, ink);
    }
    // The polygon starts at the left and right rim, then follows a half ellipse from angle 0
    // (right rim) down through the bowl's bottom at angle pi/2 and back to the left rim.
    std::vector<Point> bowl = {{cx - cupWidth / 2, cupTop}, {cx + cupWidth / 2, cupTop}};
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159f * i / 12;
        bowl.push_back({cx + std::cos(a) * cupWidth / 2, cupTop + std::sin(a) * (bowlBottom - cupTop)});
    }
    const Shape bowlShape = Shape::Polygon(bowl);
    // The stem starts 2 pixels above the bowl's bottom, so the union has no gap between bowl and
    // stem.
    const Shape stem =
        Shape::Rect(cx - height * 0.05f, bowlBottom - 2, cx + height * 0.05f, bottom - height * 0.22f);
    const Shape knot = Shape::Ellipse(cx, bowlBottom + height * 0.07f, height * 0.09f, height * 0.04f);
    const Shape foot = Shape::Polygon({{cx - height * 0.1f, bottom - height * 0.22f},
                                       {cx + height * 0.1f, bottom - height * 0.22f},
                                       {cx + height * 0.2f, bottom - height * 0.15f},
                                       {cx - height * 0.2f, bottom - height * 0.15f}});
    const Shape plinth =
        Shape::Rect(cx - height * 0.26f, bottom - height * 0.15f, cx + height * 0.26f, bottom);
    // Bowl, stem, knot and foot are joined into one shape, so a single grown fill outlines them as
    // one piece with no inner ink lines.
    const Shape whole = bowlShape.Union(stem).Union(knot).Union(foot);
    canvas.Fill(whole.Grown(ink), team::kInk);
    canvas.Fill(whole, Metal(metal, cx - cupWidth / 2, cx + cupWidth / 2));
    // A dark ellipse over the rim shows the open mouth of the cup.
    canvas.Fill(Shape::Ellipse(cx, cupTop, cupWidth / 2, height * 0.04f), Mix(metal, team::kBlack, 0.4f));
    Inked(canvas, plinth, Rgb::Hex(0x331A00), ink);
    const Shape plaque = Shape::Rect(cx - height * 0.16f, bottom - height * 0.12f, cx + height * 0.16f,
                                     bottom - height * 0.03f);
    canvas.Fill(plaque, Metal(team::kGold, cx - height * 0.16f, cx + height * 0.16f));
    // The year fits 26% of the height in width, and its glyph height is capped at 7% of the trophy
    // height. It is centred vertically on the plaque's middle.
    const float cell = PixelFont::CellToFit("1996", height * 0.26f, height * 0.07f / 7);
    canvas.Fill(
        PixelFont::TextCentred("1996", cx, bottom - height * 0.075f - PixelFont::Height(cell) / 2, cell),
        team::kInk);
    Motifs::Star(canvas, cx, cupTop + height * 0.2f, height * 0.09f, Mix(metal, team::kWhite, 0.7f));
}

// Must use the same advances as Digits: 0.3 height for ':' and 0.7 height for anything else. For
// example, "12:30" at height 20 is 4 * 14 + 6 = 62.
float Props::DigitsWidth(std::string_view text, float digitHeight) {
    float width = 0;
    for (char c : text) {
        width += c == ':' ? digitHeight * 0.3f : digitHeight * 0.7f;
    }
    return width;
}

// Returns the width it advanced, which equals DigitsWidth for the same text and height.
float Props::Digits(Canvas& canvas, std::string_view text, float left, float top, float digitHeight, Rgb lit,
                    Rgb unlit) {
    float x = left;
    for (char c : text) {
        if (c == ':') {
            const float r = digitHeight * 0.06f;
            // A colon is two dots at 30% and 70% of the digit height, with a narrower advance than
            // a digit.
            canvas.Fill(Shape::Circle(x + digitHeight * 0.12f, top + digitHeight * 0.3f, r), lit);
            canvas.Fill(Shape::Circle(x + digitHeight * 0.12f, top + digitHeight * 0.7f, r), lit);
            x += digitHeight * 0.3f;
            continue;
        }
        // Characters other than digits and ':' still take a digit's width and show an all-unlit
        // cell.
        SegmentDigit(canvas, c >= '0' && c <= '9' ? c - '0' : -1, x, top, digitHeight, lit, unlit);
        x += digitHeight * 0.7f;
    }
    return x - left;
}

void Props::Hoop(Canvas& canvas, float cx, float rimY, float rimWidth) {
    const float ink = InkFor(rimWidth * 2);
    // The backboard is 2.2 rim widths wide. It reaches from 1.2 rim widths above the rim to just
    // below it.
    const Shape board = Shape::RoundRect(cx - rimWidth * 1.1f, rimY - rimWidth * 1.2f, cx + rimWidth * 1.1f,
                                         rimY + rimWidth * 0.1f, rimWidth * 0.05f);
    Inked(canvas, board, Mix(team::kWhite, team::kSky, 0.3f), ink);
    // The red target square is 0.8 rim widths wide and sits on the rim line.
    canvas.Fill(Shape::Rect(cx - rimWidth * 0.4f, rimY - rimWidth * 0.6f, cx + rimWidth * 0.4f, rimY)
                    .Outline(rimWidth * 0.06f),
                team::kRed);
    // The net: strands from the rim narrowing to the bottom, with a few cross strands.
    const float netDepth = rimWidth * 0.9f;
    const float stroke = std::max(1.0f, rimWidth * 0.03f);
    // Seven strand positions from -0.5 to +0.5 rim widths. Each gets a straight strand narrowing
    // to 60% at the bottom and a second strand shifted by 0.17 at its lower end, so the strands
    // cross into a mesh.
    for (int i = 0; i <= 6; ++i) {
        const float t = i / 6.0f - 0.5f;
        canvas.Fill(
            Shape::Segment({cx + t * rimWidth, rimY}, {cx + t * rimWidth * 0.6f, rimY + netDepth}, stroke),
            team::kWhite);
        canvas.Fill(Shape::Segment({cx + t * rimWidth, rimY},
                                   {cx + (t + 0.17f) * rimWidth * 0.6f, rimY + netDepth}, stroke),
                    team::kWhite);
    }
    for (int j = 1; j <= 2; ++j) {
        const float y = rimY + netDepth * j / 3;
        // The half-width matches the outer strands at that depth: 0.5 - 0.2 * j / 3, which is
        // about 0.433 rim widths at one third down and 0.367 at two thirds. The cross strands
        // therefore end exactly on the net's sides.
        const float half = rimWidth * (0.5f - 0.2f * j / 3);
        canvas.Fill(Shape::Segment({cx - half, y}, {cx + half, y}, stroke), team::kWhite);
    }
    // The rim ring is drawn last, in ink and then orange, so it covers the tops of the net
    // strands.
    canvas.Fill(Shape::Ellipse(cx, rimY, rimWidth / 2, rimWidth * 0.12f).Outline(rimWidth * 0.07f).Grown(ink),
                team::kInk);
    canvas.Fill(Shape::Ellipse(cx, rimY, rimWidth / 2, rimWidth * 0.12f).Outline(rimWidth * 0.07f),
                team::kOrange);
}

void Props::Jersey(Canvas& canvas, float cx, float top, float width, const Kit& kit, std::string_view number,
                   std::string_view name) {
    const float w = width;
    // The shirt is 1.15 times as tall as it is wide. Its polygon runs clockwise from the left
    // shoulder through a V-neck, the right sleeve and the hem.
    const float h = width * 1.15f;
    const Shape shirt = Shape::Polygon({{cx - w * 0.3f, top},
                                        {cx - w * 0.14f, top},
                                        {cx, top + h * 0.1f},
                                        {cx + w * 0.14f, top},
                                        {cx + w * 0.3f, top},
                                        {cx + w * 0.34f, top + h * 0.22f},
                                        {cx + w * 0.45f, top + h * 0.3f},
                                        {cx + w * 0.45f, top + h},
                                        {cx - w * 0.45f, top + h},
                                        {cx - w * 0.45f, top + h * 0.3f},
                                        {cx - w * 0.34f, top + h * 0.22f}});
    const float ink = InkFor(w);
    canvas.Fill(shirt.Grown(ink * 1.5f), team::kInk);
    // A diagonal gradient from a lightened jersey colour at top-left to a darkened one at
    // bottom-right.
    canvas.Fill(shirt, Paint::Linear(cx - w / 2, top, Mix(kit.jersey, team::kWhite, 0.15f), cx + w / 2,
                                     top + h, Mix(kit.jersey, team::kBlack, 0.2f)));
    const Shape collar = Shape::Segment({cx - w * 0.14f, top}, {cx, top + h * 0.1f}, w * 0.04f)
                             .Union(Shape::Segment({cx, top + h * 0.1f}, {cx + w * 0.14f, top}, w * 0.04f));
    canvas.Fill(collar, kit.trim);
    canvas.Fill(
        Shape::Segment({cx - w * 0.34f, top + h * 0.22f}, {cx - w * 0.45f, top + h * 0.3f}, w * 0.035f)
            .Union(Shape::Segment({cx + w * 0.34f, top + h * 0.22f}, {cx + w * 0.45f, top + h * 0.3f},
                                  w * 0.035f)),
        kit.trim);
    // The hem band in trim colour spans 90-95% of the shirt height.
    canvas.Fill(Shape::Rect(cx - w * 0.45f, top + h * 0.9f, cx + w * 0.45f, top + h * 0.95f), kit.trim);
    float y = top + h * 0.2f;
    // The name is optional. When present, it sits above the number and pushes the number down by
    // its height plus three cells.
    if (!name.empty()) {
        // The name cell is capped at 2% of the width, so its glyph height is at most 14% of the
        // width.
        const float nameCell = PixelFont::CellToFit(name, w * 0.75f, w * 0.02f);
        canvas.Fill(PixelFont::TextCentred(name, cx, y, nameCell), kit.lettering);
        y += PixelFont::Height(nameCell) + nameCell * 3;
    }
    // The number takes up to 60% of the width. Its cell is chosen so the glyph height fills the
    // space from y down to 85% of the shirt height.
    const float cell = PixelFont::CellToFit(number, w * 0.6f, (top + h * 0.85f - y) / 7);
    Motifs::Label(canvas, number, cx, y, cell, kit.lettering, kit.trim, cell * 0.5f);
}

void Props::Pennant(Canvas& canvas, float left, float top, float length, float height, Rgb field, Rgb trim,
                    std::string_view text, Rgb lettering) {
    const float ink = InkFor(height);
    const float stick = std::max(2.0f, height * 0.07f);
    // The stick extends above and below the flag, so the flag hangs from it.
    Inked(canvas,
          Shape::RoundRect(left - stick, top - height * 0.12f, left + stick, top + height * 1.35f, stick),
          Rgb::Hex(0x996633), ink);
    const Shape flag = Shape::Polygon(
        {{left + stick, top}, {left + length, top + height * 0.5f}, {left + stick, top + height}});
    canvas.Fill(flag.Grown(ink), team::kInk);
    canvas.Fill(flag, field);
    canvas.Fill(Shape::Rect(left + stick, top, left + stick + height * 0.16f, top + height), trim);
    const float textLeft = left + stick + height * 0.24f;
    // Only 70% of the flag's remaining length is offered to the text, because the triangle narrows
    // toward its tip.
    const float room = (left + length - textLeft) * 0.7f;
    const float cell = PixelFont::CellToFit(text, room, height * 0.42f / 7);
    // Unlike most props, the text is left-aligned. It starts just past the trim band and is
    // centred vertically on the flag's middle.
    const Shape lettering_ =
        PixelFont::Text(text, textLeft, top + height * 0.5f - PixelFont::Height(cell) / 2, cell);
    canvas.Fill(lettering_, lettering);
}

void Props::Ticket(Canvas& canvas, Box box, Rgb paper, Rgb accent, std::string_view headline,
                   std::string_view detail) {
    const float h = box.bottom - box.top;
    const float w = box.right - box.left;
    const float notch = h * 0.13f;
    Shape ticket = Shape::Rect(box.left, box.top, box.right, box.bottom);
    // Half-circle notches, 13% of the height in radius, are cut from both short edges at
    // mid-height.
    for (float x : {box.left, box.right}) {
        ticket = ticket.Subtract(Shape::Circle(x, box.top + h / 2, notch));
    }
    const float stub = box.left + w * 0.74f;
    // Smaller notches at the top and bottom mark the tear line of the stub, 74% across.
    ticket = ticket.Subtract(Shape::Circle(stub, box.top, notch * 0.7f))
                 .Subtract(Shape::Circle(stub, box.bottom, notch * 0.7f));
    // A copy shifted 3 pixels is filled first as a drop shadow, then the ticket covers all but its
    // lower-right edge.
    canvas.Fill(ticket.Moved(3, 3), team::kBlack, 0.5f);
    canvas.Fill(ticket, paper);
    // The accent header band is clipped to the ticket, so the notches stay cut out of it. It
    // covers only the part left of the stub.
    canvas.Fill(ticket.Intersect(Shape::Rect(box.left, box.top, stub, box.top + h * 0.22f)), accent);
    // Perforation dashes 2.5 pixels long every 5 pixels along the stub line, stopping short of the
    // notches.
    for (float y = box.top + notch; y < box.bottom - notch; y += 5) {
        canvas.Fill(Shape::Rect(stub - 0.8f, y, stub + 0.8f, y + 2.5f), Mix(paper, team::kBlack, 0.4f));
    }
    const float cell = PixelFont::CellToFit(headline, (stub - box.left) * 0.82f, h * 0.28f / 7);
    Motifs::ShadowLabel(canvas, headline, box.left + (stub - box.left) / 2, box.top + h * 0.34f, cell, accent,
                        Mix(paper, team::kBlack, 0.3f));
    // The detail cell is at most half the headline cell and never under 1 pixel. The detail is
    // placed three of its own cells below the headline.
    const float detailCell =
        std::max(1.0f, PixelFont::CellToFit(detail, (stub - box.left) * 0.8f, cell * 0.5f));
    canvas.Fill(
        PixelFont::TextCentred(detail, box.left + (stub - box.left) / 2,
                               box.top + h * 0.34f + PixelFont::Height(cell) + detailCell * 3, detailCell),
        team::kInk);
    // The stub carries the seat number, turned on its side as a column of digits.
    const char* seat[] = {"7", "2"};
    const float seatCell = std::max(1.0f, std::floor(h * 0.06f));
    // Seat digits are stacked vertically with 1.3 line spacing, centred across the stub.
    for (int i = 0; i < 2; ++i) {
        canvas.Fill(
            PixelFont::TextCentred(seat[i], (stub + box.right) / 2,
                                   box.top + h * 0.25f + i * PixelFont::Height(seatCell) * 1.3f, seatCell),
            accent);
    }
}

void Props::Megaphone(Canvas& canvas, float cx, float cy, float length, Rgb body, Rgb trim,
                      std::string_view text) {
    const float ink = InkFor(length);
    // The cone's half-height grows from 10% of the length at the mouthpiece to 32% at the bell.
    const float narrow = length * 0.1f;
    const float wide = length * 0.32f;
    const float left = cx - length / 2;
    const float right = cx + length / 2;
    const Shape cone =
        Shape::Polygon({{left, cy - narrow}, {right, cy - wide}, {right, cy + wide}, {left, cy + narrow}});
    // The mouthpiece and the grip below it are drawn before the cone, so the cone overlaps their
    // joins.
    Inked(canvas,
          Shape::RoundRect(left - length * 0.1f, cy - narrow * 1.1f, left + length * 0.05f,
                           cy + narrow * 1.1f, narrow * 0.5f),
          trim, ink);
    Inked(canvas,
          Shape::RoundRect(left + length * 0.08f, cy + narrow * 0.5f, left + length * 0.18f,
                           cy + length * 0.35f, length * 0.03f),
          trim, ink);
    canvas.Fill(cone.Grown(ink), team::kInk);
    canvas.Fill(cone, Paint::Linear(0, cy - wide, Mix(body, team::kWhite, 0.3f), 0, cy + wide,
                                    Mix(body, team::kBlack, 0.3f)));
    Inked(canvas, Shape::Ellipse(right, cy, length * 0.07f, wide), Mix(body, team::kBlack, 0.5f), ink);
    const float cell = PixelFont::CellToFit(text, length * 0.5f, wide * 0.7f / 7);
    // The text is centred a little right of the middle (0.08 lengths), where the cone is wider.
    canvas.Fill(PixelFont::TextCentred(text, cx + length * 0.08f, cy - PixelFont::Height(cell) / 2, cell),
                trim);
}

void Props::Whistle(Canvas& canvas, float cx, float cy, float size, Rgb metal, Rgb cord) {
    const float ink = InkFor(size);
    // The cord loop is drawn first, to the left, so the whistle body covers where it attaches.
    canvas.Fill(Shape::Circle(cx - size * 0.55f, cy - size * 0.1f, size * 0.55f).Outline(size * 0.06f), cord);
    // The barrel is a circle joined with a rounded rectangle for the mouthpiece, so one ink fill
    // outlines both.
    const Shape barrel = Shape::Circle(cx, cy + size * 0.12f, size * 0.3f)
                             .Union(Shape::RoundRect(cx - size * 0.05f, cy - size * 0.18f, cx + size * 0.62f,
                                                     cy + size * 0.08f, size * 0.04f));
    canvas.Fill(barrel.Grown(ink), team::kInk);
    canvas.Fill(barrel, Metal(metal, cx - size * 0.3f, cx + size * 0.62f));
    // A dark slot on top of the mouthpiece shows the whistle's opening.
    canvas.Fill(Shape::Rect(cx + size * 0.05f, cy - size * 0.18f, cx + size * 0.2f, cy - size * 0.06f),
                team::kInk);
    canvas.Fill(Shape::Circle(cx - size * 0.3f, cy - size * 0.1f, size * 0.08f).Outline(size * 0.03f),
                team::kInk);
}

void Props::Sneaker(Canvas& canvas, float cx, float cy, float length, Rgb body, Rgb trim) {
    const float ink = InkFor(length);
    const float left = cx - length / 2;
    const float h = length * 0.45f;
    const Shape upper = Shape::Polygon({{left + length * 0.04f, cy + h * 0.3f},
                                        {left + length * 0.08f, cy - h * 0.55f},
                                        {left + length * 0.3f, cy - h * 0.62f},
                                        {left + length * 0.42f, cy - h * 0.2f},
                                        {left + length * 0.78f, cy - h * 0.05f},
                                        {left + length * 0.98f, cy + h * 0.2f},
                                        {left + length * 0.98f, cy + h * 0.35f}});
    const Shape sole = Shape::RoundRect(left, cy + h * 0.25f, left + length, cy + h * 0.5f, h * 0.12f);
    canvas.Fill(upper.Union(sole).Grown(ink), team::kInk);
    canvas.Fill(upper, Paint::Linear(0, cy - h / 2, Mix(body, team::kWhite, 0.2f), 0, cy + h / 2, body));
    canvas.Fill(sole, team::kWhite);
    // The grey band is intersected with the sole, so it follows the sole's rounded corners.
    canvas.Fill(Shape::Rect(left, cy + h * 0.42f, left + length, cy + h * 0.5f).Intersect(sole), team::kGrey);
    // The team's swoosh of a stripe, the laces, and a star on the ankle.
    canvas.Fill(Shape::Segment({left + length * 0.3f, cy + h * 0.15f}, {left + length * 0.8f, cy + h * 0.02f},
                               h * 0.14f),
                trim);
    // Four laces, each stepping right and down by fixed fractions.
    for (int i = 0; i < 4; ++i) {
        const float x = left + length * (0.43f + i * 0.07f);
        canvas.Fill(
            Shape::Segment({x, cy - h * 0.2f + i * h * 0.04f},
                           {x + length * 0.05f, cy - h * 0.08f + i * h * 0.04f}, std::max(1.0f, h * 0.06f)),
            team::kWhite);
    }
    Motifs::Star(canvas, left + length * 0.18f, cy - h * 0.22f, h * 0.16f, trim);
}

void Props::FoamFinger(Canvas& canvas, float cx, float bottom, float height, Rgb foam, Rgb lettering,
                       std::string_view text) {
    const float ink = InkFor(height);
    const float w = height * 0.55f;
    // Hand, raised finger and thumb are rounded rectangles. Their union is outlined once.
    const Shape hand = Shape::RoundRect(cx - w / 2, bottom - height * 0.62f, cx + w / 2, bottom, w * 0.18f);
    const Shape finger =
        Shape::RoundRect(cx - w * 0.16f, bottom - height, cx + w * 0.16f, bottom - height * 0.5f, w * 0.16f);
    const Shape thumb = Shape::RoundRect(cx - w * 0.72f, bottom - height * 0.5f, cx - w * 0.3f,
                                         bottom - height * 0.36f, w * 0.07f);
    const Shape whole = hand.Union(finger).Union(thumb);
    canvas.Fill(whole.Grown(ink * 1.5f), team::kInk);
    canvas.Fill(whole, Paint::Linear(cx - w / 2, 0, Mix(foam, team::kWhite, 0.25f), cx + w / 2, 0,
                                     Mix(foam, team::kBlack, 0.25f)));
    // Two short ink lines in the top of the hand separate the folded fingers.
    for (int i = 1; i <= 2; ++i) {
        canvas.Fill(Shape::Segment({cx - w * 0.3f + i * w * 0.2f, bottom - height * 0.62f},
                                   {cx - w * 0.3f + i * w * 0.2f, bottom - height * 0.52f}, ink),
                    team::kInk);
    }
    const float cell = PixelFont::CellToFit(text, w * 0.85f, height * 0.25f / 7);
    Motifs::Label(canvas, text, cx, bottom - height * 0.38f, cell, lettering, team::kInk,
                  std::max(1.0f, cell * 0.5f));
}

void Props::Medal(Canvas& canvas, float cx, float cy, float radius, Rgb metal, Rgb ribbonA, Rgb ribbonB,
                  std::string_view text) {
    const float ink = InkFor(radius * 3);
    const float top = cy - radius * 2.6f;
    // Each strap runs from an outer top corner to the opposite side of the disc's centre, so the
    // two straps cross. The right strap is drawn second and lies on top. The disc is drawn after
    // both, so it covers their lower ends.
    for (int side = -1; side <= 1; side += 2) {
        const Shape strap = Shape::Polygon({{cx + side * radius * 0.9f, top},
                                            {cx + side * radius * 0.2f, top},
                                            {cx - side * radius * 0.2f, cy},
                                            {cx + side * radius * 0.5f, cy}});
        Inked(canvas, strap, side < 0 ? ribbonA : ribbonB, ink);
    }
    const Shape disc = Shape::Circle(cx, cy, radius);
    canvas.Fill(disc.Grown(ink), team::kInk);
    // A radial gradient centred up and left of the disc's middle gives a highlight there.
    canvas.Fill(disc, Paint::Radial(cx - radius * 0.3f, cy - radius * 0.3f, radius * 1.5f,
                                    Mix(metal, team::kWhite, 0.5f), Mix(metal, team::kBlack, 0.3f)));
    canvas.Fill(Shape::Circle(cx, cy, radius * 0.8f).Outline(std::max(1.0f, radius * 0.05f)),
                Mix(metal, team::kBlack, 0.4f));
    const float cell = PixelFont::CellToFit(text, radius * 1.2f, radius * 0.8f / 7);
    canvas.Fill(PixelFont::TextCentred(text, cx, cy - PixelFont::Height(cell) / 2, cell),
                Mix(metal, team::kBlack, 0.55f));
}

void Props::Cap(Canvas& canvas, float cx, float cy, float width, Rgb crown, Rgb peak,
                std::string_view badge) {
    const float ink = InkFor(width);
    const float r = width * 0.38f;
    // The dome is the upper half of a circle, cut by a rectangle whose bottom edge is cy.
    const Shape dome =
        Shape::Circle(cx - width * 0.1f, cy, r).Intersect(Shape::Rect(cx - width, cy - r, cx + width, cy));
    const Shape brim = Shape::Ellipse(cx + width * 0.22f, cy, width * 0.36f, width * 0.07f);
    // The brim is drawn before the dome, so the dome covers the brim's left end.
    Inked(canvas, brim, peak, ink);
    canvas.Fill(dome.Grown(ink), team::kInk);
    canvas.Fill(dome, Paint::Radial(cx - width * 0.2f, cy - r * 0.7f, r * 1.4f,
                                    Mix(crown, team::kWhite, 0.3f), Mix(crown, team::kBlack, 0.25f)));
    canvas.Fill(Shape::Circle(cx - width * 0.1f, cy - r, width * 0.035f), peak);
    // Two seam lines from the button down to the band, clipped to the dome so they never cross the
    // brim.
    for (float dx : {-0.35f, 0.15f}) {
        canvas.Fill(Shape::Segment({cx - width * 0.1f, cy - r}, {cx - width * 0.1f + dx * r, cy}, ink)
                        .Intersect(dome),
                    Mix(crown, team::kBlack, 0.4f));
    }
    const float cell = PixelFont::CellToFit(badge, r * 0.9f, r * 0.5f / 7);
    Motifs::Label(canvas, badge, cx - width * 0.12f, cy - r * 0.62f, cell, peak, team::kWhite,
                  std::max(1.0f, cell * 0.5f));
}

void Props::Popcorn(Canvas& canvas, float cx, float bottom, float height, Rgb stripe) {
    const float ink = InkFor(height);
    const float topWidth = height * 0.7f;
    const float bottomWidth = height * 0.5f;
    const float top = bottom - height * 0.72f;
    // Kernels heaped above the rim, drawn first so the box overlaps their lower edge.
    for (int i = 0; i < 26; ++i) {
        // The LatticeRandom calls use a fixed first argument of 91 and vary only by kernel index
        // and draw, so each kernel's position, lift and size come from fixed inputs.
        const float x = cx + (LatticeRandom(91, i, 0) - 0.5f) * topWidth * 0.95f;
        // A semicircular profile: kernels near the centre can rise up to 22% of the height above
        // the rim, and those at the edges barely rise. The max with 0 keeps the square root's
        // argument non-negative.
        const float lift = std::sqrt(std::max(0.0f, 1 - std::pow((x - cx) / (topWidth * 0.5f), 2.0f)));
        const float y = top - LatticeRandom(91, i, 1) * height * 0.22f * lift;
        const float r = height * (0.045f + 0.03f * LatticeRandom(91, i, 2));
        Inked(canvas, Shape::Circle(x, y, r), Rgb::Hex(0xFFF2CC), ink * 0.6f);
        canvas.Fill(Shape::Circle(x + r * 0.2f, y + r * 0.2f, r * 0.4f), Rgb::Hex(0xFFCC66), 0.7f);
    }
    const Shape box = Shape::Polygon({{cx - topWidth / 2, top},
                                      {cx + topWidth / 2, top},
                                      {cx + bottomWidth / 2, bottom},
                                      {cx - bottomWidth / 2, bottom}});
    canvas.Fill(box.Grown(ink), team::kInk);
    canvas.Fill(box, team::kWhite);
    // Three stripes centred at -1/3, 0 and +1/3 of the width, each a sixth of the width. They
    // taper with the box and are clipped to it.
    for (int i = -2; i <= 2; i += 2) {
        const float xt = cx + i * topWidth / 6;
        const float xb = cx + i * bottomWidth / 6;
        const float halfTop = topWidth / 12;
        const float halfBottom = bottomWidth / 12;
        canvas.Fill(Shape::Polygon({{xt - halfTop, top},
                                    {xt + halfTop, top},
                                    {xb + halfBottom, bottom},
                                    {xb - halfBottom, bottom}})
                        .Intersect(box),
                    stripe);
    }
    const float cell = PixelFont::CellToFit("72", bottomWidth * 0.5f, height * 0.16f / 7);
    Motifs::Label(canvas, "72", cx, top + height * 0.28f, cell, team::kGold, team::kInk,
                  std::max(1.0f, cell * 0.6f));
}

void Props::Cup(Canvas& canvas, float cx, float bottom, float height, Rgb body, std::string_view text) {
    const float ink = InkFor(height);
    const float topWidth = height * 0.62f;
    const float bottomWidth = height * 0.46f;
    const float top = bottom - height * 0.8f;
    // The straw is drawn before the lid and cup, so only its top shows above them. Its ink outline
    // is drawn first.
    canvas.Fill(
        Shape::Segment({cx + topWidth * 0.1f, top}, {cx + topWidth * 0.35f, bottom - height}, height * 0.05f)
            .Grown(ink),
        team::kInk);
    canvas.Fill(
        Shape::Segment({cx + topWidth * 0.1f, top}, {cx + topWidth * 0.35f, bottom - height}, height * 0.05f),
        Paint::Stripes(45, height * 0.08f, team::kWhite, team::kRed));
    // The lid is slightly wider than the cup's top and overlaps the cup's top edge.
    Inked(canvas,
          Shape::RoundRect(cx - topWidth * 0.55f, top - height * 0.06f, cx + topWidth * 0.55f,
                           top + height * 0.02f, height * 0.03f),
          team::kWhite, ink);
    const Shape cup = Shape::Polygon({{cx - topWidth / 2, top + height * 0.02f},
                                      {cx + topWidth / 2, top + height * 0.02f},
                                      {cx + bottomWidth / 2, bottom},
                                      {cx - bottomWidth / 2, bottom}});
    canvas.Fill(cup.Grown(ink), team::kInk);
    canvas.Fill(cup, Paint::Linear(cx - topWidth / 2, 0, Mix(body, team::kWhite, 0.25f), cx + topWidth / 2, 0,
                                   Mix(body, team::kBlack, 0.2f)));
    // The label fits 85% of the cup's bottom width. Its glyph height is capped at 14% of the cup
    // height.
    const float cell = PixelFont::CellToFit(text, bottomWidth * 0.85f, height * 0.14f / 7);
    Motifs::Label(canvas, text, cx, top + height * 0.3f, cell, team::kWhite, team::kInk,
                  std::max(1.0f, cell * 0.5f));
}
