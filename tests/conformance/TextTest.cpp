// Text: the height rule, cell placement and DrawText's alignment, clipping and prefixes.
// Glyphs are anti-aliased, so ink is checked by where it may and may not be; the opaque
// background cell, the underline and every placement are exact.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <cstring>

using conformance::PixelCanvas;

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

HFONT Arial(int height, int weight = FW_NORMAL, bool italic = false) {
    return CreateFontA(height, 0, 0, 0, weight, italic, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0,
                       "Arial");
}

struct Box {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Every pixel inside `cell` differs from black (red background or ink over it); every
// pixel outside is still black.
void ExpectOpaqueCell(const PixelCanvas& canvas, const Box& cell) {
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            ASSERT_EQ(canvas.At(x, y) != kBlack, cell.Contains(x, y)) << "at " << x << "," << y;
}

int InkPixels(const PixelCanvas& canvas, const Box& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += (canvas.At(x, y) & 0xFF00) != 0;  // white ink has green; red and black have none
    return count;
}

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        font = Arial(-20);
        SelectObject(canvas.Dc(), font);
        SetTextColor(canvas.Dc(), RGB(255, 255, 255));
        SetBkColor(canvas.Dc(), RGB(255, 0, 0));
        GetTextMetricsA(canvas.Dc(), &metrics);
    }
    void TearDown() override {
        SelectObject(canvas.Dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    SIZE Extent(const char* text) {
        SIZE size;
        GetTextExtentPoint32A(canvas.Dc(), text, int(std::strlen(text)), &size);
        return size;
    }
    PixelCanvas canvas{160, 60};
    HFONT font = nullptr;
    TEXTMETRICA metrics = {};
};

}  // namespace

