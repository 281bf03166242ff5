// Rectangle fills: FillRect, FrameRect, PatBlt and Rectangle, with Win32's edge rules.
#include "PixelCanvas.h"
#include "gdi/WindowDC.h"

#include <gtest/gtest.h>

#include <vector>

using conformance::CompareImages;
using conformance::Image;
using conformance::PixelCanvas;

namespace {
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
}  // namespace

// Right and bottom are exclusive. Given high to low, a side covers (low, high]: Windows
// fills from the first coordinate toward the second, leaving out the second.
TEST(Fills, FillRectCoversLeftTopInclusiveRightBottomExclusive) {
    struct Case {
        RECT rect;
        RECT covered;
    };
    // Swapped corners {7, 5, 2, 3} cover columns 3 to 7 and rows 4 to 5, excluding 2 and 3 as
    // first-to-second ends; a zero width fills nothing, and a rectangle starting off the canvas is
    // clipped to it.
    const Case cases[] = {
        {{2, 3, 7, 5}, {2, 3, 7, 5}}, {{7, 5, 2, 3}, {3, 4, 8, 6}},   {{2, 5, 7, 3}, {2, 4, 7, 6}},
        {{4, 4, 4, 9}, {0, 0, 0, 0}}, {{-3, -3, 2, 2}, {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        PixelCanvas canvas(12, 10);
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        // FillRect reports 1 even when nothing is filled, as for the zero-width case.
        EXPECT_EQ(FillRect(canvas.Dc(), &c.rect, brush), 1);
        Image expected(12, 10, kBlack);
        expected.Fill(c.covered.left, c.covered.top, c.covered.right, c.covered.bottom, kBlue);
        EXPECT_EQ(CompareImages("fillrect", canvas.Pixels(), expected), "")
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
        DeleteObject(brush);
    }
}

TEST(Fills, PatBltTakesTheSelectedBrushAndNegativeExtents) {
    PixelCanvas canvas(24, 24);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(canvas.Dc(), brush);
    // Negative extents follow the same rule: from (20, 20) going -5 and -3 covers x 16 to 20 and y
    // 18 to 20, the box 16, 18, 21, 21.
    EXPECT_TRUE(PatBlt(canvas.Dc(), 20, 20, -5, -3, PATCOPY));
    EXPECT_TRUE(PatBlt(canvas.Dc(), 1, 1, 3, 2, WHITENESS));
    // Later calls paint over earlier ones: the black pixel at (2, 1) sits inside the white block.
    EXPECT_TRUE(PatBlt(canvas.Dc(), 2, 1, 1, 1, BLACKNESS));
    Image expected(24, 24, kBlack);
    expected.Fill(16, 18, 21, 21, kBlue);
    expected.Fill(1, 1, 4, 3, kWhite);
    expected.Fill(2, 1, 3, 2, kBlack);
    EXPECT_EQ(CompareImages("patblt", canvas.Pixels(), expected), "");
    // DSTINVERT reads the destination and is refused.
    EXPECT_FALSE(PatBlt(canvas.Dc(), 0, 0, 1, 1, 0x00550009 /* DSTINVERT */));
}

TEST(Fills, FrameRectDrawsTheOutermostRingInside) {
    PixelCanvas canvas(10, 8);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    RECT rect = {2, 2, 8, 6};
    // The brush paints a one-pixel ring on the rectangle's inner edge, leaving 3 to 7 by 3 to 5
    // untouched.
    FrameRect(canvas.Dc(), &rect, brush);
    Image expected(10, 8, kBlack);
    expected.Fill(2, 2, 8, 6, kRed);
    expected.Fill(3, 3, 7, 5, kBlack);
    EXPECT_EQ(CompareImages("framerect", canvas.Pixels(), expected), "");
}

// The pen outlines the rectangle inside its right and bottom edges and the brush fills the
// rest; with the null pen the fill is one pixel smaller at the right and bottom.
TEST(Fills, RectangleWithPenAndWithNullPen) {
    PixelCanvas canvas(30, 20);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(canvas.Dc(), brush);
    SelectObject(canvas.Dc(), pen);
    // The corners are normalised to 10, 10 to 15, 14; the pen covers columns 10 to 14 and rows 10
    // to 13, and the brush fills 11 to 13 by 11 to 12 inside it.
    Rectangle(canvas.Dc(), 15, 14, 10, 10);  // corners in any order
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    // With no outline the brush alone covers 20 to 24 by 2 to 5, one pixel short of the given
    // right and bottom.
    Rectangle(canvas.Dc(), 20, 2, 26, 7);
    Image expected(30, 20, kBlack);
    expected.Fill(10, 10, 15, 14, kRed);
    expected.Fill(11, 11, 14, 13, kBlue);
    expected.Fill(20, 2, 25, 6, kBlue);
    EXPECT_EQ(CompareImages("rectangle", canvas.Pixels(), expected), "");
}

TEST(Fills, WindowDcDrawsAtItsOriginWithinItsVisibleArea) {
    port::Surface surface(40, 30);
    port::gdi::WindowTarget target;
    target.surface = &surface;
    target.originX = 10;
    target.originY = 5;
    target.visible = RECT{10, 5, 30, 20};  // a 20 x 15 client area
    // DC coordinates start at the origin, so DC point 0, 0 is surface point 10, 5; the rectangle
    // -5, -5 to 100, 3 reaches the surface only at x 10 to 29 and y 5 to 7.
    HDC dc = port::gdi::CreateWindowDC(reinterpret_cast<HWND>(uintptr_t{0x1001}), target);
    // The handle value is arbitrary; the DC just hands back the window it was made for.
    EXPECT_EQ(port::gdi::WindowOfDC(dc), reinterpret_cast<HWND>(uintptr_t{0x1001}));
    RECT rect = {-5, -5, 100, 3};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    // The clip box is reported in the DC's own coordinates, 0, 0 to 20, 15, not in surface
    // coordinates.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 15);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(surface.Row(y)[x], (x >= 10 && x < 30 && y >= 5 && y < 8) ? kWhite : kBlack)
                << x << "," << y;
    port::gdi::DeleteWindowDC(dc);
}

TEST(Fills, PaintDcIsLimitedToTheUpdateRegion) {
    port::Surface surface(20, 20);
    pixman_region32_t update;
    pixman_region32_init_rect(&update, 5, 5, 4, 4);
    // The fields are the surface, the origin, the visible rectangle and the update region, here a
    // 4 x 4 square at 5, 5.
    port::gdi::WindowTarget target{&surface, 0, 0, RECT{0, 0, 20, 20}, &update};
    HDC dc = port::gdi::CreateWindowDC(reinterpret_cast<HWND>(uintptr_t{0x1002}), target);
    pixman_region32_fini(&update);  // the DC keeps its own copy
    RECT all = {0, 0, 20, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    int white = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            white += surface.Row(y)[x] == kWhite && x >= 5 && x < 9 && y >= 5 && y < 9;
    // Exactly the sixteen pixels of the update square must be white after filling the whole DC.
    EXPECT_EQ(white, 16);
    port::gdi::DeleteWindowDC(dc);
}

// Presentation uploads only the damage; a fill must report the pixels it touched, clipped,
// by the time its DC is released or flushed.
TEST(Fills, DrawingReportsItsDamage) {
    PixelCanvas canvas(50, 40);
    pixman_region32_t damage;
    pixman_region32_init(&damage);
    // Taken once before drawing so the checks below see only the fill's damage.
    canvas.Surface().TakeDamage(&damage);
    RECT rect = {45, 30, 60, 50};
    // The rectangle runs past the 50 x 40 canvas, so the reported damage must be clipped to 45, 30
    // to 50, 40.
    FillRect(canvas.Dc(), &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    canvas.Surface().TakeDamage(&damage);
    EXPECT_FALSE(pixman_region32_not_empty(&damage));  // gathered in the DC until it is released
    // Flushing moves the damage gathered in the DC to the surface, where the next take finds it.
    port::gdi::FlushWindowDamage(canvas.Dc());
    canvas.Surface().TakeDamage(&damage);
    const pixman_box32_t* box = pixman_region32_extents(&damage);
    EXPECT_EQ(pixman_region32_n_rects(&damage), 1);
    EXPECT_EQ(box->x1, 45);
    EXPECT_EQ(box->y1, 30);
    EXPECT_EQ(box->x2, 50);
    EXPECT_EQ(box->y2, 40);
    pixman_region32_fini(&damage);
}

// However the damage of many small drawings is gathered, every changed pixel must be in it.
TEST(Fills, GatheredDamageCoversEveryChangedPixel) {
    PixelCanvas canvas(300, 200);
    HDC picture = CreateCompatibleDC(canvas.Dc());
    HBITMAP bits = CreateCompatibleBitmap(canvas.Dc(), 40, 40);
    HGDIOBJ oldBitmap = SelectObject(picture, bits);
    PatBlt(picture, 0, 0, 40, 40, WHITENESS);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    SelectObject(canvas.Dc(), pen);
    HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    // A fixed seed makes every run draw the same shapes, so a failing pixel can be reproduced;
    // next() uses the upper bits of the state modulo the range.
    unsigned seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    pixman_region32_t damage;
    pixman_region32_init(&damage);
    for (int round = 0; round < 20; ++round) {
        // The pixels before the round, compared with those after it to find every pixel the round
        // changed.
        std::vector<uint32_t> before = canvas.Pixels();
        for (int i = 0; i < 12; ++i) {
            int x = next(300), y = next(200);
            switch (next(3)) {
                case 0: {
                    // next(30) can be 0, so empty rectangles occur, and rectangles may run past
                    // the canvas edges.
                    RECT rect = {x, y, x + next(30), y + next(30)};
                    FillRect(canvas.Dc(), &rect, brush);
                    break;
                }
                case 1:
                    MoveToEx(canvas.Dc(), x, y, nullptr);
                    LineTo(canvas.Dc(), next(300), next(200));
                    break;
                default:
                    // The 40 x 40 white block may land partly outside the canvas, so its damage
                    // must be clipped as well.
                    BitBlt(canvas.Dc(), x, y, 40, 40, picture, 0, 0, SRCCOPY);
                    break;
            }
        }
        port::gdi::FlushWindowDamage(canvas.Dc());
        canvas.Surface().TakeDamage(&damage);
        std::vector<uint32_t> after = canvas.Pixels();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (before[size_t(y * 300 + x)] != after[size_t(y * 300 + x)]) {
                    // Damage may cover more than changed, but never less: each changed pixel must
                    // lie inside it.
                    ASSERT_TRUE(pixman_region32_contains_point(&damage, x, y, nullptr)) << x << "," << y;
                }
        // Drawing the same colours again changes nothing, so reset to black for the next round.
        RECT all = {0, 0, 300, 200};
        FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // The reset's damage is flushed and taken here so that it is out of the surface before the
        // next round draws.
        port::gdi::FlushWindowDamage(canvas.Dc());
        canvas.Surface().TakeDamage(&damage);
    }
    pixman_region32_fini(&damage);
    SelectObject(picture, oldBitmap);
    DeleteObject(bits);
    DeleteDC(picture);
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(Fills, PixelsSetAndReadBackWithinTheClip) {
    PixelCanvas canvas(8, 8);
    // SetPixel returns the colour actually set, here exactly the one asked for; the canvas stores
    // it as 0xFF0A141E, alpha then red, green, blue.
    EXPECT_EQ(SetPixel(canvas.Dc(), 3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(canvas.At(3, 4), 0xFF0A141Eu);
    EXPECT_EQ(GetPixel(canvas.Dc(), 3, 4), RGB(10, 20, 30));
    // Coordinate 8 is outside an 8-pixel-wide canvas, so reading and writing there both give
    // CLR_INVALID.
    EXPECT_EQ(GetPixel(canvas.Dc(), 8, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.Dc(), -1, 0, RGB(1, 2, 3)), CLR_INVALID);
}