// A negative height is the character (em) height; a positive one the cell height. "Arial"
// must find its metric twin, whose Windows ascent and descent (1854 and 434 of 2048 units)
// give 30 and 7 pixels at 33 pixels per em.
TEST(TextMetrics, HeightRuleAndTheMetricCompatibleFace) {
    PixelCanvas canvas(4, 4);
    for (int weight : {FW_NORMAL, FW_BOLD}) {
        HFONT font = Arial(-33, weight, weight == FW_BOLD);
        SelectObject(canvas.Dc(), font);
        TEXTMETRICA tm;
        ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &tm));
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 33);
        EXPECT_EQ(tm.tmAscent, 30);
        EXPECT_EQ(tm.tmDescent, 7);
        EXPECT_EQ(tm.tmWeight, weight);
        SelectObject(canvas.Dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    // A cell height of 40 picks 36 pixels per em (40 x 2048 / 2288 rounded), whose ascent
    // and descent round to 33 and 8: a 41-pixel cell, as the reference gives.
    HFONT cell = Arial(40);
    SelectObject(canvas.Dc(), cell);
    TEXTMETRICA tm;
    GetTextMetricsA(canvas.Dc(), &tm);
    EXPECT_EQ(tm.tmAscent, 33);
    EXPECT_EQ(tm.tmHeight, 41);
    EXPECT_EQ(tm.tmInternalLeading, 4);
    HFONT dialog = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    SelectObject(canvas.Dc(), dialog);
    EXPECT_TRUE(GetTextMetricsA(canvas.Dc(), &tm));
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    SelectObject(canvas.Dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(cell);
    DeleteObject(dialog);
}

// Advances are whole pixels per character at the font's size, without kerning. The widths
// are those the reference gives for the roster's names in the metric-compatible face.
TEST(TextMetrics, ExtentsOfRosterNames) {
    PixelCanvas canvas(4, 4);
    struct Case {
        int height, weight;
        bool italic;
        int kurt, eero;
    };
    for (const Case& c : {Case{-33, FW_BOLD, true, 248, 171}, Case{-33, FW_NORMAL, false, 227, 162},
                          Case{-20, FW_NORMAL, false, 139, 99}, Case{-11, FW_NORMAL, false, 76, 54}}) {
        HFONT font = Arial(c.height, c.weight, c.italic);
        SelectObject(canvas.Dc(), font);
        SIZE kurt, eero;
        GetTextExtentPoint32A(canvas.Dc(), "Kurt Oldenshire", 15, &kurt);
        GetTextExtentPoint32A(canvas.Dc(), "Eero Vants", 10, &eero);
        EXPECT_EQ(kurt.cx, c.kurt) << c.height << " " << c.weight;
        EXPECT_EQ(eero.cx, c.eero) << c.height << " " << c.weight;
        SelectObject(canvas.Dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

// TextOut puts the cell's top-left corner at (x, y); in opaque mode the cell, as wide as
// the text's extent and as tall as the font, takes the background colour.
TEST_F(Text, TextOutFillsTheCellAtThePoint) {
    SIZE size = Extent("Hg");
    EXPECT_EQ(size.cy, metrics.tmHeight);
    ASSERT_TRUE(TextOutA(canvas.Dc(), 5, 7, "Hg", 2));
    ExpectOpaqueCell(canvas, {5, 7, 5 + size.cx, 7 + metrics.tmHeight});
    EXPECT_GT(InkPixels(canvas, {5, 7, 5 + size.cx, 7 + metrics.tmHeight}), 40);
}

// The baseline lies the font's ascent below the cell top: a capital H ends on it.
TEST_F(Text, CapitalsStandOnTheBaseline) {
    SetBkMode(canvas.Dc(), TRANSPARENT);
    TextOutA(canvas.Dc(), 10, 10, "H", 1);
    int lowest = -1, highest = canvas.Height();
    for (int y = 0; y < canvas.Height(); ++y)
        if (InkPixels(canvas, {0, y, canvas.Width(), y + 1}) > 0) {
            lowest = y;
            highest = std::min(highest, y);
        }
    EXPECT_EQ(lowest, 10 + metrics.tmAscent - 1);
    EXPECT_GE(highest, 10 + metrics.tmInternalLeading - 1);
}

// Where DrawText puts a single line in its rectangle: DT_RIGHT ends the text at the right
// edge, DT_CENTER centres it by halves truncated, DT_VCENTER puts its top at
// top + (height - line height) / 2. The result is the distance from the rectangle's top to
// the line's bottom.
TEST_F(Text, PlacesASingleLineInItsRectangle) {
    enum class Across { Right, Centre };
    struct Case {
        const char* text;
        RECT rect;
        UINT format;
        Across across;
        bool vcentred;
    };
    const Case cases[] = {
        {"Eero Vants", {0, 10, 150, 45}, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, Across::Right, true},
        {"Noel", {20, 0, 121, 30}, DT_CENTER | DT_SINGLELINE, Across::Centre, false},
    };
    const RECT whole = {0, 0, canvas.Width(), canvas.Height()};
    for (const Case& c : cases) {
        FillRect(canvas.Dc(), &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const SIZE size = Extent(c.text);
        RECT rect = c.rect;
        const int result = DrawTextA(canvas.Dc(), c.text, -1, &rect, c.format);

        const LONG width = c.rect.right - c.rect.left;
        const LONG height = c.rect.bottom - c.rect.top;
        const int left =
            c.across == Across::Right ? c.rect.right - size.cx : c.rect.left + (width - size.cx) / 2;
        const int top = c.vcentred ? c.rect.top + (height - metrics.tmHeight) / 2 : c.rect.top;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(result, top + metrics.tmHeight - c.rect.top);
        ExpectOpaqueCell(canvas, {left, top, left + size.cx, top + metrics.tmHeight});
    }
}

// Text is clipped to its rectangle unless DT_NOCLIP.
TEST_F(Text, ClippedToTheRectangleUnlessNoClip) {
    RECT rect = {10, 5, 40, 50};
    DrawTextA(canvas.Dc(), "Kurt Oldenshire", -1, &rect, DT_LEFT | DT_SINGLELINE);
    ExpectOpaqueCell(canvas, {10, 5, 40, 5 + metrics.tmHeight});
    DrawTextA(canvas.Dc(), "Kurt Oldenshire", -1, &rect, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkPixels(canvas, {40, 5, 160, 5 + metrics.tmHeight}), 40);
}

// DT_CALCRECT measures without drawing: one line is as wide as its shown text and as tall
// as the font. '&' hides itself, "&&" shows one '&', and DT_NOPREFIX shows the text as it is.
TEST_F(Text, CalcRectMeasuresWithoutDrawing) {
    struct Case {
        const char* text;
        UINT format;
        const char* shown;
        RECT rect;
    };
    const Case cases[] = {
        {"Milo Frayne", DT_SINGLELINE, "Milo Frayne", {7, 9, 8, 10}},
        {"&Sound", DT_SINGLELINE, "Sound", {0, 0, 160, 60}},
        {"A&&B", DT_SINGLELINE, "A&B", {0, 0, 160, 60}},
        {"&Sound", DT_SINGLELINE | DT_NOPREFIX, "&Sound", {0, 0, 160, 60}},
    };
    for (const Case& c : cases) {
        RECT rect = c.rect;
        EXPECT_EQ(DrawTextA(canvas.Dc(), c.text, -1, &rect, c.format | DT_CALCRECT), metrics.tmHeight)
            << c.text;
        EXPECT_EQ(rect.right, c.rect.left + Extent(c.shown).cx) << c.text;
        EXPECT_EQ(rect.bottom, c.rect.top + metrics.tmHeight) << c.text;
    }
    RECT lines = {0, 0, 200, 0};
    EXPECT_EQ(DrawTextA(canvas.Dc(), "one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * metrics.tmHeight);
    EXPECT_EQ(lines.right, Extent("three").cx);
    RECT narrow = {0, 0, Extent("one two").cx + 2, 0};
    DrawTextA(canvas.Dc(), "one two three", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(narrow.bottom, 2 * metrics.tmHeight);  // "one two" fits, "three" wraps
    ExpectOpaqueCell(canvas, {0, 0, 0, 0});
}

// A '&' underlines the next character.
TEST_F(Text, PrefixUnderlinesTheNextCharacter) {
    RECT rect = {0, 0, 160, 60};
    SetBkMode(canvas.Dc(), TRANSPARENT);
    DrawTextA(canvas.Dc(), "&Sound", -1, &rect, DT_SINGLELINE);
    int s = Extent("S").cx, sound = Extent("Sound").cx;
    // Below the baseline, where 'S' and 'o' have no ink, only the underline shows: a full
    // row under 'S' and nothing under the rest.
    int underlined = -1;
    for (int y = metrics.tmAscent; y < metrics.tmHeight && underlined < 0; ++y)
        if (InkPixels(canvas, {0, y, s, y + 1}) == s)
            underlined = y;
    ASSERT_GE(underlined, metrics.tmAscent);
    EXPECT_EQ(canvas.At(0, underlined), kWhite);
    EXPECT_EQ(InkPixels(canvas, {s + 1, underlined, sound, underlined + 1}), 0);
}

TEST_F(Text, UnsupportedFormatsFailLoudly) {
    RECT rect = {0, 0, 100, 30};
    EXPECT_EQ(DrawTextA(canvas.Dc(), "x", -1, &rect, 0x8000 /* DT_END_ELLIPSIS */), 0);
    ExpectOpaqueCell(canvas, {0, 0, 0, 0});
    EXPECT_EQ(CreateFontA(-20, 0, 900, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
    EXPECT_EQ(CreateFontA(-20, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
}
